// The real boxes: the system's own message box.
#include "Interno.h"
#include "Nativo.h"

void MuestraEnPantalla(const TCuadro& Cuadro)
{
    // No owner window; task-modal, so that the program's windows wait for it
    // as they do for the boxes on Linux.
    const UINT Tipo = MB_OK | MB_TASKMODAL | (Cuadro.Tipo == TTipoCuadro::Error ? MB_ICONERROR : 0);
    MessageBoxW(nullptr, Ancho(Cuadro.Texto).c_str(), Ancho(Cuadro.Titulo).c_str(), Tipo);
}
