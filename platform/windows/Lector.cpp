// What the screen readers are told as the program runs: the focus the
// program moves and the descriptions it changes, raised once the event being
// handled is over (Accesible.cpp answers what they ask).
#include "Formas.h"

#include "Interno.h"
#include "Nativo.h"
#include "Ventana.h"

#include <algorithm>

namespace {

// The windows whose description changed in the event being handled.
std::vector<HWND> Pendientes;

} // namespace

const std::vector<const TNativo*>* PartesPintadas(HWND Forma)
{
    const TForm* f = FormaDe(Forma);
    return f ? &f->Nativa().Pintados : nullptr;
}

void EnfocadoPorElPrograma(HWND Forma, HWND Control)
{
    TForm* f = FormaDe(Forma);
    if (!f)
        return;
    AvisaAlLector(Control, EVENT_OBJECT_FOCUS);
    f->Nativa().RecienEnfocado = Control;
    PostMessageW(Forma, FocoAtendido, 0, 0);
}

void AvisaDescripcionesPendientes()
{
    std::vector<HWND> Ahora;
    Ahora.swap(Pendientes);
    for (HWND h : Ahora)
        if (IsWindow(h))
            AvisaAlLector(h, EVENT_OBJECT_DESCRIPTIONCHANGE);
}

void TVentanaNativa::DescribeAnunciante(TControl* Portador, const std::string& Texto)
{
    TVentanaNativa& v = *this;
    const HWND h = Portador ? Portador->Nativo().Hwnd : v.Hwnd;
    TLeidoPorLector* l = Portador ? LeidoDe(h) : &v.Lector;
    if (!l)
        return;
    l->Descripcion = Utf16(Texto);
    // A control the focus came to in this same event is read, name and
    // description, as the reader handles the focus, after this.
    if (h == v.RecienEnfocado)
        return;
    // A reader reads the description as it handles the event, after the
    // program is done with its own: one event per window at the end of the
    // command, or a text withdrawn and told again in the same command
    // (BORRA, or the same text told again) would be read twice.
    if (std::find(Pendientes.begin(), Pendientes.end(), h) == Pendientes.end()) {
        if (Pendientes.empty())
            PostMessageW(v.Hwnd, DescripcionesCambiadas, 0, 0);
        Pendientes.push_back(h);
    }
}

// MSAA readers speak the description as it changes.
void TVentanaNativa::DiEnVivo(const std::string&) {}
