#include "Controles.h"

#include "EntradaAccesible.h"
#include "Formas.h"
#include "Interno.h"
#include "LectorQt.h"
#include "LienzoQt.h"
#include "Nativo.h"
#include "Conversiones.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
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
        t.truncate(qsizetype(UnidadesQueCaben(reinterpret_cast<const char16_t*>(t.utf16()), std::size_t(t.size()),
                                              std::size_t(Cabe))));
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

// A painted control's widget: the shared drawing, in its box.
template <class Base>
class PintadoQt : public Base {
public:
    PintadoQt(QWidget* Padre, const TControl* C) : Base(Padre), Parte(C) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        TLienzoQt Lienzo(p, *this);
        PintaParte(*Parte, Lienzo);
    }

private:
    const TControl* Parte;
};

// A label is a QLabel (screen readers read it as text, named by its buddy)
// in the label's font, filled with its colour.
class EtiquetaQt : public PintadoQt<QLabel> {
public:
    EtiquetaQt(QWidget* Padre, const TControl* C, const QFont& Fuente) : PintadoQt(Padre, C) { setFont(Fuente); }
};

} // namespace

// ---- The controls' side

void TNativo::EsDe(TControl&, const std::string& Nombre) { Widget->setObjectName(Qs(Nombre)); }

std::string TNativo::Texto() const
{
    const QString t = Widget->property("text").toString();
    return TextoDeUtf16(reinterpret_cast<const char16_t*>(t.utf16()), std::size_t(t.size()));
}

void TNativo::PonTexto(const std::string& Value)
{
    Widget->setProperty("text", Qs(Value));
    if (NombradoPorSuTexto)
        RepiteAlLector(Widget, TPropiedadLeida::Nombre);
}

void TNativo::PonNombreAccesible(const std::string& Value) { Widget->setAccessibleName(Qs(Value)); }
void TNativo::PonDescripcionAccesible(const std::string& Value) { Widget->setAccessibleDescription(Qs(Value)); }

void TNativo::Habilita(bool Si)
{
    // Qt would hand the focus of a control being disabled on to the next
    // one, and a screen reader would speak that control on the way.
    if (!Si && Widget->window()->focusWidget() == Widget)
        Widget->clearFocus();
    Widget->setEnabled(Si);
}

void TNativo::Enfoca() { Widget->setFocus(Qt::OtherFocusReason); }

void TNativo::Nombra(TNativo& Nombrado) { static_cast<QLabel*>(Widget)->setBuddy(Nombrado.Widget); }

// In the font as the control holds it, where Letra is the control's own.
TTamanoDeTexto TNativo::MideTexto(const TFont& Letra, const std::string& Texto) const
{
    const QFont f = FuenteQt(Letra).resolve(Widget->font());
    return {QFontMetrics(f).horizontalAdvance(Qs(Texto)), CeldaDeTexto(f).Alto};
}

double TNativo::Densidad() const { return Widget->devicePixelRatioF(); }
void TNativo::Repinta() { Widget->update(); }

// ---- Each kind, made in the window's widget, which owns it

std::unique_ptr<TNativo> TVentanaNativa::NuevoBoton(TButton& Boton, const std::string& Caption)
{
    auto* b = new BotonQt(Qs(Caption), this);
    QObject::connect(b, &QPushButton::clicked, [&Boton] { AtiendeClicDe(Boton); });
    auto n = std::make_unique<TNativo>(b);
    n->NombradoPorSuTexto = true;
    return n;
}

std::unique_ptr<TNativo> TVentanaNativa::NuevaEntrada()
{
    AccesibilidadDeEntradas();
    auto* e = new EntradaQt(this);
    e->setMaxLength(LongitudMaximaEntrada);
    return std::make_unique<TNativo>(e);
}

std::unique_ptr<TNativo> TVentanaNativa::NuevaEtiqueta(const TLabel& Etiqueta, const TLabel::TAjustes& Ajustes)
{
    auto* l = new EtiquetaQt(this, &Etiqueta, FuenteQt(Ajustes.Font));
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
    return std::make_unique<TNativo>(l);
}

std::unique_ptr<TNativo> TVentanaNativa::NuevaImagen(const TImage& Imagen)
{
    return std::make_unique<TNativo>(new PintadoQt<QWidget>(this, &Imagen));
}

std::unique_ptr<TNativo> TVentanaNativa::NuevaFigura(const TShape& Figura)
{
    return std::make_unique<TNativo>(new PintadoQt<QWidget>(this, &Figura));
}
