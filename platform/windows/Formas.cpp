/*
 * Drives the form's system window from creation to destruction, turning sizes, places, fonts and
 * colours given in the design's units into device pixels and GDI objects. Abre must come first,
 * since it sets the handle and the density that the placing, sizing and font methods rely on.
 * Design values are kept beside what is made from them, so a move to another density starts again
 * from the design.
 */
#include "Formas.h"

#include "Interno.h"
#include "Nativo.h"
#include "Ventana.h"

#include <algorithm>
#include <utility>

// ---- TForm

void TVentanaNativa::Abre(TForm& Forma)
{
    RegistraClase();
    // The form travels as the creation parameter, which the window procedure receives in
    // CREATESTRUCT while this call is still running.
    Hwnd = CreateWindowExW(WS_EX_CONTROLPARENT, ClaseForma, L"", EstiloForma, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), &Forma);
    if (!Hwnd)
        throw Exception("No se puede crear la ventana: " + TextoDelSistema(GetLastError()));
    Dpi = DpiAdmitido(DpiDeLaVentana(Hwnd));
}

// The system's controls go with the window.
void TVentanaNativa::Cierra()
{
    if (Hwnd) {
        // DestroyWindow sends messages before it returns; with the user data zeroed, they find no
        // form pointer there.
        SetWindowLongPtrW(Hwnd, GWLP_USERDATA, 0);
        DestroyWindow(Hwnd);
    }
}

// The form paints what is not a window of its own, in this order.
void TVentanaNativa::Adopta(TNativo& Control)
{
    if (!Control.Hwnd)
        Pintados.push_back(&Control);
}

std::string TVentanaNativa::LeeTitulo() const
{
    // One place more for the closing null, which the resize to the copied length then drops; an
    // empty title gives an empty string.
    std::wstring t(std::size_t(GetWindowTextLengthW(Hwnd)) + 1, L'\0');
    t.resize(std::size_t(GetWindowTextW(Hwnd, t.data(), int(t.size()))));
    return Utf8(t);
}

void TVentanaNativa::PonTitulo(const std::string& Value) { SetWindowTextW(Hwnd, Utf16(Value).c_str()); }

void TVentanaNativa::PonLugar(int Left, int Top)
{
    SetWindowPos(Hwnd, nullptr, EnPixeles(Left, Dpi), EnPixeles(Top, Dpi), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TVentanaNativa::PonAreaCliente(int Width, int Height)
{
    AnchoCliente = Width;
    AltoCliente = Height;
    PonTamano(*this, nullptr);
}

void TVentanaNativa::PonColor(TColor Value)
{
    Color = Value;
    Fondo.reset(CreateSolidBrush(ColorGdi(Value)));
    if (Hwnd)
        InvalidateRect(Hwnd, nullptr, FALSE);
}

void TVentanaNativa::PonLetra(const TFont& Value, const TForm& Forma)
{
    Letra = Value;
    Fuente = FuenteGdi(Value, Dpi);
    // Painted controls have no window to tell.
    for (int i = 0; i < Forma.ControlCount(); ++i)
        if (const HWND h = Forma.Controls(i)->Nativo().Hwnd)
            SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(Fuente.get()), TRUE);
}

void TVentanaNativa::PonOrdenTab(const std::vector<TControl*>& Order)
{
    // The dialog manager walks the controls in their stacking order.
    HWND Anterior = HWND_TOP;
    for (TControl* c : Order) {
        // Each goes just below the one before. Order must hold only controls with their own
        // window: a null handle equals HWND_TOP and would send the next control to the top.
        SetWindowPos(c->Nativo().Hwnd, Anterior, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        Anterior = c->Nativo().Hwnd;
    }
}

void TVentanaNativa::Muestra(TControl* PrimerFoco)
{
    ShowWindow(Hwnd, SW_SHOW);
    if (PrimerFoco)
        SendMessageW(Hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(PrimerFoco->Nativo().Hwnd), TRUE);
    // Paints at once, without waiting for the message loop.
    UpdateWindow(Hwnd);
}

