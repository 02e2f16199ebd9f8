// Screens of any density. The window is laid out in the pixels of a screen
// of 96 dots per inch; on a denser one every place, size and font height
// is that many times larger, rounded to whole pixels.
#pragma once

constexpr int DpiDelDiseno = 96;

// The densities the window is laid out for: from the design's to five times
// it, the most any desktop scales to. A density told outside them (by
// another program, say) is taken as the nearest of them.
constexpr int DpiMinimo = DpiDelDiseno, DpiMaximo = 5 * DpiDelDiseno;
int DpiAdmitido(int Dpi);

// How many device pixels a design pixel takes on a screen of Dpi dots per inch.
double EscalaDeDpi(int Dpi);

// A place (or a length measured from the window's corner) in device pixels:
// the nearest whole pixel, halves away from zero.
int EnPixeles(int Diseno, int Dpi);

// A box's edges in device pixels, each rounded on its own, so that boxes
// that touch in the design still touch and one the width of another is as
// wide wherever both stand on the whole-pixel grid.
struct TCajaEnPixeles {
    int Left, Top, Width, Height;
};
TCajaEnPixeles EnPixeles(int Left, int Top, int Width, int Height, int Dpi);

// The corners of a rounded shape Width × Height in design pixels: quarter
// circles whose diameter is a quarter of the shorter side, whole design
// pixels, in device pixels as a length is (never worked out from the
// device pixels, which would round otherwise).
int DiametroDeEsquina(int Width, int Height, int Dpi);

// Back from device pixels: the smallest design length that takes at least
// Pixeles device pixels (a text measured on the screen, say).
int EnDiseno(int Pixeles, int Dpi);
