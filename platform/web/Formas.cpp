#include "Formas.h"

#include "Interno.h"
#include "Nativo.h"
#include "Puente.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

namespace {

std::set<const TVentanaNativa*>& PorPintar()
{
    static std::set<const TVentanaNativa*> v;
    return v;
}

std::set<const TVentanaNativa*>& Todas()
{
    static std::set<const TVentanaNativa*> v;
    return v;
}

} // namespace

// ---- Colours and fonts as the page takes them

std::string ColorCss(TColor Color)
{
    // The system's text colours are black, as in the classic palette.
    if (Color == clWindowText || Color == clMenuText)
        Color = clBlack;
    char t[8];
    std::snprintf(t, sizeof t, "#%06X", unsigned(Color & 0xFFFFFF));
    return t;
}

std::string FuenteCss(const TFont& Font)
{
    // The height is the characters' own, as a CSS size is.
    return std::string(Font.Italic ? "italic " : "") + (Font.Bold ? "bold " : "") + std::to_string(Font.Height) +
           "px \"" + Font.Name + "\"";
}

// ---- TVentanaNativa

TVentanaNativa::TVentanaNativa() : Elemento(cv_ventana()) { Todas().insert(this); }

TVentanaNativa::~TVentanaNativa()
{
    Todas().erase(this);
    PorPintar().erase(this);
    cv_quita(Elemento);
}

void TVentanaNativa::Pinta() const
{
    cv_empieza(Elemento, ColorCss(Color).c_str());
    for (const TNativo* n : Pintados)
        if (n->Visible && n->Caja.Width > 0 && n->Caja.Height > 0)
            n->Pinta();
    cv_termina();
}

void MarcaParaPintar(const TVentanaNativa& Ventana) { PorPintar().insert(&Ventana); }

void PintaLoPendiente()
{
    for (const TVentanaNativa* v : PorPintar())
        v->Pinta();
    PorPintar().clear();
}

// The page paints every window again, now, at the density it has now: it
// calls this while the program waits (for a click, a box's OK, a picture
// being decoded), which paints what it would paint before it next waits.
extern "C" EMSCRIPTEN_KEEPALIVE void cv_repinta()
{
    for (const TVentanaNativa* v : Todas())
        v->Pinta();
    PorPintar().clear();
}

// ---- TForm

TForm::TForm() : Ventana(std::make_unique<TVentanaNativa>())
{
    Ventana->Forma = this;
    SetColor(clWhite);
    SetFont(TFont{});
}

TForm::~TForm()
{
    Controles.clear();
}

void TForm::Adopt(TControl* Control)
{
    // The form paints what is not a control of the page's, in this order.
    if (Control->Nativo().Pintado)
        Ventana->Pintados.push_back(&Control->Nativo());
    Controles.emplace_back(Control);
}

std::string TForm::Caption() const { return Ventana->Titulo; }

void TForm::SetCaption(const std::string& Value)
{
    Ventana->Titulo = Value;
    cv_titulo(Value.c_str());
}

// The window stands at the top left of the page.
void TForm::SetPosition(int, int) {}

void TForm::SetClientSize(int Width, int Height)
{
    cv_tamano(Ventana->Elemento, Width, Height);
    MarcaParaPintar(*Ventana);
}

void TForm::SetColor(TColor Value)
{
    Ventana->Color = Value;
    MarcaParaPintar(*Ventana);
}

void TForm::SetFont(const TFont& Value)
{
    Ventana->Fuente = FuenteCss(Value);
    cv_fuente(Ventana->Elemento, Ventana->Fuente.c_str());
}

void TForm::SetTabOrder(const std::vector<TControl*>& Order)
{
    OrdenTab = Order;
    int Lugar = 0;
    for (TControl* c : Order)
        cv_orden(c->Nativo().Elemento, ++Lugar);
}

// The page's controls are read by screen readers as they are; the painted
// ones carry their names and values, and what is told goes to a live region.
// A reader reads the page as a document too (its browse mode).
const TCapacidades& Capacidades()
{
    static const TCapacidades c{true, false, true};
    return c;
}

TControl* ControlConElFoco(const TForm& Forma)
{
    const int Foco = cv_enfocado();
    for (int i = 0; Foco && i < Forma.ControlCount(); ++i)
        if (Forma.Controls(i)->Nativo().Elemento == Foco)
            return Forma.Controls(i);
    return nullptr;
}

// The window's element carries nothing: it never takes the focus.
void DescribeAnunciante(TForm&, TControl* Portador, const std::string& Texto)
{
    cv_lleva_anuncio(Portador ? Portador->Nativo().Elemento : 0, Texto.c_str());
}

void DiEnVivo(TForm&, const std::string& Texto) { cv_anuncia(Texto.c_str()); }

void TForm::Show()
{
    // Before any control has the focus: the page moves the parts into their
    // reading order, and a control moved loses the focus.
    if (!Mostrada) {
        std::vector<int> Leidos;
        for (const TControl* c : OrdenDeLectura(*this))
            Leidos.push_back(c->Nativo().Elemento);
        cv_lectura(Ventana->Elemento, Leidos.data(), int(Leidos.size()));
    }
    if (!Mostrada && !OrdenTab.empty() && cv_habilitado(OrdenTab.front()->Nativo().Elemento))
        cv_enfoca(OrdenTab.front()->Nativo().Elemento);
    Mostrada = true;
    MarcaParaPintar(*Ventana);
    PintaLoPendiente();
}

// ---- TApplication

struct TApplication::Toolkit {
};

const char* const SeparadoresDeRuta = "/";

// The page's own address: its file's name gives the title.
std::string RutaDelPrograma() { return Texto(cv_pagina()); }

TApplication::TApplication() = default;
TApplication::~TApplication() = default;

void TApplication::Finalize()
{
    Formas.clear();
    Principal = nullptr;
}

void TApplication::Initialize()
{
    if (Kit)
        return;
    Kit = std::make_unique<Toolkit>();
    if (Title.empty())
        Title = TituloPorOmision();
}

// The page stays open: the loop waits for the next click for as long as it
// is shown. Clicks made while a handler runs wait their turn.
void TApplication::Run()
{
    if (!Principal)
        return;
    Principal->Show();
    for (;;) {
        PintaLoPendiente();
        AtiendeEvento(cv_espera_evento());
    }
}

void AtiendeEvento(int Evento)
{
    if (Evento != DensidadCambiada) {
        AtiendeClic(Evento);
        return;
    }
    // A picture being decoded lets the page run meanwhile; the windows are
    // taken as they were when the news came.
    const std::vector<const TVentanaNativa*> Ventanas(Todas().begin(), Todas().end());
    for (const TVentanaNativa* v : Ventanas)
        if (Todas().count(v) && v->Forma)
            EligeImagenesDeNuevo(*v->Forma);
}

// Clicks the page kept while a box was open, or about to open.
void DescartaEntradaPendiente() { cv_descarta_clics(); }

void AtiendeClic(int Elemento)
{
    if (auto* Boton = dynamic_cast<TButton*>(ControlDelElemento(Elemento)))
        AtiendeClicDe(*Boton);
}
