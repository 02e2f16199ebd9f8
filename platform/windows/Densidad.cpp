// The window on screens of each density: the program's awareness of them,
// the window's size from the design, and its move to a screen of another.
#include "Formas.h"

#include "Interno.h"
#include "Nativo.h"
#include "Ventana.h"

#include <utility>

// Gives the window its client area as designed, at its density, from the
// frame the system gives that density; then, should the frame it draws be
// another (the system's density, on a system that does not tell a window
// its own), by what the client area came out short or long.
void PonTamano(const TVentanaNativa& v, const POINT* Esquina)
{
    const int Ancho = EnPixeles(v.AnchoCliente, v.Dpi), Alto = EnPixeles(v.AltoCliente, v.Dpi);
    RECT r{0, 0, Ancho, Alto};
    AjustaAlMarco(r, EstiloForma, WS_EX_CONTROLPARENT, v.Dpi);
    const UINT Como = SWP_NOZORDER | SWP_NOACTIVATE | (Esquina ? 0 : SWP_NOMOVE);
    const int x = Esquina ? Esquina->x : 0, y = Esquina ? Esquina->y : 0;
    SetWindowPos(v.Hwnd, nullptr, x, y, r.right - r.left, r.bottom - r.top, Como);
    RECT c{};
    GetClientRect(v.Hwnd, &c);
    if (c.right != Ancho || c.bottom != Alto)
        SetWindowPos(v.Hwnd, nullptr, 0, 0, r.right - r.left + Ancho - c.right, r.bottom - r.top + Alto - c.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The rectangle a WM_DPICHANGED suggests, when it is one: memory of the
// program's that can be read, holding a box of some size on one of the
// screens. Null otherwise.
const RECT* RectanguloSugerido(LPARAM l)
{
    const auto* r = reinterpret_cast<const RECT*>(l);
    MEMORY_BASIC_INFORMATION m{};
    if (!r || !VirtualQuery(r, &m, sizeof m) || m.State != MEM_COMMIT ||
        (m.Protect & (PAGE_GUARD | PAGE_NOACCESS | PAGE_EXECUTE)) ||
        reinterpret_cast<const char*>(r + 1) > static_cast<const char*>(m.BaseAddress) + m.RegionSize)
        return nullptr;
    if (r->right <= r->left || r->bottom <= r->top || !MonitorFromRect(r, MONITOR_DEFAULTTONULL))
        return nullptr;
    return r;
}

// The window is now on a screen of Dpi dots per inch: fonts, places and
// sizes again, from the design, the window where the system suggests
// (where it stands, without a suggestion), and the labels' measures and
// each picture from its icon's image for that density.
void CambiaDpi(TForm& Forma, int Dpi, const RECT* Sugerido)
{
    TVentanaNativa& v = Forma.Nativa();
    if (Dpi == v.Dpi)
        return;
    v.Dpi = Dpi;
    // The controls leave the old font before it goes.
    TFuenteGdi Nueva = FuenteGdi(v.Letra, Dpi);
    for (int i = 0; i < Forma.ControlCount(); ++i)
        Forma.Controls(i)->Nativo().CambiaDpi(Nueva.get());
    v.Fuente = std::move(Nueva);
    if (Sugerido) {
        const POINT Esquina{Sugerido->left, Sugerido->top};
        PonTamano(v, &Esquina);
    } else {
        PonTamano(v, nullptr);
    }
    OtraDensidad(Forma);
    InvalidateRect(v.Hwnd, nullptr, FALSE);
}

// ---- What older systems lack is looked up as the program runs

namespace {

template <class F>
F DeUser32(const char* Nombre)
{
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), Nombre)));
}

} // namespace

void DeclaraConscienteDeLaDensidad()
{
    // Windows 10 1703 and later: per monitor, version 2; 1607: version 1.
    using TPorContexto = BOOL(WINAPI*)(HANDLE);
    if (const auto f = DeUser32<TPorContexto>("SetProcessDpiAwarenessContext"))
        if (f(reinterpret_cast<HANDLE>(-4)) || f(reinterpret_cast<HANDLE>(-3)))
            return;
    // Vista to Windows 8: the system's density.
    using TDelSistema = BOOL(WINAPI*)();
    if (const auto f = DeUser32<TDelSistema>("SetProcessDPIAware"))
        f();
}

int DpiDeLaVentana(HWND Ventana)
{
    using TDpiDe = UINT(WINAPI*)(HWND);
    static const auto f = DeUser32<TDpiDe>("GetDpiForWindow");
    if (f)
        if (const UINT d = f(Ventana))
            return int(d);
    const TDcPantalla Dc;
    const int d = GetDeviceCaps(Dc.get(), LOGPIXELSY);
    return d > 0 ? d : DpiDelDiseno;
}

void AjustaAlMarco(RECT& r, DWORD Estilo, DWORD EstiloEx, int Dpi)
{
    using TAjusta = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto f = DeUser32<TAjusta>("AdjustWindowRectExForDpi");
    if (!f || !f(&r, Estilo, FALSE, EstiloEx, UINT(Dpi)))
        AdjustWindowRectEx(&r, Estilo, FALSE, EstiloEx);
}
