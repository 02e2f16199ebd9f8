#include "Dialogos.h"

#include "Interno.h"
#include "costuras/Aplicacion.h"

#include <utility>

namespace {

TPresentador& Presentador()
{
    static TPresentador p;
    return p;
}

int Abiertos = 0;

} // namespace

bool HayCuadroAbierto() { return Abiertos > 0; }

TPresentador EstablecePresentador(TPresentador Nuevo)
{
    return std::exchange(Presentador(), std::move(Nuevo));
}

void MuestraCuadro(TCuadro Cuadro)
{
    Cuadro.Texto = TextoDeCuadro(Cuadro.Texto);
    // Until the last box closes, the window's input is dropped (AtiendeClicDe,
    // DescartaEntradaPendiente); a box that throws closes all the same.
    struct TAbierto {
        TAbierto() { ++Abiertos; }
        ~TAbierto()
        {
            if (--Abiertos == 0)
                KitDelPrograma().DescartaEntradaPendiente();
        }
    };
    if (Presentador()) {
        const TAbierto Abierto;
        Presentador()(Cuadro);
    } else {
        // A box with no owner leaves, when it closes, no window active: the
        // one it interrupted gets back the keyboard, where it was.
        const std::function<void()> DevuelveFoco = KitDelPrograma().RecuerdaFoco();
        {
            const TAbierto Abierto;
            KitDelPrograma().MuestraEnPantalla({Cuadro.Tipo, Cuadro.Titulo, TextoPartido(Cuadro.Texto)});
        }
        if (!HayCuadroAbierto())
            DevuelveFoco();
    }
}

int MessageBoxA(const std::string& Text, const std::string& Caption)
{
    MuestraCuadro({TTipoCuadro::Mensaje, Caption, Text});
    return mrOk;
}
