#include "Formas.h"

#include "Interno.h"
#include "Nativo.h"

#include <algorithm>
#include <utility>

namespace {

const wchar_t* const ClaseForma = L"ConversorForma";

// Posted when the program moves the focus or changes a description: handled
// once the event being handled is over.
constexpr UINT FocoAtendido = WM_APP + 1;
constexpr UINT DescripcionesCambiadas = WM_APP + 2;

// The windows whose description changed in the event being handled.
std::vector<HWND> Pendientes;

constexpr DWORD EstiloForma = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

TForm* FormaDe(HWND h) { return reinterpret_cast<TForm*>(GetWindowLongPtrW(h, GWLP_USERDATA)); }

void CambiaDpi(TForm& Forma, int Dpi, const RECT* Sugerido);
const RECT* RectanguloSugerido(LPARAM l);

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

// The program's icon, resource 1 of its file (window/conversor.rc.in).
constexpr WORD IconoDelPrograma = 1;

// Throws when the system refuses the class: no window could be made.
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

} // namespace

// ---- TVentanaNativa

void TVentanaNativa::Pinta(HDC Dc) const
{
    RECT c;
    GetClientRect(Hwnd, &c);
    FillRect(Dc, &c, Fondo.get());
    for (const TNativo* n : Pintados) {
        if (!n->Visible || n->Caja.Width <= 0 || n->Caja.Height <= 0)
            continue;
        const TCajaEnPixeles p = n->EnPantalla();
        // A control outside the area being painted has nothing to draw.
        const RECT Zona{p.Left, p.Top, p.Left + p.Width, p.Top + p.Height};
        if (!RectVisible(Dc, &Zona))
            continue;
        const int Guardado = SaveDC(Dc);
        SetViewportOrgEx(Dc, p.Left, p.Top, nullptr);
        IntersectClipRect(Dc, 0, 0, p.Width, p.Height);
        n->Pinta(Dc);
        RestoreDC(Dc, Guardado);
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
void DescartaEntradaPendiente() {}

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

namespace {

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

} // namespace

void TForm::SetClientSize(int Width, int Height)
{
    Ventana->AnchoCliente = Width;
    Ventana->AltoCliente = Height;
    PonTamano(*Ventana, nullptr);
}

namespace {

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
// (where it stands, without a suggestion), and each picture from its
// icon's image for that density.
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
    EligeImagenesDeNuevo(Forma);
    InvalidateRect(v.Hwnd, nullptr, FALSE);
}

} // namespace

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

// Screen readers on Windows hear the program through Microsoft Active
// Accessibility (Accesible.h): the buttons and the entry field with the
// program's names and descriptions, and what TForm::Anuncia tells; the
// painted labels, shapes and image boxes are children of the window's object.
const TCapacidades& Capacidades()
{
    static const TCapacidades c{true, true};
    return c;
}

const std::vector<const TNativo*>* PartesPintadas(HWND Forma)
{
    const TForm* f = FormaDe(Forma);
    return f ? &f->Nativa().Pintados : nullptr;
}

void EnfocadoPorElPrograma(HWND Forma, HWND Control)
{
    TForm* f = FormaDe(Forma);
    if (!f)
        return;
    AvisaAlLector(Control, EVENT_OBJECT_FOCUS);
    f->Nativa().RecienEnfocado = Control;
    PostMessageW(Forma, FocoAtendido, 0, 0);
}

void AvisaDescripcionesPendientes()
{
    std::vector<HWND> Ahora;
    Ahora.swap(Pendientes);
    for (HWND h : Ahora)
        if (IsWindow(h))
            AvisaAlLector(h, EVENT_OBJECT_DESCRIPTIONCHANGE);
}

// The focus is the system's: a control of the window's while it is active.
TControl* ControlConElFoco(const TForm& Forma)
{
    const HWND Foco = GetFocus();
    if (!Foco || !IsChild(Forma.Nativa().Hwnd, Foco) || !LeidoDe(Foco))
        return nullptr;
    for (int i = 0; i < Forma.ControlCount(); ++i)
        if (Forma.Controls(i)->Nativo().Hwnd == Foco)
            return Forma.Controls(i);
    return nullptr;
}

void DescribeAnunciante(TForm& Forma, TControl* Portador, const std::string& Texto)
{
    TVentanaNativa& v = Forma.Nativa();
    const HWND h = Portador ? Portador->Nativo().Hwnd : v.Hwnd;
    TLeidoPorLector* l = Portador ? LeidoDe(h) : &v.Lector;
    if (!l)
        return;
    l->Descripcion = Utf16(Texto);
    // A control the focus came to in this same event is read, name and
    // description, as the reader handles the focus, after this.
    if (h == v.RecienEnfocado)
        return;
    // A reader reads the description as it handles the event, after the
    // program is done with its own: one event per window at the end of the
    // command, or a text withdrawn and told again in the same command
    // (BORRA, or the same text told again) would be read twice.
    if (std::find(Pendientes.begin(), Pendientes.end(), h) == Pendientes.end()) {
        if (Pendientes.empty())
            PostMessageW(v.Hwnd, DescripcionesCambiadas, 0, 0);
        Pendientes.push_back(h);
    }
}

// MSAA readers speak the description as it changes.
void DiEnVivo(TForm&, const std::string&) {}

void TForm::Show()
{
    ShowWindow(Ventana->Hwnd, SW_SHOW);
    if (!Mostrada && !OrdenTab.empty() && IsWindowEnabled(OrdenTab.front()->Nativo().Hwnd))
        SendMessageW(Ventana->Hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(OrdenTab.front()->Nativo().Hwnd), TRUE);
    Mostrada = true;
    UpdateWindow(Ventana->Hwnd);
}

// ---- TApplication

struct TApplication::Toolkit {
};

const char* const SeparadoresDeRuta = "\\/";

std::string RutaDelPrograma()
{
    std::wstring Ruta(MAX_PATH, L'\0');
    DWORD n;
    while ((n = GetModuleFileNameW(nullptr, Ruta.data(), DWORD(Ruta.size()))) >= Ruta.size())
        Ruta.resize(Ruta.size() * 2);
    Ruta.resize(n);
    return Utf8(Ruta);
}

TApplication::TApplication() = default;
TApplication::~TApplication() = default;

void TApplication::Finalize()
{
    Formas.clear();
    Principal = nullptr;
}

void TApplication::Initialize()
{
    if (Kit)
        return;
    Kit = std::make_unique<Toolkit>();
    try {
        RegistraClase();
    } catch (const Exception& E) {
        NoArranca(E);
    }
    if (Title.empty())
        Title = TituloPorOmision();
}

void TApplication::Run()
{
    if (!Principal)
        return;
    Principal->Nativa().Principal = true;
    Principal->Show();
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0)
        ProcesaMensaje(m);
    Finalize();
}
