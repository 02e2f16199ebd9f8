// The real boxes: the system's own message box.
#include "Interno.h"
#include "Nativo.h"

void MuestraEnPantalla(const TCuadro& Cuadro)
{
    // Task-modal, so that the program's windows wait for it as they do for
    // the boxes on Linux.
    const UINT Tipo = MB_OK | MB_TASKMODAL | (Cuadro.Tipo == TTipoCuadro::Error ? MB_ICONERROR : 0);
    MessageBoxW(nullptr, Utf16(Cuadro.Texto).c_str(), Utf16(Cuadro.Titulo).c_str(), Tipo);
}

std::function<void()> RecuerdaFoco()
{
    HWND Activa = GetActiveWindow();
    HWND Foco = GetFocus();
    return [Activa, Foco] {
        if (!Activa || !IsWindow(Activa))
            return;
        SetForegroundWindow(Activa);
        SetActiveWindow(Activa);
        // A button that gets the focus tells the form, which makes it the
        // one Enter clicks.
        if (Foco && IsWindow(Foco) && IsWindowEnabled(Foco) && GetAncestor(Foco, GA_ROOT) == Activa)
            SetFocus(Foco);
    };
}
