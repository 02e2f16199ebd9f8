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
    int AltoDeLinea() const { return CeldaDeTexto(font()).Alto; }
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
    : TControl(Nuevo(new EtiquetaQt(Padre(Owner), this, FuenteQt(Ajustes.Font))), Name, B), Aspecto(Ajustes)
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
    : TControl(Nuevo(new PintadoQt<QWidget>(Padre(Owner), this)), Name, B), Picture(std::make_unique<TPicture>(this)),
      Estirada(Stretch)
{
    EntregaA(Owner);
}

TImage::~TImage() = default;

double TImage::DevicePixelRatio() const { return Control->Widget->devicePixelRatioF(); }

void TImage::PictureChanged() { Control->Widget->update(); }

// ---- TShape

TShape::TShape(TForm* Owner, const std::string& Name, const TBounds& B, const TAjustes& Ajustes)
    : TControl(Nuevo(new PintadoQt<QWidget>(Padre(Owner), this)), Name, B), Aspecto(Ajustes)
{
    EntregaA(Owner);
}
