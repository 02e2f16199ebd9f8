// The real boxes: the system's own message box.
#include "Interno.h"
#include "Nativo.h"

#include <cwctype>

namespace {

// A run without blanks longer than a line (a pasted number) gets a break
// opportunity every so often, so that the box wraps it instead of growing
// past the screen's edge.
std::wstring ConCortes(const std::wstring& Texto)
{
    constexpr int RachaLarga = 40;
    std::wstring r;
    int Racha = 0;
    for (const wchar_t c : Texto) {
        if (Racha >= RachaLarga && !std::iswspace(c) && !IS_LOW_SURROGATE(c)) {
            r += L'\x200B';  // ZERO WIDTH SPACE
            Racha = 0;
        }
        r += c;
        Racha = std::iswspace(c) ? 0 : Racha + 1;
    }
    return r;
}

} // namespace

void MuestraEnPantalla(const TCuadro& Cuadro)
{
    // No owner window; task-modal, so that the program's windows wait for it
    // as they do for the boxes on Linux.
    const UINT Tipo = MB_OK | MB_TASKMODAL | (Cuadro.Tipo == TTipoCuadro::Error ? MB_ICONERROR : 0);
    AvisaDescripcionesPendientes();
    MessageBoxW(nullptr, ConCortes(Ancho(Cuadro.Texto)).c_str(), Ancho(Cuadro.Titulo).c_str(), Tipo);
}
