// The real boxes: the system's own message box.
#include "Interno.h"
#include "Nativo.h"

void TApplication::Toolkit::MuestraEnPantalla(const TCuadro& Cuadro)
{
    // Task-modal, so that the program's windows wait for it as they do for
    // the boxes on Linux.
    const UINT Tipo = MB_OK | MB_TASKMODAL | (Cuadro.Tipo == TTipoCuadro::Error ? MB_ICONERROR : 0);
    AvisaDescripcionesPendientes();
    MessageBoxW(nullptr, Utf16(Cuadro.Texto).c_str(), Utf16(Cuadro.Titulo).c_str(), Tipo);
}

std::function<void()> TApplication::Toolkit::RecuerdaFoco()
{
    HWND Activa = GetActiveWindow();
    HWND Foco = GetFocus();
    return [Activa, Foco] {
        if (!Activa || !IsWindow(Activa))
            return;
        // A box enables, as it closes, only the windows it disabled: one
        // that found the window disabled (another box over it, another
        // program's EnableWindow) leaves it so. The last box closed, the
        // window takes input again whatever came before (the program
        // disables none of its windows).
        EnableWindow(Activa, TRUE);
        const bool ConFoco =
            Foco && IsWindow(Foco) && IsWindowEnabled(Foco) && GetAncestor(Foco, GA_ROOT) == Activa;
        // Under Wine the window system's own news of the box's closing may
        // come after the window is activated here, and take the activation
        // away again: it is given back until it stays, for a fifth of a
        // second at the most. Nothing is dispatched meanwhile.
        for (int Vueltas = 0, Estable = 0; Vueltas < 10 && Estable < 3; ++Vueltas) {
            if (GetActiveWindow() == Activa && (!ConFoco || GetFocus() == Foco)) {
                ++Estable;
            } else {
                Estable = 0;
                SetForegroundWindow(Activa);
                SetActiveWindow(Activa);
                // A button that gets the focus tells the form, which makes
                // it the one Enter clicks.
                if (ConFoco)
                    SetFocus(Foco);
            }
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
            MSG m;
            PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE);
        }
        // Wine tells the readers nothing of a focus the program gives.
        if (ConFoco && GetFocus() == Foco)
            AvisaAlLector(Foco, EVENT_OBJECT_FOCUS);
    };
}
