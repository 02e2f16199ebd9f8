// The entry field's text, the same for every toolkit: the backend only
// hands the text to its field.
#include "Controles.h"
#include "Interno.h"
#include "Nativo.h"

std::string CortadoALaEntrada(const std::string& Text)
{
    // A UTF-8 lead byte starts a character: four bytes make a character
    // beyond the first plane, two UTF-16 units.
    std::size_t Unidades = 0;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const auto b = static_cast<unsigned char>(Text[i]);
        if ((b & 0xC0) == 0x80)
            continue;
        Unidades += b >= 0xF0 ? 2 : 1;
        if (Unidades > std::size_t(LongitudMaximaEntrada))
            return Text.substr(0, i);
    }
    return Text;
}

void TEdit::SetText(const std::string& Value) { Control->PonTexto(CortadoALaEntrada(Value)); }

std::size_t UnidadesQueCaben(const char16_t* Texto, std::size_t Unidades, std::size_t Cabe)
{
    if (Unidades <= Cabe)
        return Unidades;
    // A high surrogate begins a character of two units.
    if (Cabe > 0 && Texto[Cabe - 1] >= 0xD800 && Texto[Cabe - 1] <= 0xDBFF)
        return Cabe - 1;
    return Cabe;
}
