// What a window does the same on every toolkit: where the keyboard goes
// first, and which control has it; the rest is handed to the toolkit's side.
#include "Formas.h"

#include "Interno.h"
#include "Nativo.h"

// A new window is white, in the default font, on every toolkit.
TForm::TForm() : Ventana(std::make_unique<TVentanaNativa>())
{
    Ventana->Abre(*this);
    SetColor(clWhite);
    SetFont(TFont{});
}

TForm::~TForm()
{
    Ventana->Cierra();
    Controles.clear();
}

void TForm::Adopt(TControl* Control)
{
    Ventana->Adopta(Control->Nativo());
    Controles.emplace_back(Control);
}

std::string TForm::Caption() const { return Ventana->LeeTitulo(); }
void TForm::SetCaption(const std::string& Value) { Ventana->PonTitulo(Value); }
void TForm::SetPosition(int Left, int Top) { Ventana->PonLugar(Left, Top); }
void TForm::SetClientSize(int Width, int Height) { Ventana->PonAreaCliente(Width, Height); }
void TForm::SetColor(TColor Value) { Ventana->PonColor(Value); }
void TForm::SetFont(const TFont& Value) { Ventana->PonLetra(Value, *this); }

void TForm::SetTabOrder(const std::vector<TControl*>& Order)
{
    OrdenTab = Order;
    Ventana->PonOrdenTab(Order);
}

void TForm::Show()
{
    // The first control in the tab order, the first time only, if it can take it.
    TControl* Primero = nullptr;
    if (!Mostrada && !OrdenTab.empty() && OrdenTab.front()->Nativo().Habilitado())
        Primero = OrdenTab.front();
    // A reader that reads the window as a document finds its parts in their
    // reading order, set before any control has the focus (on the page a
    // control moved loses it).
    if (!Mostrada && LeeComoDocumento)
        Ventana->PonOrdenDeLectura(OrdenDeLectura(*this));
    Mostrada = true;
    Ventana->Muestra(Primero);
}

TControl* ControlConElFoco(const TForm& Forma)
{
    for (int i = 0; i < Forma.ControlCount(); ++i)
        if (Forma.Controls(i)->Nativo().TieneElFoco())
            return Forma.Controls(i);
    return nullptr;
}
