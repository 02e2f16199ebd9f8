#include "Controles.h"

#include "Formas.h"
#include "Interno.h"
#include "Nativo.h"

#include <algorithm>

namespace {

// A system control, child of the form's window, in the window's font; placed
// as the control's constructor then places it.
std::unique_ptr<TNativo> Hijo(const TVentanaNativa& v, const wchar_t* Clase, DWORD Estilo, DWORD EstiloEx,
                              const std::string& Texto)
{
    auto n = std::make_unique<TNativo>(v.Hwnd);
    n->Hwnd = CreateWindowExW(EstiloEx, Clase, Utf16(Texto).c_str(),
                              WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | Estilo, 0, 0, 0, 0, v.Hwnd,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!n->Hwnd)
        throw Exception("No se puede crear la ventana: " + TextoDelSistema(GetLastError()));
    SendMessageW(n->Hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(v.Fuente.get()), FALSE);
    HazAccesible(n->Hwnd, &n->Lector);
    return n;
}

std::wstring TextoDe(HWND h)
{
    std::wstring t(std::size_t(GetWindowTextLengthW(h)) + 1, L'\0');
    t.resize(std::size_t(GetWindowTextW(h, t.data(), int(t.size()))));
    return t;
}

} // namespace

// ---- TNativo

HFONT TNativo::Fuente() const
{
    return Hwnd ? reinterpret_cast<HFONT>(SendMessageW(Hwnd, WM_GETFONT, 0, 0)) : nullptr;
}

void TNativo::Invalida() const
{
    if (Hwnd)
        return;
    const TCajaEnPixeles p = EnPantalla();
    RECT r{p.Left, p.Top, p.Left + std::max(p.Width, 0), p.Top + std::max(p.Height, 0)};
    InvalidateRect(Padre, &r, FALSE);
}

int TNativo::Dpi() const
{
    const TVentanaNativa* v = VentanaNativaDe(Padre);
    return v ? v->Dpi : DpiDelDiseno;
}

namespace {

void ColocaVentana(const TNativo& n)
{
    const TCajaEnPixeles p = n.EnPantalla();
    SetWindowPos(n.Hwnd, nullptr, p.Left, p.Top, p.Width, p.Height, SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

void TNativo::CambiaDpi(HFONT FuenteDeLaForma)
{
    if (!Hwnd)
        return;
    ColocaVentana(*this);
    SendMessageW(Hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FuenteDeLaForma), TRUE);
}

void TNativo::EsDe(TControl& Control, const std::string&)
{
    if (Hwnd)
        SetWindowLongPtrW(Hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&Control));
}

void TNativo::Coloca(const TBounds& B)
{
    Invalida();
    Caja = B;
    if (Hwnd)
        ColocaVentana(*this);
    Invalida();
}

void TNativo::Muestra(bool Si)
{
    Visible = Si;
    if (Hwnd)
        ShowWindow(Hwnd, Si ? SW_SHOWNA : SW_HIDE);
    Invalida();
}

// A system control's own text; a painted label's is drawn from the label.
std::string TNativo::Texto() const
{
    if (!Hwnd)
        return {};
    const std::wstring t = TextoDe(Hwnd);
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    return TextoDeUtf16(reinterpret_cast<const char16_t*>(t.data()), t.size());
}

void TNativo::PonTexto(const std::string& Value)
{
    if (Hwnd)
        SetWindowTextW(Hwnd, Utf16(Value).c_str());
    if (NombradoPorSuTexto)
        AvisaAlLector(Hwnd, EVENT_OBJECT_NAMECHANGE);
    Invalida();
}

// What a screen reader reads of a system control: the program's name for
// it (or the system's own, its caption) and its description (Accesible.h).
void TNativo::PonNombreAccesible(const std::string& Value)
{
    Lector.Nombre = Utf16(Value);
    AvisaAlLector(Hwnd, EVENT_OBJECT_NAMECHANGE);
}
void TNativo::PonDescripcionAccesible(const std::string& Value)
{
    Lector.Descripcion = Utf16(Value);
    AvisaAlLector(Hwnd, EVENT_OBJECT_DESCRIPTIONCHANGE);
}

// Disabling the focused button, the system itself leaves the window with no
// focused control.
void TNativo::Habilita(bool Si) { EnableWindow(Hwnd, Si); }

// Through the dialog manager, so that Enter then clicks this button.
void TNativo::Enfoca()
{
    SendMessageW(Padre, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Hwnd), TRUE);
    if (GetFocus() == Hwnd)
        EnfocadoPorElPrograma(Padre, Hwnd);
}

// A painted label is read by its own name.
void TNativo::Nombra(TNativo&) {}

// As the font measures it on the form's screen, in the design's pixels
// that hold it.
TTamanoDeTexto TNativo::MideTexto(const TFont& Letra, const std::string& Texto) const
{
    const TFuenteGdi Fuente = FuenteGdi(Letra, Dpi());
    const TDcPantalla Dc;
    TSeleccion f(Dc.get(), Fuente.get());
    const std::wstring t = Utf16(Texto);
    SIZE s{};
    GetTextExtentPoint32W(Dc.get(), t.c_str(), int(t.size()), &s);
    TEXTMETRICW m{};
    GetTextMetricsW(Dc.get(), &m);
    return {EnDiseno(s.cx, Dpi()), EnDiseno(m.tmHeight, Dpi())};
}

// The density of the form's screen, which the picture load chooses the image by.
double TNativo::Densidad() const { return EscalaDeDpi(Dpi()); }
void TNativo::Repinta() { Invalida(); }

// ---- Each kind, made in the form's window

std::unique_ptr<TNativo> TVentanaNativa::NuevoBoton(TButton&, const std::string& Caption)
{
    auto n = Hijo(*this, L"BUTTON", BS_PUSHBUTTON | BS_NOTIFY, 0, Caption);
    n->NombradoPorSuTexto = true;
    return n;
}

std::unique_ptr<TNativo> TVentanaNativa::NuevaEntrada()
{
    auto n = Hijo(*this, L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, "");
    // Typing and pasting stop at the bound; the system cuts a paste to the room left.
    SendMessageW(n->Hwnd, EM_SETLIMITTEXT, LongitudMaximaEntrada, 0);
    return n;
}

std::unique_ptr<TNativo> TVentanaNativa::NuevaEtiqueta(const TLabel&, const TLabel::TAjustes&)
{
    auto e = std::make_unique<TNativo>(Hwnd);
    e->Lector.EsTexto = true;
    return e;
}

std::unique_ptr<TNativo> TVentanaNativa::NuevaImagen(const TImage&) { return std::make_unique<TNativo>(Hwnd); }
std::unique_ptr<TNativo> TVentanaNativa::NuevaFigura(const TShape&) { return std::make_unique<TNativo>(Hwnd); }
