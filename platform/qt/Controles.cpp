#include "Controles.h"

#include "Densidad.h"
#include "EntradaAccesible.h"
#include "Formas.h"
#include "Interno.h"
#include "LectorQt.h"
#include "Nativo.h"
#include "QtPuente.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QWidget>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The entry field. A paste longer than the room left is cut to it here,
// before the field sees it: Qt cuts it too, but at a cost that grows with
// the text (a second to fill the field), while a paste that fits costs a
// tenth of that. Covers the keys, the middle button and the context menu.
class EntradaQt : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->matches(QKeySequence::Paste) && !isReadOnly()) {
            Pega(QClipboard::Clipboard);
            return;
        }
        QLineEdit::keyPressEvent(e);
    }

    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
            deselect();
            Pega(QClipboard::Selection);
            return;
        }
        QLineEdit::mouseReleaseEvent(e);
    }

    void contextMenuEvent(QContextMenuEvent* e) override
    {
        const std::unique_ptr<QMenu> Menu(createStandardContextMenu());
        // Qt names the paste entry by its text, which ends with its shortcut.
        const QString Atajo = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction* Accion : Menu->actions())
            if (Accion->text().endsWith(Atajo)) {
                Accion->disconnect(this);
                connect(Accion, &QAction::triggered, this, [this] { Pega(QClipboard::Clipboard); });
            }
        Menu->exec(e->globalPos());
    }

private:
    void Pega(QClipboard::Mode Modo)
    {
        QString t = QGuiApplication::clipboard()->text(Modo);
        const qsizetype Cabe = std::max<qsizetype>(maxLength() - text().size() + selectedText().size(), 0);
        if (t.size() > Cabe) {
            t.truncate(Cabe);
            if (!t.isEmpty() && t.back().isHighSurrogate())
                t.chop(1);
        }
        insert(t);
    }
};

// A push button that, like the classic desktop's, is clicked by Enter as well
// as by Space while it has the focus.
class BotonQt : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
            animateClick();
            return;
        }
        QPushButton::keyPressEvent(e);
    }
};

class FiguraQt : public QWidget {
public:
    FiguraQt(QWidget* Padre, const TShape::TAjustes& A) : QWidget(Padre), Ajustes(A) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const int w = width();
        const int h = height();
        if (w <= 0 || h <= 0)
            return;

        QPen Pluma(ColorQt(Ajustes.PenColor));
        Pluma.setWidth(0);  // one device pixel, as the classic desktop's thin pen
        switch (Ajustes.PenStyle) {
        case TPenStyle::psSolid:
            Pluma.setStyle(Qt::SolidLine);
            break;
        case TPenStyle::psDot:
            Pluma.setStyle(Qt::DotLine);
            break;
        case TPenStyle::psDashDot:
            Pluma.setStyle(Qt::DashDotLine);
            break;
        }
        QBrush Brocha(ColorQt(Ajustes.BrushColor),
                      Ajustes.BrushStyle == TBrushStyle::bsSolid ? Qt::SolidPattern : Qt::DiagCrossPattern);
        p.setBackgroundMode(Qt::TransparentMode);
        // Hatches line up across shapes, as if drawn on the window itself.
        p.setBrushOrigin(-pos());
        p.setPen(Pluma);
        p.setBrush(Brocha);

        const QRect Caja(0, 0, w - 1, h - 1);
        if (Ajustes.Shape == TShapeType::stRoundRect) {
            // In design pixels: Qt scales the painter to the screen.
            const int Diametro = DiametroDeEsquina(w, h, DpiDelDiseno);
            p.drawRoundedRect(Caja, Diametro / 2.0, Diametro / 2.0, Qt::AbsoluteSize);
        } else {
            p.drawRect(Caja);
        }
    }

private:
    TShape::TAjustes Ajustes;
};

class ImagenQt : public QWidget {
public:
    ImagenQt(QWidget* Padre, const TImage* I) : QWidget(Padre), Caja(I) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        const TPicture& Foto = *Caja->Picture;
        if (Foto.Empty())
            return;
        QSizeF Tam(Foto.Width(), Foto.Height());
        if (Caja->Stretch())
            Tam.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(QPointF(0, 0), Tam), Foto.Grafico().Imagen);
    }

private:
    const TImage* Caja;
};

// Where a line of text sits, measured as the Windows system measures a font:
// from the font's own ascent and descent for Windows (its OS/2 table), scaled
// from the font's design units to its character height (the em) and rounded.
struct TCeldaDeTexto {
    int Base;  // from the top of the line to the baseline
    int Alto;
};

TCeldaDeTexto CeldaDeTexto(const QFont& Fuente)
{
    const QRawFont Cruda = QRawFont::fromFont(Fuente);
    const QByteArray Os2 = Cruda.fontTable("OS/2");
    const QByteArray Cabecera = Cruda.fontTable("head");
    const auto Palabra = [](const QByteArray& Tabla, int Desde) {
        return Tabla.size() >= Desde + 2 ? int(qFromBigEndian<quint16>(Tabla.constData() + Desde)) : 0;
    };
    const int UnidadesPorEm = Palabra(Cabecera, 18);
    const double Escala = UnidadesPorEm > 0 ? double(QFontInfo(Fuente).pixelSize()) / UnidadesPorEm : 0;
    const int Ascenso = int(std::lround(Palabra(Os2, 74) * Escala));   // usWinAscent
    const int Descenso = int(std::lround(Palabra(Os2, 76) * Escala));  // usWinDescent
    if (Ascenso + Descenso > 0)
        return {Ascenso, Ascenso + Descenso};
    // A font without those figures: the toolkit's own measure.
    const QFontMetrics m(Fuente);
    return {m.ascent(), m.ascent() + m.descent()};
}

// Whether the font's bold outlines are its regular ones on wider advances,
// as in the bold Tahoma found here (Wine's, from fonts-wine): the stem of its
// bold "l" is no wider than the regular one's. Drawn as it is, such a font
// looks regular beside the Windows build's bold.
bool NegritaSinTrazoPropio(const QFont& Fuente)
{
    if (!Fuente.bold())
        return false;
    const auto Asta = [&](bool Negrita) {
        QFont f(Fuente);
        f.setItalic(false);
        f.setBold(Negrita);
        QPainterPath l;
        l.addText(0, 0, f, QStringLiteral("l"));
        return l.boundingRect().width();
    };
    return Asta(true) < 1.1 * Asta(false);
}

// How much such a font's strokes are widened, sideways only, as a fraction of
// the character height: 1.1 pixels at the labels' 16, so that they carry the
// ink of the Windows build's drawn in a true bold (92 % to 109 % of it, line
// by line, in the lessons that tests/windows/pantalla.cpp compares; 103 % all
// together). No taller: the text keeps its rows.
constexpr double EnsancheDeNegrita = 1.1 / 16;
// The pen that widens them: a nib this many times wider than tall.
constexpr double NibAplanado = 20;

// A label's box, filled with its colour, and one line of text from its top:
// the baseline where the Windows system puts it for the font. Bold text of a
// font without bold outlines of its own is drawn from the glyphs' outlines,
// at the places the plain text takes, filled and traced with a flat nib;
// advances, widths and baselines stay the font's.
class EtiquetaQt : public QLabel {
public:
    EtiquetaQt(QWidget* Padre, const QFont& Fuente) : QLabel(Padre)
    {
        setFont(Fuente);
        Celda = CeldaDeTexto(font());
        if (NegritaSinTrazoPropio(font()))
            Ensanche = EnsancheDeNegrita * QFontInfo(font()).pixelSize();
    }

    int AltoDeLinea() const { return Celda.Alto; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QString Texto = text();
        if (Texto.isEmpty())
            return;
        QPainter p(this);
        const QColor Tinta = palette().color(QPalette::WindowText);
        p.setPen(Tinta);
        qreal x = 0;
        if (QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignRight)
            x = width() - QFontMetricsF(font()).horizontalAdvance(Texto);
        if (Ensanche <= 0) {
            p.drawText(QPointF(x, Celda.Base), Texto);
            return;
        }
        QPainterPath Trazo;
        Trazo.addText(QPointF(x, Celda.Base), font(), Texto);
        p.setRenderHint(QPainter::Antialiasing);
        // A round pen drawn in a frame squeezed upright is a flat nib on screen.
        p.setPen(QPen(Tinta, Ensanche, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Tinta);
        p.scale(1, 1 / NibAplanado);
        p.drawPath(QTransform::fromScale(1, NibAplanado).map(Trazo));
    }

private:
    TCeldaDeTexto Celda;
    double Ensanche = 0;  // in pixels; 0: the font's own text
};

} // namespace

// ---- TControl

namespace {

std::unique_ptr<TNativo> Nuevo(QWidget* W)
{
    return std::make_unique<TNativo>(W);
}

QWidget* Padre(TForm* Owner) { return Widget(Owner); }

EntradaQt* NuevaEntrada(QWidget* Padre)
{
    AccesibilidadDeEntradas();
    return new EntradaQt(Padre);
}

} // namespace

TControl::TControl(std::unique_ptr<TNativo> N, const std::string& Name, const TBounds& B)
    : Control(std::move(N)), Nombre(Name)
{
    Control->Widget->setObjectName(Qs(Name));
    Control->Coloca(B);
}

// The widget itself belongs to the form's widget.
TControl::~TControl() = default;

void TControl::PoneNombreAccesible(const std::string& Value) { Control->Widget->setAccessibleName(Qs(Value)); }
void TControl::PoneDescripcionAccesible(const std::string& Value)
{
    Control->Widget->setAccessibleDescription(Qs(Value));
}

// ---- TButton

TButton::TButton(TForm* Owner, const std::string& Name, const TBounds& B, const std::string& Caption)
    : TControl(Nuevo(new BotonQt(Qs(Caption), Padre(Owner))), Name, B)
{
    QObject::connect(static_cast<QPushButton*>(Control->Widget), &QPushButton::clicked,
                     [this] { AtiendeClicDe(*this); });
    EntregaA(Owner);
}

std::string TButton::Caption() const { return static_cast<QPushButton*>(Control->Widget)->text().toStdString(); }
void TButton::PoneCaption(const std::string& Value)
{
    auto* b = static_cast<QPushButton*>(Control->Widget);
    b->setText(Qs(Value));
    RepiteAlLector(Control->Widget, TPropiedadLeida::Nombre);
}
bool TButton::Enabled() const { return Control->Widget->isEnabled(); }
void TButton::SetEnabled(bool Value)
{
    // Qt would hand the focus of a button being disabled on to the next
    // control, and a screen reader would speak that control on the way.
    if (!Value && Control->Widget->window()->focusWidget() == Control->Widget)
        Control->Widget->clearFocus();
    Control->Widget->setEnabled(Value);
}
void TButton::SetFocus() { Control->Widget->setFocus(Qt::OtherFocusReason); }

// ---- TEdit

TEdit::TEdit(TForm* Owner, const std::string& Name, const TBounds& B)
    : TControl(Nuevo(NuevaEntrada(Padre(Owner))), Name, B)
{
    static_cast<QLineEdit*>(Control->Widget)->setMaxLength(LongitudMaximaEntrada);
    EntregaA(Owner);
}

std::string TEdit::Text() const
{
    const QString t = static_cast<QLineEdit*>(Control->Widget)->text();
    return TextoDeUtf16(reinterpret_cast<const char16_t*>(t.utf16()), std::size_t(t.size()));
}
void TEdit::PoneTexto(const std::string& Value) { static_cast<QLineEdit*>(Control->Widget)->setText(Qs(Value)); }

// ---- TLabel

TLabel::TLabel(TForm* Owner, const std::string& Name, const TBounds& B, const std::string& Caption,
               const TAjustes& Ajustes)
    : TControl(Nuevo(new EtiquetaQt(Padre(Owner), FuenteQt(Ajustes.Font))), Name, B), Aspecto(Ajustes)
{
    auto* l = static_cast<QLabel*>(Control->Widget);
    l->setTextFormat(Qt::PlainText);
    QPalette Paleta = l->palette();
    Paleta.setColor(QPalette::Window, ColorQt(Ajustes.Color));
    Paleta.setColor(QPalette::WindowText, ColorQt(Ajustes.Font.Color));
    l->setPalette(Paleta);
    l->setAutoFillBackground(true);
    if (Ajustes.RightAlign) {
        l->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
        l->setLayoutDirection(Qt::RightToLeft);
    } else {
        l->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop);
    }
    SetCaption(Caption);
    EntregaA(Owner);
}

std::string TLabel::Caption() const { return static_cast<QLabel*>(Control->Widget)->text().toStdString(); }

void TLabel::PoneFocusControl(TControl* Destino) { static_cast<QLabel*>(Control->Widget)->setBuddy(Widget(Destino)); }

void TLabel::PoneCaption(const std::string& Value)
{
    auto* l = static_cast<EtiquetaQt*>(Control->Widget);
    l->setText(Qs(Value));
    if (Aspecto.AutoSize)
        l->resize(l->fontMetrics().horizontalAdvance(l->text()), l->AltoDeLinea());
}

// ---- TImage

TImage::TImage(TForm* Owner, const std::string& Name, const TBounds& B, bool Stretch)
    : TControl(Nuevo(new ImagenQt(Padre(Owner), this)), Name, B), Picture(std::make_unique<TPicture>(this)),
      Estirada(Stretch)
{
    EntregaA(Owner);
}

TImage::~TImage() = default;

double TImage::DevicePixelRatio() const { return Control->Widget->devicePixelRatioF(); }

void TImage::PictureChanged() { Control->Widget->update(); }

// ---- TShape

TShape::TShape(TForm* Owner, const std::string& Name, const TBounds& B, const TAjustes& Ajustes)
    : TControl(Nuevo(new FiguraQt(Padre(Owner), Ajustes)), Name, B), Aspecto(Ajustes)
{
    EntregaA(Owner);
}
