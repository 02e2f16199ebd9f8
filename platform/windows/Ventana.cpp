// The forms' window: its class, its procedure, the program's message loop
// and the painting of its own area.
#include "Formas.h"

#include "Interno.h"
#include "Nativo.h"
#include "Ventana.h"

const wchar_t* const ClaseForma = L"ConversorForma";

namespace {

LRESULT CALLBACK ProcedimientoForma(HWND h, UINT m, WPARAM w, LPARAM l)
{
    if (m == WM_NCCREATE) {
        const auto* c = reinterpret_cast<const CREATESTRUCTW*>(l);
        SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(c->lpCreateParams));
    }
    TForm* Forma = FormaDe(h);
    if (!Forma)
        return DefDlgProcW(h, m, w, l);
    TVentanaNativa& v = Forma->Nativa();
    switch (m) {
    case WM_ERASEBKGND:
        return 1;  // WM_PAINT paints the whole area
    case WM_DPICHANGED:
        // Any program may post this message, with any numbers: the density
        // is kept to what the layout takes, and a rectangle that is not one
        // of the system's is left aside.
        CambiaDpi(*Forma, DpiAdmitido(HIWORD(w)), RectanguloSugerido(l));
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC Dc = BeginPaint(h, &ps);
        RECT c;
        GetClientRect(h, &c);
        if (c.right > 0 && c.bottom > 0) {
            const TDcMemoria Memoria(CreateCompatibleDC(Dc));
            const TMapaGdi Mapa(CreateCompatibleBitmap(Dc, c.right, c.bottom));
            TSeleccion s(Memoria.get(), Mapa.get());
            v.Pinta(Memoria.get());
            BitBlt(Dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
                   ps.rcPaint.bottom - ps.rcPaint.top, Memoria.get(), ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
        }
        EndPaint(h, &ps);
        return 0;
    }
    case WM_COMMAND: {
        const auto Hijo = reinterpret_cast<HWND>(l);
        if (!Hijo || GetParent(Hijo) != h)
            return 0;
        auto* Boton = dynamic_cast<TButton*>(reinterpret_cast<TControl*>(GetWindowLongPtrW(Hijo, GWLP_USERDATA)));
        if (!Boton)
            return 0;
        // A second click soon after the first comes as a double click: it
        // is a click all the same.
        const bool Clic = HIWORD(w) == BN_CLICKED || HIWORD(w) == BN_DOUBLECLICKED;
        if (Clic)
            AtiendeClicDe(*Boton);
        else if (HIWORD(w) == BN_SETFOCUS)
            // However the button got the focus, the dialog manager now
            // treats it as the one Enter clicks.
            SendMessageW(h, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Hijo), TRUE);
        return 0;
    }
    case DM_GETDEFID:
        return 0;  // no default button
    case FocoAtendido:
        v.RecienEnfocado = nullptr;
        return 0;
    case DescripcionesCambiadas:
        AvisaDescripcionesPendientes();
        return 0;
    case WM_GETOBJECT:
        if (const LRESULT r = RespondeAlLector(h, w, l, v.Lector, true))
            return r;
        break;
    case WM_CLOSE:
        DestroyWindow(h);
        return 0;
    case WM_DESTROY:
        if (v.Principal)
            PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        v.Hwnd = nullptr;
        SetWindowLongPtrW(h, GWLP_USERDATA, 0);
        break;
    }
    // The dialog manager's own handling gives the keyboard behaviour of a
    // dialog: focus kept across activation, Tab order, Enter on buttons.
    return DefDlgProcW(h, m, w, l);
}

// The program's icon, resource 1 of its file (platform/windows/conversor.rc.in).
constexpr WORD IconoDelPrograma = 1;

} // namespace

void RegistraClase()
{
    static const DWORD Fallo = [] {
        // Before the first window: a window keeps the awareness it was made with.
        DeclaraConscienteDeLaDensidad();
        WNDCLASSEXW c{};
        c.cbSize = sizeof c;
        c.lpfnWndProc = ProcedimientoForma;
        c.cbWndExtra = DLGWINDOWEXTRA;
        c.hInstance = GetModuleHandleW(nullptr);
        c.hIcon = LoadIconW(c.hInstance, MAKEINTRESOURCEW(IconoDelPrograma));
        if (!c.hIcon)
            c.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
        c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        c.lpszClassName = ClaseForma;
        return RegisterClassExW(&c) ? DWORD(0) : GetLastError();
    }();
    if (Fallo)
        throw Exception("No se puede crear la ventana: " + TextoDelSistema(Fallo));
}

// ---- TVentanaNativa

void TVentanaNativa::Pinta(HDC Dc) const
{
    RECT c;
    GetClientRect(Hwnd, &c);
    FillRect(Dc, &c, Fondo.get());
    if (const TForm* f = FormaDe(Hwnd)) {
        TLienzoGdi Lienzo(Dc, Dpi);
        PintaPartes(*f, Lienzo);
    }
}

TVentanaNativa* VentanaNativaDe(HWND Ventana)
{
    wchar_t Clase[32] = {};
    if (!Ventana || !GetClassNameW(Ventana, Clase, 32) || std::wstring(Clase) != ClaseForma)
        return nullptr;
    TForm* Forma = FormaDe(Ventana);
    return Forma ? &Forma->Nativa() : nullptr;
}

void ProcesaMensaje(MSG& Mensaje)
{
    HWND Raiz = Mensaje.hwnd ? GetAncestor(Mensaje.hwnd, GA_ROOT) : nullptr;
    wchar_t Clase[32] = {};
    if (Raiz && GetClassNameW(Raiz, Clase, 32) && std::wstring(Clase) == ClaseForma && IsDialogMessageW(Raiz, &Mensaje))
        return;
    TranslateMessage(&Mensaje);
    DispatchMessageW(&Mensaje);
}

// The box's own loop has dispatched what came meanwhile, and the window
// dropped it.
void TApplication::Toolkit::DescartaEntradaPendiente() {}

// ---- The application's toolkit

void TApplication::Toolkit::Abre(TApplication&) { RegistraClase(); }

void TApplication::Toolkit::HazPrincipal(TForm& Principal) { Principal.Nativa().Principal = true; }

void TApplication::Toolkit::Bucle()
{
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0)
        ProcesaMensaje(m);
}
