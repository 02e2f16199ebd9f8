// The text a box shows, the same whatever toolkit draws the box: plain C++.
#include "Dialogos.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The code point of the UTF-8 sequence at Texto[i] when it is one of the
// direction controls or paragraph separators, or a character no font draws
// (a NUL, a surrogate on its own: see TextoDeUtf16), else -1; Largo is its
// length.
long MostradoPorSuCodigo(const std::string& Texto, std::size_t i, std::size_t& Largo)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(Texto[i + k]); };
    const std::size_t Quedan = Texto.size() - i;
    const auto Sigue = [&](std::size_t k) { return k < Quedan && (b(k) & 0xC0) == 0x80; };
    char32_t c = 0;
    if (b(0) < 0x80) {
        Largo = 1;
        c = b(0);
    } else if ((b(0) & 0xE0) == 0xC0 && Sigue(1)) {
        Largo = 2;
        c = char32_t(b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    } else if ((b(0) & 0xF0) == 0xE0 && Sigue(1) && Sigue(2)) {
        Largo = 3;
        c = char32_t(b(0) & 0x0F) << 12 | char32_t(b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    } else {
        return -1;
    }
    const bool SinDibujo = c == 0 || (c >= 0xD800 && c < 0xE000);
    const bool Dirige = c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
                        (c >= 0x2066 && c <= 0x2069);
    const bool Parrafo = c == 0x0A || c == 0x0D || (c >= 0x1C && c <= 0x1E) || c == 0x85 || c == 0x2029;
    return Dirige || Parrafo || SinDibujo ? long(c) : -1;
}

std::string Recorta(const std::string& Texto)
{
    if (Texto.size() <= LongitudMaximaCuadro)
        return Texto;
    // Cut on character boundaries: never inside a UTF-8 sequence.
    const auto Continuacion = [&](std::size_t i) { return (static_cast<unsigned char>(Texto[i]) & 0xC0) == 0x80; };
    std::size_t Inicio = LongitudMaximaCuadro * 3 / 4;
    while (Inicio > 0 && Continuacion(Inicio))
        --Inicio;
    std::size_t Final = Texto.size() - LongitudMaximaCuadro / 4;
    while (Final < Texto.size() && Continuacion(Final))
        ++Final;
    return Texto.substr(0, Inicio) + "…" + Texto.substr(Final);
}

} // namespace

std::string TextoDeCuadro(const std::string& Texto)
{
    const std::string Corto = Recorta(Texto);
    std::string Visible;
    Visible.reserve(Corto.size());
    for (std::size_t i = 0; i < Corto.size();) {
        std::size_t Largo = 1;
        if (const long c = MostradoPorSuCodigo(Corto, i, Largo); c >= 0) {
            char Codigo[16];
            std::snprintf(Codigo, sizeof Codigo, "<U+%04X>", unsigned(c));
            Visible += Codigo;
        } else {
            Visible.append(Corto, i, Largo);
        }
        i += Largo;
    }
    return Visible;
}

namespace {

// Code points a line must not start with: they join the one before (marks,
// joiners, variation selectors).
bool SeUneAlAnterior(char32_t c)
{
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0x200D;
}

// The code point of the UTF-8 sequence starting at s[i] and its length (a
// stray byte counts as a character of its own).
char32_t Caracter(const std::string& s, std::size_t i, std::size_t& Largo)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char c = b(0);
    Largo = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (i + Largo > s.size())
        Largo = 1;
    for (std::size_t k = 1; k < Largo; ++k)
        if ((b(k) & 0xC0) != 0x80)
            Largo = 1;
    if (Largo == 1)
        return c;
    char32_t r = c & (0x7F >> Largo);
    for (std::size_t k = 1; k < Largo; ++k)
        r = r << 6 | (b(k) & 0x3F);
    return r;
}

} // namespace

std::string TextoPartido(const std::string& Texto)
{
    struct TCaracter {
        std::size_t Desde, Largo;
        char32_t c;
    };
    std::vector<TCaracter> Cs;
    for (std::size_t i = 0; i < Texto.size();) {
        std::size_t Largo;
        const char32_t c = Caracter(Texto, i, Largo);
        Cs.push_back({i, Largo, c});
        i += Largo;
    }
    std::string r;
    r.reserve(Texto.size() + Texto.size() / LineaDeCuadro + 1);
    const auto Copia = [&](std::size_t Desde, std::size_t Hasta) {
        for (std::size_t k = Desde; k < Hasta; ++k)
            r.append(Texto, Cs[k].Desde, Cs[k].Largo);
    };
    for (std::size_t i = 0; i < Cs.size();) {
        if (Cs[i].c == ' ') {
            r += ' ';
            ++i;
            continue;
        }
        std::size_t Fin = i;
        while (Fin < Cs.size() && Cs[Fin].c != ' ')
            ++Fin;
        const std::size_t Linea = std::max(LineaDeCuadro, (Fin - i + 24) / 25);
        while (Fin - i > Linea) {
            std::size_t Corte = i + Linea;
            for (std::size_t k = i + Linea; k > i + Linea / 2; --k)
                if (Cs[k - 1].c == '/' || Cs[k - 1].c == '\\' || Cs[k - 1].c == '-') {
                    Corte = k;
                    break;
                }
            while (Corte > i + 1 && SeUneAlAnterior(Cs[Corte].c))
                --Corte;
            Copia(i, Corte);
            r += '\n';
            i = Corte;
        }
        Copia(i, Fin);
        i = Fin;
    }
    return r;
}
