// The real boxes, as Qt draws them.
#include "Interno.h"
#include "Nativo.h"
#include "Conversiones.h"

#include <QFontMetrics>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace {

// Qt reads a paragraph right to left when its first strong letter is (a
// Hebrew entry, quoted first), where the system's boxes keep their own
// order: a mark at the start, which Qt draws as nothing, keeps the box's
// words in their order.
QString TextoEnPantalla(const std::string& Texto)
{
    QString t = Qs(Texto);
    if (t.isRightToLeft())
        t.prepend(QChar(0x200E));  // LEFT-TO-RIGHT MARK
    return t;
}

} // namespace

void TApplication::Toolkit::MuestraEnPantalla(const TCuadro& Cuadro)
{
    const QString Texto = TextoEnPantalla(Cuadro.Texto);
    QMessageBox Caja(Cuadro.Tipo == TTipoCuadro::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                     Qs(Cuadro.Titulo), Texto, QMessageBox::Ok);
    // The text is the user's or a failure's: never read as markup.
    Caja.setTextFormat(Qt::PlainText);

    // Qt wraps a long text at about half the screen's width, which on a
    // small screen makes the box taller than the screen: there the label is
    // made wide enough for the box to take about half the screen's height,
    // within the screen's width.
    const QScreen* Pantalla = QGuiApplication::primaryScreen();
    QLabel* Etiqueta = nullptr;
    for (QLabel* l : Caja.findChildren<QLabel*>())
        if (l->text() == Texto)
            Etiqueta = l;
    if (Pantalla && Etiqueta) {
        const QRect Area = Pantalla->availableGeometry();
        const QFontMetrics m(Etiqueta->font());
        const qint64 Superficie = qint64(m.horizontalAdvance(Texto)) * m.lineSpacing();
        const int Ancho = int(std::min<qint64>(Superficie / std::max(Area.height() / 2, 1), Area.width() - 100));
        if (Ancho > Area.width() / 2)
            Etiqueta->setMinimumWidth(Ancho);
    }
    Caja.exec();
}

// A box's own loop delivers nothing aimed at another window; what a program
// gave a button meanwhile (an accessibility action, a queued click) was
// dropped as it came.
void TApplication::Toolkit::DescartaEntradaPendiente() {}

std::function<void()> TApplication::Toolkit::RecuerdaFoco()
{
    const QPointer<QWidget> Activa = QApplication::activeWindow();
    const QPointer<QWidget> Foco = QApplication::focusWidget();
    return [Activa, Foco] {
        if (!Activa || !Activa->isVisible())
            return;
        Activa->activateWindow();
        if (Foco && Foco->isEnabled() && Foco->isVisible() && Foco->window() == Activa)
            Foco->setFocus(Qt::ActiveWindowFocusReason);
    };
}
