/*
 * Converts lengths between design and device pixels in whole numbers, with 64-bit products so that
 * no multiplication overflows.
 */
#include "Densidad.h"

#include <algorithm>
#include <cstdint>

int DpiAdmitido(int Dpi) { return std::clamp(Dpi, DpiMinimo, DpiMaximo); }

double EscalaDeDpi(int Dpi) { return double(Dpi) / DpiDelDiseno; }

int EnPixeles(int Diseno, int Dpi)
{
    const std::int64_t p = std::int64_t(Diseno) * Dpi;
    const std::int64_t Mitad = DpiDelDiseno / 2;
    // Division truncates towards zero, so negatives are rounded by magnitude: at 144, 5 gives 8
    // and -5 gives -8.
    return int(p >= 0 ? (p + Mitad) / DpiDelDiseno : -((-p + Mitad) / DpiDelDiseno));
}

TCajaEnPixeles EnPixeles(int Left, int Top, int Width, int Height, int Dpi)
{
    const int l = EnPixeles(Left, Dpi), t = EnPixeles(Top, Dpi);
    // At 144, a box at 1 of width 1 has its edges at 2 and 3: one pixel wide, though a length of 1
    // alone gives 2.
    return {l, t, EnPixeles(Left + Width, Dpi) - l, EnPixeles(Top + Height, Dpi) - t};
}

int DiametroDeEsquina(int Width, int Height, int Dpi) { return EnPixeles(std::min(Width, Height) / 4, Dpi); }

int EnDiseno(int Pixeles, int Dpi)
{
    if (Pixeles <= 0 || Dpi <= 0)
        return 0;
    // Rounds up: 10 pixels at 144 give 7, since 6 would take only 9.
    return int((std::int64_t(Pixeles) * DpiDelDiseno + Dpi - 1) / Dpi);
}
