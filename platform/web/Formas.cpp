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

// The embedded faces' figures, or else the browser's own measure.
TCeldaDeTexto CeldaDeTexto(const TFont& Font)
{
    int Figuras[3] = {};
    TCeldaDeTexto Celda{};
    if (cv_figuras_de_la_cara(Font.Name.c_str(), Figuras) &&
        CeldaDeLaCara({Figuras[0], Figuras[1], Figuras[2]}, Font.Height, Celda))
        return Celda;
    cv_espera_letras();
    cv_celda_del_navegador(Font.Name.c_str(), Font.Height, Font.Bold, Font.Italic, &Celda.Base, &Celda.Alto);
    return Celda;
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
    std::vector<int> Zonas;
    if (!Entera)
        for (const TBounds& b : Danadas)
            Zonas.insert(Zonas.end(), {b.Left, b.Top, b.Width, b.Height});
    const bool Toda = cv_empieza(Elemento, ColorCss(Color).c_str(), Zonas.data(), int(Zonas.size() / 4)) || Entera;
    if (Forma) {
        TLienzoDeLaPagina Lienzo(Toda ? nullptr : &Danadas);
        PintaPartes(*Forma, Lienzo);
    }
    cv_termina();
    Danadas.clear();
    Entera = false;
}

// A pixel more each way: what a control draws may reach it.
void TVentanaNativa::Dana(const TBounds& Caja) const
{
    if (Caja.Width <= 0 || Caja.Height <= 0)
        return;
    if (!Entera)
        Danadas.push_back({Caja.Left - 1, Caja.Top - 1, Caja.Width + 2, Caja.Height + 2});
    PorPintar().insert(this);
}

void MarcaParaPintar(const TVentanaNativa& Ventana)
{
    Ventana.Entera = true;
    Ventana.Danadas.clear();
    PorPintar().insert(&Ventana);
}

void PintaLoPendiente(bool SoloLasMostradas)
{
    for (auto i = PorPintar().begin(); i != PorPintar().end();) {
        if (SoloLasMostradas && !(*i)->Mostrada) {
            ++i;
            continue;
        }
        (*i)->Pinta();
        i = PorPintar().erase(i);
    }
}

// The page paints every window again, now, at the density it has now: it
// calls this while the program waits (for a click, a box's OK, a picture
// being decoded), which paints what it would paint before it next waits.
extern "C" EMSCRIPTEN_KEEPALIVE void cv_repinta()
{
    for (const TVentanaNativa* v : Todas()) {
        v->Entera = true;
        v->Pinta();
    }
    PorPintar().clear();
}

// ---- TForm

void TVentanaNativa::Abre(TForm& Ventana) { Forma = &Ventana; }

std::string TVentanaNativa::LeeTitulo() const { return Titulo; }

void TVentanaNativa::PonTitulo(const std::string& Value)
{
    Titulo = Value;
    cv_titulo(Value.c_str());
}

// The window stands at the top left of the page.
void TVentanaNativa::PonLugar(int, int) {}

void TVentanaNativa::PonAreaCliente(int Width, int Height)
{
    cv_tamano(Elemento, Width, Height);
    MarcaParaPintar(*this);
}

void TVentanaNativa::PonColor(TColor Value)
{
    Color = Value;
    MarcaParaPintar(*this);
}

void TVentanaNativa::PonLetra(const TFont& Value, const TForm&)
{
    cv_fuente(Elemento, Value.Name.c_str(), Value.Height, Value.Bold, Value.Italic);
}

void TVentanaNativa::PonOrdenTab(const std::vector<TControl*>& Order)
{
    int Lugar = 0;
    for (TControl* c : Order)
        cv_orden(c->Nativo().Elemento, ++Lugar);
}

// The window's element carries nothing: it never takes the focus.
void TVentanaNativa::DescribeAnunciante(TControl* Portador, const std::string& Texto)
{
    cv_lleva_anuncio(Portador ? Portador->Nativo().Elemento : 0, Texto.c_str());
}

void TVentanaNativa::DiEnVivo(const std::string& Texto) { cv_anuncia(Texto.c_str()); }

void TVentanaNativa::PonOrdenDeLectura(const std::vector<TControl*>& Orden)
{
    std::vector<int> Leidos;
    for (const TControl* c : Orden)
        Leidos.push_back(c->Nativo().Elemento);
    cv_lectura(Elemento, Leidos.data(), int(Leidos.size()));
}

void TVentanaNativa::Muestra(TControl* PrimerFoco)
{
    if (PrimerFoco)
        cv_enfoca(PrimerFoco->Nativo().Elemento);
    Mostrada = true;
    MarcaParaPintar(*this);
    PintaLoPendiente();
}

// ---- TApplication

// The page's own address: its file's name gives the title.
std::string TApplication::Toolkit::RutaDelPrograma() const { return Texto(cv_pagina()); }

void TApplication::Toolkit::Abre(TApplication&) {}

// The page stays open: the loop waits for the next click for as long as it
// is shown. Clicks made while a handler runs wait their turn.
void TApplication::Toolkit::Bucle()
{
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
            OtraDensidad(*v->Forma);
}

// Clicks the page kept while a box was open, or about to open.
void TApplication::Toolkit::DescartaEntradaPendiente() { cv_descarta_clics(); }

void AtiendeClic(int Elemento)
{
    if (auto* Boton = dynamic_cast<TButton*>(ControlDelElemento(Elemento)))
        AtiendeClicDe(*Boton);
}
