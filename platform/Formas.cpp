// What a window does the same on every toolkit: where the keyboard goes
// first, and which control has it.
#include "Formas.h"

#include "Interno.h"
#include "Nativo.h"

void TForm::Show()
{
    // The first control in the tab order, the first time only, if it can take it.
    TControl* Primero = nullptr;
    if (!Mostrada && !OrdenTab.empty() && OrdenTab.front()->Nativo().Habilitado())
        Primero = OrdenTab.front();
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
