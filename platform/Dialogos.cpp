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
    else {
        // A box with no owner leaves, when it closes, no window active: the
        // one it interrupted gets back the keyboard, where it was.
        const std::function<void()> DevuelveFoco = RecuerdaFoco();
        MuestraEnPantalla({Cuadro.Tipo, Cuadro.Titulo, TextoPartido(Cuadro.Texto)});
        DevuelveFoco();
    }
}

int MessageBoxA(const std::string& Text, const std::string& Caption)
{
    MuestraCuadro({TTipoCuadro::Mensaje, Caption, Text});
    return IDOK;
}
