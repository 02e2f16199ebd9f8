// The test support on Qt: QTest's mouse and keyboard, and the widgets' own
// rendering of themselves.
#include "Apoyo.h"

#include "Nativo.h"
#include "Unidad1.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QWindow>

#include <cmath>

#include <sys/stat.h>

// Lets the window tests drive and inspect a form through the Qt widget that Widget() gives for
// each control. Clicks and keys reach the widget before the call returns, except in
// PulsaDesdeFuera, which leaves its click in the event queue. ConCuadrosReales relies on that:
// while the action is held up inside a message box, a timer reads the box with LeeCuadro, lets
// queued clicks in and closes it. Pictures and CajaEnPantalla work in device pixels,
// EsquinaDeLaVentana in logical ones.
const int HolguraDeFilasDeTexto = 0;
const int HolguraDeAnchoDeTexto = 0;
const unsigned SemillasADestiempo = 20;
const std::size_t EntradaLargaMaxima = 100000;
const std::size_t RutaActualMasLarga = 4400;

void PreparaLasPruebas()
{
    // CTest sets the offscreen platform for every test; this fallback lets
    // the tests be listed (which CTest does before running them) and run by
    // hand without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
}

// The place is relative to the parent widget. Both edges are rounded and the size is their
// difference, so controls that share an edge still share it after scaling. At a ratio of 1.5, left
// 3 and width 5 give edges 4.5 and 12, rounded to 5 and 12: width 7, where rounding 7.5 alone
// would give 8.
TCajaEnPixeles CajaEnPantalla(const TControl* Control)
{
    const QWidget* w = Widget(Control);
    const QRect g = w->geometry();
    const double r = w->devicePixelRatioF();
    const auto p = [r](int v) { return int(std::lround(v * r)); };
    return {p(g.left()), p(g.top()), p(g.left() + g.width()) - p(g.left()), p(g.top() + g.height()) - p(g.top())};
}

TCaptura Captura(const TForm& Ventana)
{
    // RGB32 carries no transparency, so each pixel read below has alpha 255.
    const QImage img = Widget(&Ventana)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    TCaptura c(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            c.Pon(x, y, img.pixel(x, y));
    return c;
}

// As grab() sizes its pixmap.
TTamano TamanoDeCaptura(const TForm& Ventana)
{
    const QWidget* w = Widget(&Ventana);
    // QSize rounds each product to the nearest integer: 101 × 51 at a ratio of 1.5 gives 152 × 77.
    const QSize t = w->size() * w->devicePixelRatioF();
    return {t.width(), t.height()};
}

// The window rendered as grab() renders it, but only over the logical
// pixels under the points: Qt paints no widget outside that region, and
// clips the rest.
std::vector<TColor> LeePixeles(const TForm& Ventana, const std::vector<TPunto>& Puntos)
{
    QWidget* w = Widget(&Ventana);
    const qreal r = w->devicePixelRatioF();
    const TTamano t = TamanoDeCaptura(Ventana);
    // At a ratio of 1.5 this is 2: device pixel 1 covers logical 0.67 to 1.33, so it touches
    // logical pixels 0 and 1.
    const int Lado = int(std::ceil(1 / r)) + 1;  // logical pixels a device pixel may touch
    QRegion Zona;
    for (const TPunto& p : Puntos)
        Zona += QRect(int(std::floor(p.x / r)), int(std::floor(p.y / r)), Lado, Lado);
    QImage img(t.Ancho, t.Alto, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, render() paints in logical coordinates and fills the image at device
    // resolution.
    img.setDevicePixelRatio(r);
    img.fill(Qt::transparent);
    // The region's top left corner goes where it stands in the window.
    w->render(&img, Zona.boundingRect().topLeft(), Zona,
              QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    // Colours come back in the order of the points, repeated ones included. Each point must lie
    // inside the image, as the scan line is indexed directly.
    std::vector<TColor> c;
    for (const TPunto& p : Puntos)
        c.push_back(reinterpret_cast<const QRgb*>(img.constScanLine(p.y))[p.x]);
    return c;
}

void Pulsa(TControl* Boton) { QTest::mouseClick(Widget(Boton), Qt::LeftButton); }

// As the window system delivers them: press, release, press, double
// click, release.
void PulsaDosVeces(TControl* Boton)
{
    QWidget* w = Widget(Boton);
    const QPointF p = QRectF(w->rect()).center();
    const QPointF g = w->mapToGlobal(p);
    for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                                 QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // buttons() tells what is still held after the event, so a release carries none, though
        // its button() is still the left one.
        const Qt::MouseButtons Pulsados = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(t, p, g, Qt::LeftButton, Pulsados, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

void PulsaDesdeFuera(TControl* Boton)
{
    // Queued, so the call returns at once and the click runs when posted events are next handled,
    // even in a box's own loop. Calling click() also gets past a modal box, which would hold back
    // real mouse input. The control's widget must be a QAbstractButton.
    QMetaObject::invokeMethod(static_cast<QAbstractButton*>(Widget(Boton)), &QAbstractButton::click,
                              Qt::QueuedConnection);
}

void CambiaLaDensidad(TForm&, int) {}

bool AceptaEntrada(const TForm& Ventana)
{
    // A modal box blocks the other windows' input without disabling them, so isEnabled() alone
    // would still say yes.
    return Widget(&Ventana)->isEnabled() && !QApplication::activeModalWidget();
}

namespace {

TCuadroVisto LeeCuadro(const QMessageBox& Caja)
{
    const QString t = Caja.text();
    // Under AutoText the label decides by the text itself whether it is markup; the same test here
    // lets the tags be dropped, leaving what a user reads.
    const bool Marcado = Caja.textFormat() == Qt::RichText || (Caja.textFormat() == Qt::AutoText && Qt::mightBeRichText(t));
    EXPECT_TRUE(Caja.icon() == QMessageBox::NoIcon || Caja.icon() == QMessageBox::Critical)
        << "a box with an icon other than the error's: " << t.toStdString();
    TCuadroVisto v{Caja.windowTitle().toStdString(),
                   (Marcado ? QTextDocumentFragment::fromHtml(t).toPlainText() : t).toStdString(),
                   Caja.icon() == QMessageBox::Critical};
    const QScreen* Pantalla = QGuiApplication::primaryScreen();
    v.EnPantalla = Pantalla && Pantalla->availableGeometry().contains(Caja.frameGeometry());
    // The label is found by its text. A wrapped one must also be tall enough for all its lines at
    // its present width; if no label matches, TextoEntero keeps its initial value.
    for (const QLabel* l : Caja.findChildren<QLabel*>())
        if (l->text() == t)
            v.TextoEntero = Caja.rect().contains(l->geometry()) &&
                            (!l->wordWrap() || l->heightForWidth(l->width()) <= l->height());
    v.DeIzquierdaADerecha = !t.isRightToLeft();
    return v;
}

} // namespace

std::vector<TCuadroVisto> ConCuadrosReales(const std::function<void()>& Accion, TCierre Cierre,
                                           const std::vector<TControl*>& Mientras)
{
    std::vector<TCuadroVisto> Vistos;
    // The boxes run their own event loop, in which the timer goes on firing.
    QTimer Vigia;
    QObject::connect(&Vigia, &QTimer::timeout, [&Vistos, &Mientras, Cierre] {
        // Other modal widgets are left alone, and a box not yet visible waits for a later tick.
        auto* Caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Caja || !Caja->isVisible())
            return;
        Vistos.push_back(LeeCuadro(*Caja));
        for (TControl* b : Mientras)
            PulsaDesdeFuera(b);
        // Delivers the clicks just queued while the box is still open; otherwise they would run
        // only after it had been closed.
        QCoreApplication::sendPostedEvents();
        // Quitado closes the box through its window, as a title bar would; the other way needs an
        // Ok button.
        if (Cierre == TCierre::Quitado)
            Caja->windowHandle()->close();
        else
            QTest::mouseClick(Caja->button(QMessageBox::Ok), Qt::LeftButton);
    });
    // Started before the action, which does not return until its box is closed.
    Vigia.start(10);
    Accion();
    return Vistos;
}

bool LlegaASerActiva(const TForm& Ventana) { return QTest::qWaitForWindowActive(Widget(&Ventana)); }

bool MuestraActiva(TForm& Ventana)
{
    Ventana.Show();
    QApplication::setActiveWindow(Widget(&Ventana));
    // Either wait gives false when its time runs out.
    return QTest::qWaitForWindowExposed(Widget(&Ventana)) && QTest::qWaitForWindowActive(Widget(&Ventana));
}

void ProcesaEventos() { QApplication::processEvents(); }

void Teclea(TEdit* Entrada, const std::string& Texto)
{
    QTest::keyClicks(Widget(Entrada), QString::fromStdString(Texto));
}

bool PegaEnLaEntrada(TEdit* Entrada, const std::u16string& Texto)
{
    auto* e = static_cast<QLineEdit*>(Widget(Entrada));
    e->selectAll();
    // Insertion replaces the selection but still obeys the entry's length limit and validator, so
    // a shorter result shows that text was refused. Both sizes count UTF-16 units.
    e->insert(QString(reinterpret_cast<const QChar*>(Texto.data()), qsizetype(Texto.size())));
    return e->text().size() == qsizetype(Texto.size());
}

void PulsaTecla(TTecla Tecla)
{
    const Qt::Key k = Tecla == TTecla::Tab ? Qt::Key_Tab : Tecla == TTecla::Enter ? Qt::Key_Return : Qt::Key_Space;
    // Taken before the key is sent, since Tab moves the focus. The wait below concerns this
    // widget, which must outlive its own click, and ends at once if it is no button.
    QWidget* f = QApplication::focusWidget();
    QTest::keyClick(f, k);
    // A button pressed from the keyboard clicks when its press animation ends.
    const auto* b = qobject_cast<const QAbstractButton*>(f);
    (void)QTest::qWaitFor([b] { return !b || !b->isDown(); }, 2000);
}

TControl* ConFoco(const TForm1& v)
{
    const QWidget* f = QApplication::focusWidget();
    for (TControl* c : std::initializer_list<TControl*>{v.BtnConvierte, v.TeEntrada, v.BtnSiguiente, v.BtnBorra,
                                                        v.BtnHexadecimal})
        if (Widget(c) == f)
            return c;
    // Reached when nothing has the focus, or a widget other than these five.
    return nullptr;
}

TPunto EsquinaDeLaVentana(const TForm& Ventana)
{
    const QPoint p = Widget(&Ventana)->frameGeometry().topLeft();
    return {p.x(), p.y()};
}

TFuenteVista FuenteDe(const TControl* Control)
{
    const QFont f = Widget(Control)->font();
    // pixelSize() is -1 for a font whose size was set in points.
    return {f.family().toStdString(), f.pixelSize(), f.bold(), f.italic()};
}

bool AlineadaALaDerecha(const TLabel* Etiqueta)
{
    const auto* l = static_cast<const QLabel*>(Widget(Etiqueta));
    // Without AlignAbsolute, Qt mirrors AlignRight to the left in a right-to-left layout.
    return (l->alignment() & Qt::AlignRight) && (l->alignment() & Qt::AlignAbsolute);
}

bool EsBotonPorDefecto(const TButton* Boton) { return static_cast<const QPushButton*>(Widget(Boton))->isDefault(); }

std::string TextoDeArchivoInexistente() { return "No such file or directory"; }

std::vector<TNoEsArchivo> LoQueNoEsArchivo()
{
    // A failed ASSERT leaves only the lambda it stands in, so the caller goes on. Opening the pipe
    // to read would normally wait for a writer, and /dev/zero never comes to an end.
    return {
        {"folder", [](const std::string& r) { ASSERT_TRUE(QDir().mkdir(QString::fromStdString(r))); }, "Is a directory"},
        {"pipe",
         [](const std::string& r) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(QString::fromStdString(r)).constData(), 0600), 0);
         },
         "Is a named pipe, not a file"},
        {"link to /dev/zero", [](const std::string& r) { ASSERT_TRUE(QFile::link("/dev/zero", QString::fromStdString(r))); },
         "Is a device, not a file"},
    };
}

// The byte E1 opens a three-byte UTF-8 sequence, but "n" cannot continue one. The last form spells
// the byte out as a backslash, "x" and two digits.
TNombreRaro NombreQueNoEsUtf8() { return {std::filesystem::path("lat\xe1n"), "lat\xe1n", "lat\\xE1n"}; }

std::vector<TParteLeida> PartesLeidas(const TForm& Forma)
{
    std::vector<TParteLeida> Partes;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Widget(&Forma));
    // Only direct children are listed, hidden ones too, with their visibility; a form without an
    // accessible interface gives an empty list.
    for (int i = 0, n = a ? a->childCount() : 0; i < n; ++i)
        if (QAccessibleInterface* h = a->child(i))
            Partes.push_back({h->text(QAccessible::Name).toStdString(), h->text(QAccessible::Description).toStdString(),
                              !h->state().invisible});
    return Partes;
}
