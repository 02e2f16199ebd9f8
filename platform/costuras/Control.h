// What a backend supplies for each control and window: its side of them,
// TNativo and TVentanaNativa in its Nativo.h, made from these. The shared
// part makes and calls them (Controles.cpp, Formas.cpp), so a piece left
// out is a compile error naming it; the rules (the width's clamp, the
// first focus, which control has the focus) are the shared part's.
#pragma once

#include "Controles.h"

#include <string>
#include <vector>

struct TLadoDelControl {
    virtual ~TLadoDelControl() = default;
    // The box, in design pixels, and the toolkit's control taken to it.
    virtual TBounds Donde() const = 0;
    virtual void Coloca(const TBounds& Caja) = 0;
    virtual bool SeVe() const = 0;
    virtual void Muestra(bool Si) = 0;
    // Whether it takes the keyboard focus now: a control of the toolkit's
    // that is enabled (a painted control never does).
    virtual bool Habilitado() const = 0;
    // Whether it has its window's keyboard focus (or, on a toolkit that
    // keeps it while another window is active, last had it) and is read
    // by a screen reader.
    virtual bool TieneElFoco() const = 0;
    // Whether the window paints it on its own area (PintaPartes), rather
    // than the toolkit's own control drawing itself.
    virtual bool PintadoPorLaForma() const = 0;
};

struct TLadoDeLaVentana {
    virtual ~TLadoDeLaVentana() = default;
    // The window's title, place (on the screen, where the toolkit places
    // windows), client area (design pixels), colour and font (of the
    // toolkit's own controls, Forma's), and the keyboard's order.
    virtual std::string LeeTitulo() const = 0;
    virtual void PonTitulo(const std::string& Titulo) = 0;
    virtual void PonLugar(int Left, int Top) = 0;
    virtual void PonAreaCliente(int Ancho, int Alto) = 0;
    virtual void PonColor(TColor Color) = 0;
    virtual void PonLetra(const TFont& Letra, const TForm& Forma) = 0;
    virtual void PonOrdenTab(const std::vector<TControl*>& Orden) = 0;
    // Puts what a reader reads as a document in Orden, before the window
    // first shows (nothing moves on screen); only a toolkit whose reader
    // reads so (LeeComoDocumento) has anything to do.
    virtual void PonOrdenDeLectura(const std::vector<TControl*>& Orden) { (void)Orden; }
    // Shows the window, PrimerFoco (when not null) given the keyboard focus.
    virtual void Muestra(TControl* PrimerFoco) = 0;
};
