/*
 * Carries a form's title, place, size, colours, font, tab order and accessible description to its
 * Qt widget. Background and text colour share one palette, so each setter changes its own role in
 * a copy and puts the whole back.
 */
#include "Formas.h"

#include "Interno.h"
#include "LectorQt.h"
#include "Nativo.h"
#include "Conversiones.h"

#include <QWidget>

#include <string>

// ---- TForm

void TVentanaNativa::Abre(TForm&) {}

// The controls' widgets go first, so that no signal reaches a control being
// destroyed.
void TVentanaNativa::Cierra()
{
    // The list is a copy, so deleting while looping is sound; grandchildren go with their parents.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete w;
}

std::string TVentanaNativa::LeeTitulo() const { return windowTitle().toStdString(); }
void TVentanaNativa::PonTitulo(const std::string& Value) { setWindowTitle(Qs(Value)); }
void TVentanaNativa::PonLugar(int Left, int Top) { move(Left, Top); }
void TVentanaNativa::PonAreaCliente(int Width, int Height) { resize(Width, Height); }

void TVentanaNativa::PonColor(TColor Value)
{
    QPalette Paleta = palette();
    Paleta.setColor(QPalette::Window, ColorQt(Value));
    setPalette(Paleta);
    setAutoFillBackground(true);
}

void TVentanaNativa::PonLetra(const TFont& Value, const TForm&)
{
    setFont(FuenteQt(Value));
    QPalette Paleta = palette();
    Paleta.setColor(QPalette::WindowText, ColorQt(Value.Color));
    setPalette(Paleta);
}

void TVentanaNativa::PonOrdenTab(const std::vector<TControl*>& Order)
{
    // Links neighbours in order: A, B, C gives A-B, then B-C. Fewer than two controls link
    // nothing.
    for (std::size_t i = 1; i < Order.size(); ++i)
        QWidget::setTabOrder(Widget(Order[i - 1]), Widget(Order[i]));
}

void TVentanaNativa::DescribeAnunciante(TControl* Portador, const std::string& Texto)
{
    QWidget* w = Portador ? Widget(Portador) : this;
    w->setAccessibleDescription(Qs(Texto));
    // Must follow the change: the text sent is read back from the widget.
    RepiteAlLector(w, TPropiedadLeida::Descripcion);
}

// A reader speaks the description as it changes.
void TVentanaNativa::DiEnVivo(const std::string&) {}

void TVentanaNativa::Muestra(TControl* PrimerFoco)
{
    // Focus set before showing is kept by the window and takes effect once it is active.
    if (PrimerFoco)
        Widget(PrimerFoco)->setFocus(Qt::TabFocusReason);
    show();
}
