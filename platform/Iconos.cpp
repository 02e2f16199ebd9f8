/*
 * Chooses among an icon's image sizes and works out the size drawn, by arithmetic on sizes alone.
 * Unreadable images keep their place in the list, so an index from MejorImagen still matches the
 * file.
 */
#include "Iconos.h"

#include <algorithm>

namespace {

long long Area(TTamano t)
{
    return static_cast<long long>(t.Ancho) * t.Alto;
}

} // namespace

int MejorImagen(const std::vector<TTamano>& t, TTamano Deseado)
{
    int Mejor = -1;
    bool MejorCubre = false;
    for (int i = 0; i < int(t.size()); ++i) {
        if (!t[i].Valido())
            continue;
        const bool Cubre = t[i].Ancho >= Deseado.Ancho && t[i].Alto >= Deseado.Alto;
        const bool Mejora = Mejor < 0 || (Cubre != MejorCubre ? Cubre
                                          : Cubre ? Area(t[i]) < Area(t[Mejor])
                                                  : Area(t[i]) > Area(t[Mejor]));
        if (Mejora) {
            Mejor = i;
            MejorCubre = Cubre;
        }
    }
    return Mejor;
}

TTamano TamanoLogico(const std::vector<TTamano>& t)
{
    TTamano Logico;
    // Strictly smaller, so of equal areas the first stays; with nothing readable the result is 0 ×
    // 0.
    for (const TTamano& Una : t)
        if (Una.Valido() && (!Logico.Valido() || Area(Una) < Area(Logico)))
            Logico = Una;
    return Logico;
}

TTamano TamanoEnLaCaja(TTamano Dibujo, TTamano Caja, bool Estirada)
{
    if (!Estirada || !Dibujo.Valido())
        return Dibujo;
    // The tighter side sets the scale: 48 × 32 in a 100 × 100 box becomes 100 × 67.
    const double s = std::min(double(Caja.Ancho) / Dibujo.Ancho, double(Caja.Alto) / Dibujo.Alto);
    return {int(Dibujo.Ancho * s + 0.5), int(Dibujo.Alto * s + 0.5)};
}
