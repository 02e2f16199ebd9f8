// The real boxes: a dialog of the page's, modal, drawn over the window.
#include "Interno.h"
#include "Nativo.h"
#include "Puente.h"

void TApplication::Toolkit::MuestraEnPantalla(const TCuadro& Cuadro)
{
    // What the handler showed so far is on the window behind the box.
    PintaLoPendiente();
    cv_muestra_cuadro(Cuadro.Tipo == TTipoCuadro::Error, Cuadro.Titulo.c_str(), Cuadro.Texto.c_str());
}

std::function<void()> TApplication::Toolkit::RecuerdaFoco()
{
    const int Foco = cv_enfocado();
    // A control gone, or disabled meanwhile, leaves the focus to the page.
    return [Foco] {
        if (Foco && ControlDelElemento(Foco) && cv_habilitado(Foco))
            cv_enfoca(Foco);
    };
}
