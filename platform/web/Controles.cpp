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

} // namespace

TControl* ControlDelElemento(int Elemento)
{
    const auto i = PorElemento().find(Elemento);
    return i == PorElemento().end() ? nullptr : i->second;
}

// ---- TNativo

TNativo::~TNativo()
{
    PorElemento().erase(Elemento);
    MarcaParaPintar(Ventana);
    cv_quita(Elemento);
}

void TNativo::Actualiza() const
{
    if (Puesta && Visible == VisiblePuesta && Caja.Left == CajaPuesta.Left && Caja.Top == CajaPuesta.Top &&
        Caja.Width == CajaPuesta.Width && Caja.Height == CajaPuesta.Height)
        return;
    cv_caja(Elemento, Caja.Left, Caja.Top, Caja.Width, Caja.Height, Visible);
    if (Pintado) {
        if (Puesta && VisiblePuesta)
            Ventana.Dana(CajaPuesta);
        if (Visible)
            Ventana.Dana(Caja);
    }
    CajaPuesta = Caja;
    VisiblePuesta = Visible;
    Puesta = true;
}

void TNativo::Cambia() const
{
    if (Pintado && Visible)
        Ventana.Dana(Caja);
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

void TNativo::EsDe(TControl& Control, const std::string&) { PorElemento()[Elemento] = &Control; }

// The page's text of its control (the field's UTF-16 as it holds it: UTF-8
// made by the page would join a surrogate on its own with what follows,
// and end at a NUL), or what a reader is given of a painted one.
std::string TNativo::Texto() const
{
    int Cuantas = 0;
    char16_t* u = cv_unidades(Elemento, &Cuantas);
    std::string t = TextoDeUtf16(u, std::size_t(Cuantas));
    std::free(u);
    return t;
}

// The page cuts a text longer than the bound between characters.
void TNativo::PonTexto(const std::string& Value)
{
    cv_pon_texto(Elemento, Value.c_str());
    Cambia();
}

void TNativo::PonNombreAccesible(const std::string& Value) { cv_nombre(Elemento, Value.c_str()); }
void TNativo::PonDescripcionAccesible(const std::string& Value) { cv_descripcion(Elemento, Value.c_str()); }

// A page's control that is disabled loses the focus, and none has it then.
void TNativo::Habilita(bool Si) { cv_habilita(Elemento, Si); }
void TNativo::Enfoca() { cv_enfoca(Elemento); }
void TNativo::Nombra(TNativo& Nombrado) { cv_nombrado_por(Nombrado.Elemento, Elemento); }

// As the page measures the text in the font (Letras.h gives the line).
TTamanoDeTexto TNativo::MideTexto(const TFont& Letra, const std::string& Texto) const
{
    cv_espera_letras();
    return {cv_ancho_texto(Letra.Name.c_str(), Letra.Height, Letra.Bold, Letra.Italic, Texto.c_str()),
            CeldaDeTexto(Letra).Alto};
}

// The page's pixels per CSS pixel: 2 on a dense screen, where the icons'
// larger images are drawn.
double TNativo::Densidad() const { return cv_densidad(); }
void TNativo::Repinta() { Cambia(); }

// ---- Each kind, made in the window's block

std::unique_ptr<TNativo> TVentanaNativa::NuevoBoton(TButton&, const std::string& Caption)
{
    return std::make_unique<TNativo>(*this, cv_boton(Elemento, Caption.c_str()));
}

std::unique_ptr<TNativo> TVentanaNativa::NuevaEntrada()
{
    return std::make_unique<TNativo>(*this, cv_entrada(Elemento, LongitudMaximaEntrada));
}

std::unique_ptr<TNativo> TVentanaNativa::NuevaEtiqueta(const TLabel&, const TLabel::TAjustes& Ajustes)
{
    auto e = std::make_unique<TPintadoNativo>(*this, "etiqueta");
    cv_fuente(e->Elemento, Ajustes.Font.Name.c_str(), Ajustes.Font.Height, Ajustes.Font.Bold, Ajustes.Font.Italic);
    cv_alinea(e->Elemento, Ajustes.RightAlign);
    return e;
}

std::unique_ptr<TNativo> TVentanaNativa::NuevaImagen(const TImage&)
{
    return std::make_unique<TPintadoNativo>(*this, "imagen");
}

std::unique_ptr<TNativo> TVentanaNativa::NuevaFigura(const TShape&)
{
    return std::make_unique<TPintadoNativo>(*this, "figura");
}
