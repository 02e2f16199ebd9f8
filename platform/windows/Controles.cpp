#include "Controles.h"

#include "Formas.h"
#include "Interno.h"
#include "Nativo.h"

#include <algorithm>

namespace {

HWND VentanaDe(TForm* Owner) { return Owner->Nativa().Hwnd; }

// A system control, child of the form's window, in the window's font.
std::unique_ptr<TNativo> Hijo(TForm* Owner, const wchar_t* Clase, DWORD Estilo, DWORD EstiloEx, const std::string& Texto,
                              const TBounds& B)
{
    auto n = std::make_unique<TNativo>(VentanaDe(Owner));
    const TCajaEnPixeles p = EnPixeles(B.Left, B.Top, B.Width, B.Height, Owner->Nativa().Dpi);
    n->Hwnd = CreateWindowExW(EstiloEx, Clase, Utf16(Texto).c_str(),
                              WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | Estilo, p.Left, p.Top, p.Width,
                              p.Height, VentanaDe(Owner), nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!n->Hwnd)
        throw Exception("No se puede crear la ventana: " + TextoDelSistema(GetLastError()));
    SendMessageW(n->Hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(Owner->Nativa().Fuente.get()), FALSE);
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

// ---- TControl

TControl::TControl(std::unique_ptr<TNativo> N, const std::string& Name, const TBounds& B)
    : Control(std::move(N)), Nombre(Name)
{
    Control->Caja = B;
    if (Control->Hwnd)
        SetWindowLongPtrW(Control->Hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    Control->Invalida();
}

// The system's controls go with the form's window.
TControl::~TControl() = default;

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

// What a screen reader reads of a system control: the program's name for
// it (or the system's own, its caption) and its description (Accesible.h).
void TControl::PoneNombreAccesible(const std::string& Value)
{
    Control->Lector.Nombre = Utf16(Value);
    AvisaAlLector(Control->Hwnd, EVENT_OBJECT_NAMECHANGE);
}
void TControl::PoneDescripcionAccesible(const std::string& Value)
{
    Control->Lector.Descripcion = Utf16(Value);
    AvisaAlLector(Control->Hwnd, EVENT_OBJECT_DESCRIPTIONCHANGE);
}

// ---- TButton

TButton::TButton(TForm* Owner, const std::string& Name, const TBounds& B, const std::string& Caption)
    : TControl(Hijo(Owner, L"BUTTON", BS_PUSHBUTTON | BS_NOTIFY, 0, Caption, B), Name, B)
{
    EntregaA(Owner);
}

std::string TButton::Caption() const { return Utf8(TextoDe(Control->Hwnd)); }
void TButton::PoneCaption(const std::string& Value)
{
    SetWindowTextW(Control->Hwnd, Utf16(Value).c_str());
    AvisaAlLector(Control->Hwnd, EVENT_OBJECT_NAMECHANGE);
}
bool TButton::Enabled() const { return IsWindowEnabled(Control->Hwnd); }

// Disabling the focused button, the system itself leaves the window with no
// focused control.
void TButton::SetEnabled(bool Value) { EnableWindow(Control->Hwnd, Value); }

// Through the dialog manager, so that Enter then clicks this button.
void TButton::SetFocus()
{
    SendMessageW(Control->Padre, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control->Hwnd), TRUE);
    if (GetFocus() == Control->Hwnd)
        EnfocadoPorElPrograma(Control->Padre, Control->Hwnd);
}

// ---- TEdit

TEdit::TEdit(TForm* Owner, const std::string& Name, const TBounds& B)
    : TControl(Hijo(Owner, L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, "", B), Name, B)
{
    // Typing and pasting stop at the bound; the system cuts a paste to the room left.
    SendMessageW(Control->Hwnd, EM_SETLIMITTEXT, LongitudMaximaEntrada, 0);
    EntregaA(Owner);
}

std::string TEdit::Text() const
{
    const std::wstring t = TextoDe(Control->Hwnd);
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    return TextoDeUtf16(reinterpret_cast<const char16_t*>(t.data()), t.size());
}

void TEdit::PoneTexto(const std::string& Value) { SetWindowTextW(Control->Hwnd, Utf16(Value).c_str()); }

// ---- TLabel

namespace {

std::unique_ptr<TNativo> Etiqueta(TForm* Owner, const TLabel::TAjustes& A)
{
    auto e = std::make_unique<TEtiquetaNativa>(VentanaDe(Owner));
    e->Diseno = A.Font;
    e->AutoTamano = A.AutoSize;
    e->Letra = FuenteGdi(A.Font, Owner->Nativa().Dpi);
    e->Lector.EsTexto = true;
    return e;
}

TEtiquetaNativa& EtiquetaDe(TNativo& n) { return static_cast<TEtiquetaNativa&>(n); }

} // namespace

TLabel::TLabel(TForm* Owner, const std::string& Name, const TBounds& B, const std::string& Caption,
               const TAjustes& Ajustes)
    : TControl(Etiqueta(Owner, Ajustes), Name, B), Aspecto(Ajustes)
{
    SetCaption(Caption);
    EntregaA(Owner);
}

std::string TLabel::Caption() const { return Utf8(EtiquetaDe(*Control).Texto); }

void TLabel::PoneFocusControl(TControl*) {}

void TLabel::PoneCaption(const std::string& Value)
{
    TEtiquetaNativa& e = EtiquetaDe(*Control);
    e.Invalida();
    e.Texto = Utf16(Value);
    e.Mide();
    e.Invalida();
}

void TEtiquetaNativa::Mide()
{
    if (!AutoTamano)
        return;
    // The box follows the text, as the font measures it on the form's
    // screen, in the design's pixels that hold it.
    const TDcPantalla Dc;
    TSeleccion f(Dc.get(), Letra.get());
    SIZE t{};
    GetTextExtentPoint32W(Dc.get(), Texto.c_str(), int(Texto.size()), &t);
    TEXTMETRICW m{};
    GetTextMetricsW(Dc.get(), &m);
    Caja.Width = EnDiseno(t.cx, Dpi());
    Caja.Height = EnDiseno(m.tmHeight, Dpi());
}

void TEtiquetaNativa::CambiaDpi(HFONT)
{
    Invalida();
    Letra = FuenteGdi(Diseno, Dpi());
    Mide();
    Invalida();
}

// ---- TImage

TImage::TImage(TForm* Owner, const std::string& Name, const TBounds& B, bool Stretch)
    : TControl(std::make_unique<TNativo>(VentanaDe(Owner)), Name, B),
      Picture(std::make_unique<TPicture>(this)), Estirada(Stretch)
{
    EntregaA(Owner);
}

TImage::~TImage() = default;

// The density of the form's screen, which the picture load chooses the image by.
double TImage::DevicePixelRatio() const { return EscalaDeDpi(Control->Dpi()); }

void TImage::PictureChanged() { Control->Invalida(); }

// ---- TShape

TShape::TShape(TForm* Owner, const std::string& Name, const TBounds& B, const TAjustes& Ajustes)
    : TControl(std::make_unique<TNativo>(VentanaDe(Owner)), Name, B), Aspecto(Ajustes)
{
    EntregaA(Owner);
}
