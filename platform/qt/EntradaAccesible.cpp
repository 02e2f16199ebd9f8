// The entry field as assistive technology sees it: its name, its text, the
// caret and the selection, and editing through the reader.
//
// Qt 6.4's own interface for a line edit reports every attribute run of the
// text as empty (it starts and ends at the offset asked for). Orca builds the
// line it reads from those runs, so it read the entry one character short:
// "6553 selected" for "65535". Here the whole text is one run, as it is: the
// field has one font and one language throughout.
#include "EntradaAccesible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// Where a line edit draws its text, as it works it out itself: inside the
// frame the style gives it, less its text margins, and two pixels in from
// the left (QLineEdit's own margin). The field's contents rectangle is the
// whole field: the frame is the style's.
QRect AreaDeTexto(const QLineEdit* e)
{
    QStyleOptionFrame o;
    o.initFrom(e);
    o.rect = e->contentsRect();
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken;
    o.features = QStyleOptionFrame::None;
    constexpr int MargenDelCampo = 2;
    return e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).marginsRemoved(e->textMargins())
        .adjusted(MargenDelCampo, 0, -MargenDelCampo, 0);
}

class EntradaAccesible : public QAccessibleWidget, public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    explicit EntradaAccesible(QLineEdit* e) : QAccessibleWidget(e, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !Campo()->isReadOnly();
        s.readOnly = Campo()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Campo()->text();
        return QAccessibleWidget::text(t);
    }

    // ---- the text

    void selection(int Indice, int* Desde, int* Hasta) const override
    {
        *Desde = *Hasta = 0;
        if (Indice != 0 || !Campo()->hasSelectedText())
            return;
        *Desde = Campo()->selectionStart();
        *Hasta = *Desde + int(Campo()->selectedText().size());
    }
    int selectionCount() const override { return Campo()->hasSelectedText() ? 1 : 0; }
    void addSelection(int Desde, int Hasta) override { setSelection(0, Desde, Hasta); }
    void removeSelection(int Indice) override
    {
        if (Indice == 0)
            Campo()->deselect();
    }
    void setSelection(int Indice, int Desde, int Hasta) override
    {
        if (Indice == 0)
            Campo()->setSelection(Desde, Hasta - Desde);
    }
    int cursorPosition() const override { return Campo()->cursorPosition(); }
    void setCursorPosition(int Posicion) override { Campo()->setCursorPosition(Posicion); }
    QString text(int Desde, int Hasta) const override
    {
        if (Desde > Hasta)
            return QString();
        return Campo()->text().mid(Desde, Hasta - Desde);
    }
    int characterCount() const override { return int(Campo()->text().size()); }
    QRect characterRect(int Posicion) const override
    {
        // Where the character sits on the screen, measured from the left of
        // the text area (a text wider than the field, scrolled, is not followed).
        const QLineEdit* e = Campo();
        const QString Texto = e->text();
        if (Posicion < 0 || Posicion >= Texto.size())
            return QRect();
        const QFontMetrics m = e->fontMetrics();
        const QRect Area = AreaDeTexto(e);
        const QPoint Origen(Area.left() + m.horizontalAdvance(Texto.left(Posicion)),
                            Area.top() + (Area.height() - m.height() + 1) / 2);
        return QRect(e->mapToGlobal(Origen), QSize(m.horizontalAdvance(Texto.at(Posicion)), m.height()));
    }
    int offsetAtPoint(const QPoint& Punto) const override
    {
        return Campo()->cursorPositionAt(Campo()->mapFromGlobal(Punto));
    }
    void scrollToSubstring(int Desde, int) override { Campo()->setCursorPosition(Desde); }
    QString attributes(int Posicion, int* Desde, int* Hasta) const override
    {
        const int n = characterCount();
        if (Posicion < 0 || Posicion > n) {
            *Desde = *Hasta = -1;
            return QString();
        }
        *Desde = 0;
        *Hasta = n;
        return QString();
    }

    // ---- editing

    void deleteText(int Desde, int Hasta) override
    {
        Campo()->setSelection(Desde, Hasta - Desde);
        Campo()->del();
    }
    void insertText(int Posicion, const QString& Texto) override
    {
        Campo()->setCursorPosition(Posicion);
        Campo()->insert(Texto);
    }
    void replaceText(int Desde, int Hasta, const QString& Texto) override
    {
        Campo()->setSelection(Desde, Hasta - Desde);
        Campo()->insert(Texto);
    }

private:
    QLineEdit* Campo() const { return static_cast<QLineEdit*>(object()); }
};

QAccessibleInterface* Fabrica(const QString& Clase, QObject* Objeto)
{
    if (Clase == QLatin1String("QLineEdit") && Objeto && Objeto->isWidgetType())
        if (auto* e = qobject_cast<QLineEdit*>(Objeto))
            return new EntradaAccesible(e);
    return nullptr;
}

} // namespace

void AccesibilidadDeEntradas()
{
    static bool Hecho = false;
    if (Hecho)
        return;
    Hecho = true;
    QAccessible::installFactory(Fabrica);
}
