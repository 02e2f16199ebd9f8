// Colours and fonts as GDI takes them, and the calls for dense screens that
// older systems lack.
#include "Nativo.h"

COLORREF ColorGdi(TColor Color)
{
    switch (Color) {
    case clWindowText:
        return GetSysColor(COLOR_WINDOWTEXT);
    case clMenuText:
        return GetSysColor(COLOR_MENUTEXT);
    default:
        return RGB((Color >> 16) & 0xFF, (Color >> 8) & 0xFF, Color & 0xFF);
    }
}

TFuenteGdi FuenteGdi(const TFont& Font, int Dpi)
{
    // A negative height asks for the character height in pixels.
    return TFuenteGdi(CreateFontW(-EnPixeles(Font.Height, Dpi), 0, 0, 0, Font.Bold ? FW_BOLD : FW_NORMAL, Font.Italic, FALSE, FALSE,
                                  DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                  DEFAULT_PITCH | FF_SWISS, Utf16(Font.Name).c_str()));
}

// ---- Dense screens: what older systems lack is looked up as the program runs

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
