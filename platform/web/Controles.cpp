#include "Controles.h"

#include "Formas.h"
#include "Interno.h"
#include "Nativo.h"
#include "Puente.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

std::map<int, TControl*>& PorElemento()
{
    static std::map<int, TControl*> m;
    return m;
}

// A painted control: the form draws it on the canvas (PintaPartes), and its
// page element tells a screen reader what it shows.
struct TPintadoNativo : TNativo {
    TPintadoNativo(TVentanaNativa& v, const char* Papel) : TNativo(v, cv_pintado(v.Elemento, Papel))
    {
        Pintado = true;
    }
};

struct TEtiquetaNativa : TPintadoNativo {
    TEtiquetaNativa(TVentanaNativa& v, const TLabel::TAjustes& A)
        : TPintadoNativo(v, "etiqueta"), Letra(A.Font)
    {
        cv_fuente(Elemento, Letra.Name.c_str(), Letra.Height, Letra.Bold, Letra.Italic);
        cv_alinea(Elemento, A.RightAlign);
    }

    std::string Texto;
    TFont Letra;
};

TEtiquetaNativa& EtiquetaDe(TNativo& n) { return static_cast<TEtiquetaNativa&>(n); }

} // namespace

TControl* ControlDelElemento(int Elemento)
{
    const auto i = PorElemento().find(Elemento);
    return i == PorElemento().end() ? nullptr : i->second;
}

// ---- TNativo

TNativo::~TNativo() { cv_quita(Elemento); }

void TNativo::Actualiza() const
{
    cv_caja(Elemento, Caja.Left, Caja.Top, Caja.Width, Caja.Height, Visible);
    if (Pintado)
        MarcaParaPintar(Ventana);
}

void TNativo::Coloca(const TBounds& B)
{
    Caja = B;
    Actualiza();
}

void TNativo::Muestra(bool Si)
{
    Visible = Si;
    Actualiza();
}

bool TNativo::Habilitado() const { return cv_habilitado(Elemento); }
bool TNativo::TieneElFoco() const { return cv_enfocado() == Elemento; }

// ---- TControl

TControl::TControl(std::unique_ptr<TNativo> N, const std::string& Name, const TBounds& B)
    : Control(std::move(N)), Nombre(Name)
{
    Control->Caja = B;
    Control->Actualiza();
    PorElemento()[Control->Elemento] = this;
}

TControl::~TControl()
{
    PorElemento().erase(Control->Elemento);
    MarcaParaPintar(Control->Ventana);
}

void TControl::PoneNombreAccesible(const std::string& Value) { cv_nombre(Control->Elemento, Value.c_str()); }
void TControl::PoneDescripcionAccesible(const std::string& Value) { cv_descripcion(Control->Elemento, Value.c_str()); }

// ---- TButton

TButton::TButton(TForm* Owner, const std::string& Name, const TBounds& B, const std::string& Caption)
    : TControl(std::make_unique<TNativo>(Owner->Nativa(), cv_boton(Owner->Nativa().Elemento, Caption.c_str())), Name, B)
{
    EntregaA(Owner);
}

std::string TButton::Caption() const { return Texto(cv_texto(Control->Elemento)); }
void TButton::PoneCaption(const std::string& Value) { cv_pon_texto(Control->Elemento, Value.c_str()); }
bool TButton::Enabled() const { return cv_habilitado(Control->Elemento); }

// A page's control that is disabled loses the focus, and none has it then.
void TButton::SetEnabled(bool Value) { cv_habilita(Control->Elemento, Value); }

void TButton::SetFocus() { cv_enfoca(Control->Elemento); }

// ---- TEdit

TEdit::TEdit(TForm* Owner, const std::string& Name, const TBounds& B)
    : TControl(std::make_unique<TNativo>(Owner->Nativa(), cv_entrada(Owner->Nativa().Elemento, LongitudMaximaEntrada)),
               Name, B)
{
    EntregaA(Owner);
}

// The field's UTF-16 as it holds it: UTF-8 made by the page would join a
// surrogate on its own with what follows, and end at a NUL.
std::string TEdit::Text() const
{
    int Cuantas = 0;
    char16_t* u = cv_unidades(Control->Elemento, &Cuantas);
    std::string t = TextoDeUtf16(u, std::size_t(Cuantas));
    std::free(u);
    return t;
}

// The page cuts a text longer than the bound between characters.
void TEdit::PoneTexto(const std::string& Value) { cv_pon_texto(Control->Elemento, Value.c_str()); }

// ---- TLabel

TLabel::TLabel(TForm* Owner, const std::string& Name, const TBounds& B, const std::string& Caption,
               const TAjustes& Ajustes)
    : TControl(std::make_unique<TEtiquetaNativa>(Owner->Nativa(), Ajustes), Name, B), Aspecto(Ajustes)
{
    SetCaption(Caption);
    EntregaA(Owner);
}

std::string TLabel::Caption() const { return EtiquetaDe(*Control).Texto; }

void TLabel::PoneFocusControl(TControl* Destino) { cv_nombrado_por(Destino->Nativo().Elemento, Control->Elemento); }

void TLabel::PoneCaption(const std::string& Value)
{
    TEtiquetaNativa& e = EtiquetaDe(*Control);
    e.Texto = Value;
    cv_pon_texto(e.Elemento, Value.c_str());
    if (Aspecto.AutoSize) {
        // The box follows the text, as the font measures it.
        e.Caja.Width = cv_ancho_texto(e.Letra.Name.c_str(), e.Letra.Height, e.Letra.Bold, e.Letra.Italic, Value.c_str());
        e.Caja.Height = CeldaDeTexto(Aspecto.Font).Alto;
    }
    e.Actualiza();
}

// ---- TImage

TImage::TImage(TForm* Owner, const std::string& Name, const TBounds& B, bool Stretch)
    : TControl(std::make_unique<TPintadoNativo>(Owner->Nativa(), "imagen"), Name, B),
      Picture(std::make_unique<TPicture>(this)), Estirada(Stretch)
{
    EntregaA(Owner);
}

TImage::~TImage() = default;

// The page's pixels per CSS pixel: 2 on a dense screen, where the icons'
// larger images are drawn.
double TImage::DevicePixelRatio() const { return cv_densidad(); }

void TImage::PictureChanged() { Control->Actualiza(); }

// ---- TShape

TShape::TShape(TForm* Owner, const std::string& Name, const TBounds& B, const TAjustes& Ajustes)
    : TControl(std::make_unique<TPintadoNativo>(Owner->Nativa(), "figura"), Name, B), Aspecto(Ajustes)
{
    EntregaA(Owner);
}
