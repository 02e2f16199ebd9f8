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
