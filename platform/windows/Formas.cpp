#include "Formas.h"

#include "Interno.h"
#include "Nativo.h"
#include "Ventana.h"

#include <algorithm>
#include <utility>

// ---- TForm

TForm::TForm() : Ventana(std::make_unique<TVentanaNativa>())
{
    RegistraClase();
    SetColor(clWhite);
    SetFont(TFont{});
    Ventana->Hwnd = CreateWindowExW(WS_EX_CONTROLPARENT, ClaseForma, L"", EstiloForma, CW_USEDEFAULT, CW_USEDEFAULT,
                                    CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!Ventana->Hwnd)
        throw Exception("No se puede crear la ventana: " + TextoDelSistema(GetLastError()));
    Ventana->Dpi = DpiAdmitido(DpiDeLaVentana(Ventana->Hwnd));
    Ventana->Fuente = FuenteGdi(Ventana->Letra, Ventana->Dpi);
}

TForm::~TForm()
{
    if (Ventana->Hwnd) {
        SetWindowLongPtrW(Ventana->Hwnd, GWLP_USERDATA, 0);
        DestroyWindow(Ventana->Hwnd);
    }
    Controles.clear();
}

void TForm::Adopt(TControl* Control)
{
    // The form paints what is not a window of its own, in this order.
    if (!Control->Nativo().Hwnd)
        Ventana->Pintados.push_back(&Control->Nativo());
    Controles.emplace_back(Control);
}

std::string TForm::Caption() const
{
    std::wstring t(std::size_t(GetWindowTextLengthW(Ventana->Hwnd)) + 1, L'\0');
    t.resize(std::size_t(GetWindowTextW(Ventana->Hwnd, t.data(), int(t.size()))));
    return Utf8(t);
}

void TForm::SetCaption(const std::string& Value) { SetWindowTextW(Ventana->Hwnd, Utf16(Value).c_str()); }

void TForm::SetPosition(int Left, int Top)
{
    SetWindowPos(Ventana->Hwnd, nullptr, EnPixeles(Left, Ventana->Dpi), EnPixeles(Top, Ventana->Dpi), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetClientSize(int Width, int Height)
{
    Ventana->AnchoCliente = Width;
    Ventana->AltoCliente = Height;
    PonTamano(*Ventana, nullptr);
}

void TForm::SetColor(TColor Value)
{
    Ventana->Color = Value;
    Ventana->Fondo.reset(CreateSolidBrush(ColorGdi(Value)));
    if (Ventana->Hwnd)
        InvalidateRect(Ventana->Hwnd, nullptr, FALSE);
}

void TForm::SetFont(const TFont& Value)
{
    Ventana->Letra = Value;
    Ventana->Fuente = FuenteGdi(Value, Ventana->Dpi);
    for (const auto& c : Controles)
        if (c->Nativo().Hwnd)
            SendMessageW(c->Nativo().Hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(Ventana->Fuente.get()), TRUE);
}

void TForm::SetTabOrder(const std::vector<TControl*>& Order)
{
    // The dialog manager walks the controls in their stacking order.
    OrdenTab = Order;
    HWND Anterior = HWND_TOP;
    for (TControl* c : Order) {
        SetWindowPos(c->Nativo().Hwnd, Anterior, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        Anterior = c->Nativo().Hwnd;
    }
}

void TVentanaNativa::Muestra(TControl* PrimerFoco)
{
    ShowWindow(Hwnd, SW_SHOW);
    if (PrimerFoco)
        SendMessageW(Hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(PrimerFoco->Nativo().Hwnd), TRUE);
    UpdateWindow(Hwnd);
}

