// What a backend supplies to draw the painted controls (labels, shapes and
// image boxes): a few drawing primitives over its toolkit's canvas. What is
// drawn, in which order, where, in which colours and pens, and how wide a
// bold text is made, is decided once, by the shared part (Pintura.cpp);
// a backend only carries each primitive out, each in its device pixels as
// its toolkit rounds them. A primitive left out is a compile error naming
// it where the backend makes its canvas.
#pragma once

#include "Graficos.h"

#include <string>

class TControl;
class TForm;
struct TBounds;

struct TPluma {
    TColor Color;
    TPenStyle Estilo;  // one device pixel wide, on any screen
};

struct TBrocha {
    TColor Color;
    TBrushStyle Estilo;  // a hatch leaves what is under it seen between its lines
};

class TLienzo {
public:
    virtual ~TLienzo() = default;

    // The painting of one control's box (design pixels, in its window)
    // begins: what follows is drawn from its top-left corner, and not
    // outside it. False when nothing of it is to be painted now. Sale ends it.
    virtual bool Entra(const TBounds& Caja) = 0;
    virtual void Sale() = 0;
    // What is drawn next in this box is clipped to it, for a drawing that
    // could overflow it (text); on a canvas that clips each box already, nothing.
    virtual void Recorta() = 0;

    // Caja is in design pixels from the box's corner.
    virtual void Rellena(const TBounds& Caja, TColor Color) = 0;
    // A rectangle's outline through the first and last pixels of Caja,
    // where the screen puts them, and inside it the brush's fill or hatch,
    // lined up across the window.
    virtual void Contorno(const TBounds& Caja, const TPluma& Pluma, const TBrocha& Brocha) = 0;
    // The same with rounded corners: quarter circles Diametro design pixels
    // across, in device pixels as a length is.
    virtual void ContornoRedondeado(const TBounds& Caja, int Diametro, const TPluma& Pluma, const TBrocha& Brocha) = 0;
    // One line of Texto in Letra (in its colour), its top at Arriba, its
    // baseline where the desktop's system puts it for that font; from X on,
    // or, Derecha, ending at X and read right to left. Ensanche: how many
    // design pixels its strokes are widened sideways, 0 for none.
    virtual void Texto(int X, int Arriba, const TFont& Letra, const std::string& Texto, bool Derecha,
                       double Ensanche) = 0;
    // Whether the toolkit draws Letra's bold from the regular outlines on
    // wider advances (a face without bold outlines of its own).
    virtual bool NegritaSinTrazoPropio(const TFont& Letra) const = 0;
    // The picture, scaled smoothly into Caja.
    virtual void Imagen(const TGrafico& Grafico, const TBounds& Caja) = 0;
};

// Draws the painted control Parte on Lienzo, from its box's corner (its
// box entered already); nothing when its box is empty.
void PintaParte(const TControl& Parte, TLienzo& Lienzo);

// The painted controls of Forma that show, in the order they were made (later
// ones over earlier ones), each in its box: for a toolkit whose window
// paints them on its own area.
void PintaPartes(const TForm& Forma, TLienzo& Lienzo);
