// What a screen reader is told of a control's name and value, the same for
// every toolkit; the backend only hands the texts to its toolkit.
#include "Controles.h"
#include "Formas.h"
#include "Interno.h"
#include "Nativo.h"

std::string NombreConValor(const std::string& Nombre, const std::string& Valor)
{
    if (Nombre.empty())
        return Valor;
    if (Valor.empty())
        return Nombre;
    return Nombre + ": " + Valor;
}

void TControl::SetAccessibleName(const std::string& Value)
{
    NombreAccesible = Value;
    PoneNombreAccesible(NombreConValor(NombreAccesible, ValorAccesible));
}

void TControl::SetAccessibleValue(const std::string& Value)
{
    ValorAccesible = Value;
    PoneDescripcionAccesible(ValorAccesible);
    if (!NombreAccesible.empty())
        PoneNombreAccesible(NombreConValor(NombreAccesible, ValorAccesible));
}

void TButton::SetCaption(const std::string& Value)
{
    if (Caption() == Value)
        return;  // no change, nothing for a screen reader to hear
    PoneCaption(Value);
    if (!OyeNombreDelFoco && Forma && ControlConElFoco(*Forma) == this)
        DiEnVivo(*Forma, Value);
}

void TLabel::SetCaption(const std::string& Value)
{
    PoneCaption(Value);
    SetAccessibleValue(Nombrado ? "" : Value);
}

void TLabel::SetFocusControl(TControl* Control)
{
    Nombrado = Control;
    PoneFocusControl(Control);
    SetAccessibleValue(Nombrado ? "" : Caption());
}

void TForm::Anuncia(const std::string& Text)
{
    TControl* Nuevo = ControlConElFoco(*this);
    // The last carrier says it no more: emptied first even when it carries
    // the new text too, so that a text equal to the last one is a change.
    if (HayAnunciante)
        DescribeAnunciante(*this, Anunciante, "");
    HayAnunciante = true;
    Anunciante = Nuevo;
    DescribeAnunciante(*this, Nuevo, Text);
    DiEnVivo(*this, Text);
}
