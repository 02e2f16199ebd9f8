#include "Dialogos.h"

#include "Interno.h"

#include <utility>

namespace {

TPresentador& Presentador()
{
    static TPresentador p;
    return p;
}

} // namespace

TPresentador EstablecePresentador(TPresentador Nuevo)
{
    return std::exchange(Presentador(), std::move(Nuevo));
}

std::string TextoDeCuadro(const std::string& Texto)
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

void MuestraCuadro(TCuadro Cuadro)
{
    Cuadro.Texto = TextoDeCuadro(Cuadro.Texto);
    if (Presentador())
        Presentador()(Cuadro);
    else
        MuestraEnPantalla(Cuadro);
}

int MessageBoxA(const std::string& Text, const std::string& Caption)
{
    MuestraCuadro({TTipoCuadro::Mensaje, Caption, Text});
    return IDOK;
}
