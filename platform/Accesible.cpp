// What a screen reader is told of a control's name and value, the same for
// every toolkit; the backend only hands the texts to its toolkit.
#include "Controles.h"
#include "Formas.h"
#include "Interno.h"
#include "Nativo.h"

#include <algorithm>
#include <iterator>

bool SeLeeComoDocumento() { return LeeComoDocumento; }

std::string NombreConValor(const std::string& Nombre, const std::string& Valor)
{
    if (Nombre.empty())
        return Valor;
    if (Valor.empty())
        return Nombre;
    return Nombre + ": " + Valor;
}

std::string TControl::AccessibleName() const
{
    return NombreAccesible.empty() ? "" : NombreConValor(NombreAccesible, ValorAccesible);
}

void TControl::SetAccessibleName(const std::string& Value)
{
    NombreAccesible = Value;
    Control->PonNombreAccesible(NombreConValor(NombreAccesible, ValorAccesible));
}

void TControl::SetAccessibleValue(const std::string& Value)
{
    ValorAccesible = Value;
    // Read as a document, a part says its value once: in its name.
    if (!LeeComoDocumento)
        Control->PonDescripcionAccesible(ValorAccesible);
    if (!NombreAccesible.empty())
        Control->PonNombreAccesible(NombreConValor(NombreAccesible, ValorAccesible));
}

void TButton::SetCaption(const std::string& Value)
{
    if (Caption() == Value)
        return;  // no change, nothing for a screen reader to hear
    Control->PonTexto(Value);
    if (!OyeNombreDelFoco && Forma && ControlConElFoco(*Forma) == this)
        Forma->Nativa().DiEnVivo(Value);
}

void TLabel::SetCaption(const std::string& Value)
{
    Texto = Value;
    Control->PonTexto(Value);
    AjustaATexto();
    SetAccessibleValue(Nombrado ? "" : Value);
}

void TLabel::SetFocusControl(TControl* Destino)
{
    Nombrado = Destino;
    if (Destino)
        Control->Nombra(Destino->Nativo());
    SetAccessibleValue(Nombrado ? "" : Caption());
}

void TForm::Anuncia(const std::string& Text)
{
    TControl* Nuevo = ControlConElFoco(*this);
    // The last carrier says it no more: emptied first even when it carries
    // the new text too, so that a text equal to the last one is a change.
    if (HayAnunciante)
        Ventana->DescribeAnunciante(Anunciante, "");
    HayAnunciante = true;
    Anunciante = Nuevo;
    Ventana->DescribeAnunciante(Nuevo, Text);
    Ventana->DiEnVivo(Text);
}

namespace {

// Sorts [Desde, Hasta) by Menor keeping equals in their order: by insertion,
// which is all a window's few dozen controls need, and small beside
// std::stable_sort in every program.
template <typename Iterador, typename Menor>
void OrdenaEstable(Iterador Desde, Iterador Hasta, Menor Antes)
{
    for (Iterador i = Desde; i != Hasta; ++i)
        std::rotate(std::upper_bound(Desde, i, *i, Antes), i, std::next(i));
}

} // namespace

std::vector<TControl*> OrdenDeLectura(const TForm& Forma)
{
    std::vector<TControl*> Leidos;
    for (int i = 0; i < Forma.ControlCount(); ++i) {
        TControl* c = Forma.Controls(i);
        const auto* Etiqueta = dynamic_cast<const TLabel*>(c);
        if (!dynamic_cast<const TShape*>(c) && !(Etiqueta && Etiqueta->FocusControl()))
            Leidos.push_back(c);
    }
    OrdenaEstable(Leidos.begin(), Leidos.end(), [](const TControl* a, const TControl* b) { return a->Top() < b->Top(); });
    // Each line from its first box (the topmost left) on, left to right.
    for (auto Linea = Leidos.begin(); Linea != Leidos.end();) {
        const int Fondo = (*Linea)->Top() + (*Linea)->Height();
        const auto Fin = std::find_if(Linea, Leidos.end(),
                                      [Fondo](const TControl* c) { return c->Top() + c->Height() / 2 >= Fondo; });
        OrdenaEstable(Linea, Fin, [](const TControl* a, const TControl* b) {
            return 2 * a->Left() + a->Width() < 2 * b->Left() + b->Width();
        });
        Linea = Fin;
    }
    return Leidos;
}
