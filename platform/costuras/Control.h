// What a backend supplies for each control and window: its side of them,
// TNativo and TVentanaNativa in its Nativo.h, made from these. The shared
// part makes the window's side, has it make each control's, and calls them
// (Controles.cpp, Formas.cpp, Accesible.cpp), so a piece left out is a
// compile error naming it; the rules (the width's clamp, a label's box
// that follows its text, the first focus, which control has the focus,
// what a reader is told) are the shared part's.
#pragma once

#include "Controles.h"

#include <memory>
#include <string>
#include <vector>

struct TNativo;

// A text's size as a font measures it, in design pixels: its advance, and
// the height of a line (TCeldaDeTexto's).
struct TTamanoDeTexto {
    int Ancho, Alto;
};

struct TLadoDelControl {
    virtual ~TLadoDelControl() = default;
    // The control it is the side of, made with its name: for the toolkit
    // to find it by (its events, its object's name). Called once, before
    // the control is placed.
    virtual void EsDe(TControl& Control, const std::string& Nombre) = 0;
    // The box, in design pixels, and the toolkit's control taken to it.
    virtual TBounds Donde() const noexcept = 0;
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

    // The text the toolkit's control shows (a button's caption, what the
    // entry field holds, a label's text: the toolkit's own, or what a
    // reader is given of a painted one); a painted control's is not read
    // back. Setting it repaints what shows it.
    virtual std::string Texto() const = 0;
    virtual void PonTexto(const std::string& Texto) = 0;
    // The accessible name and description, handed to the toolkit.
    virtual void PonNombreAccesible(const std::string& Nombre) = 0;
    virtual void PonDescripcionAccesible(const std::string& Descripcion) = 0;
    // A button enabled or not; the keyboard focus given to it.
    virtual void Habilita(bool Si) = 0;
    virtual void Enfoca() = 0;
    // This label gives Nombrado's name to a screen reader.
    virtual void Nombra(TNativo& Nombrado) = 0;
    // How wide Texto is in Letra and how high its line, on the screen the
    // control shows on (TLabel's AutoSize sizes the box by it).
    virtual TTamanoDeTexto MideTexto(const TFont& Letra, const std::string& Texto) const = 0;
    // The screen's device pixels per design pixel where the control shows;
    // its picture changed and is to be drawn again.
    virtual double Densidad() const = 0;
    virtual void Repinta() = 0;
};

struct TLadoDeLaVentana {
    virtual ~TLadoDeLaVentana() = default;
    // The toolkit's window made for Forma (TForm's constructor), and taken
    // away before its controls go (its destructor), so that nothing the
    // toolkit still sends reaches a control being destroyed; on a toolkit
    // whose controls need their window until they go, later.
    virtual void Abre(TForm& Forma) = 0;
    virtual void Cierra() = 0;
    // Each kind of control's side, made in this window (the control's
    // constructor): a button, given the caption it starts with and the
    // button to click (AtiendeClicDe); the entry field, holding at most
    // LongitudMaximaEntrada units; a label in its looks; an image box; a
    // shape.
    virtual std::unique_ptr<TNativo> NuevoBoton(TButton& Boton, const std::string& Caption) = 0;
    virtual std::unique_ptr<TNativo> NuevaEntrada() = 0;
    virtual std::unique_ptr<TNativo> NuevaEtiqueta(const TLabel& Etiqueta, const TLabel::TAjustes& Ajustes) = 0;
    virtual std::unique_ptr<TNativo> NuevaImagen(const TImage& Imagen) = 0;
    virtual std::unique_ptr<TNativo> NuevaFigura(const TShape& Figura) = 0;
    // The control is the window's now, the last of its controls; only a
    // toolkit that keeps its own list of them has anything to do.
    virtual void Adopta(TNativo& Control) { (void)Control; }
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

    // What a screen reader is told (TForm::Anuncia): Texto becomes the
    // accessible description of Portador (null: the window) as carrier of
    // what was told, an empty one taking it away, and a reader is let
    // know it changed; and Texto handed to the reader's live channel
    // where the toolkit has one besides the description (nothing where
    // the description's change is it).
    virtual void DescribeAnunciante(TControl* Portador, const std::string& Texto) = 0;
    virtual void DiEnVivo(const std::string& Texto) = 0;
};
