/*
 * Turns a face's ascent and descent into whole pixels, rounding each by itself, so the line's
 * height is exactly their sum.
 */
#include "Letras.h"

#include <cmath>

bool CeldaDeLaCara(const TFigurasDeLaCara& Cara, int Pixeles, TCeldaDeTexto& Celda)
{
    if (Cara.UnidadesPorEm <= 0)
        return false;
    const int Base = int(std::lround(double(Cara.Ascenso) * Pixeles / Cara.UnidadesPorEm));
    const int Bajo = int(std::lround(double(Cara.Descenso) * Pixeles / Cara.UnidadesPorEm));
    if (Base + Bajo <= 0)
        return false;
    Celda = {Base, Base + Bajo};
    return true;
}
