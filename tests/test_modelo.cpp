// The window against an executable model of what it shows. Random action
// sequences from fixed seeds type texts, click the four buttons and remove,
// corrupt or restore icon files; after every action the model's picture of
// the window must match the real one. A mismatch is reported with its seed
// and the shortest sequence found that still shows it.
//
// The model predicts everything itself: it reads the entry with the tests'
// own reading (LecturaEntrada.h), writes the texts of the boxes and places
// the division box and the arrow by its own rules. Nothing of the program
// computes an expected value.
#include "Apoyo.h"
#include "Conversion.h"
#include "LecturaEntrada.h"
#include "Unidad1.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// ---- What a person sees

enum Figura { Shp1, Shp2, Lbl1, Shp3, Shp4, Shp5, Shp6, Shp7, Shp8, Shp9, Shp10, NumFiguras };

struct Vista {
    std::array<std::string, 20> Imagenes;
    std::string Num, Coc, Res;
    std::array<int, 3> IzquierdaCifras{290, 290, 300};  // quotient, dividend, remainder
    int AnchoBarra = 65;
    int IzquierdaVertical = 752, IzquierdaHorizontal = 340, AnchoHorizontal = 413;
    std::array<bool, NumFiguras> Visible{};
    bool ConvierteOn = true, SiguienteOn = true;
    std::string TituloSiguiente = "Siguiente Etapa";
    std::vector<std::string> Cuadros;  // boxes shown by the last action
};

// Every field of a view. The binding must name each one, so a field added to
// Vista does not compile here until it is compared too.
auto Campos(const Vista& v)
{
    const auto& [Imagenes, Num, Coc, Res, IzquierdaCifras, AnchoBarra, IzquierdaVertical, IzquierdaHorizontal,
                 AnchoHorizontal, Visible, ConvierteOn, SiguienteOn, TituloSiguiente, Cuadros] = v;
    return std::tie(Imagenes, Num, Coc, Res, IzquierdaCifras, AnchoBarra, IzquierdaVertical, IzquierdaHorizontal,
                    AnchoHorizontal, Visible, ConvierteOn, SiguienteOn, TituloSiguiente, Cuadros);
}

bool operator==(const Vista& a, const Vista& b) { return Campos(a) == Campos(b); }

std::string Describe(const Vista& v)
{
    std::ostringstream s;
    s << "images:";
    for (const auto& i : v.Imagenes)
        s << ' ' << (i.empty() ? "-" : i);
    s << "\n  division: " << v.Num << " / " << v.Coc << " / " << v.Res << " at " << v.IzquierdaCifras[0] << ' ' << v.IzquierdaCifras[1] << ' ' << v.IzquierdaCifras[2] << ", bar "
      << v.AnchoBarra << "; arrow " << v.IzquierdaVertical << ' ' << v.IzquierdaHorizontal << ' ' << v.AnchoHorizontal
      << "\n  visible:";
    for (bool b : v.Visible)
        s << ' ' << b;
    s << "\n  buttons: " << v.ConvierteOn << ' ' << v.SiguienteOn << " \"" << v.TituloSiguiente << "\"\n  boxes:";
    for (const auto& c : v.Cuadros)
        s << " [" << c.substr(0, 120) << "]";
    return s.str();
}

// ---- The actions

enum class Tipo { Escribe, Convierte, Siguiente, Borra, Hexadecimal, Quita, Corrompe, Restaura };

struct Accion {
    Tipo t;
    std::string Dato;  // the text typed, or the file
};

std::string Describe(const Accion& a)
{
    switch (a.t) {
    case Tipo::Escribe:
        return "type \"" + (a.Dato.size() > 40 ? a.Dato.substr(0, 40) + "…(" + std::to_string(a.Dato.size()) + ")" : a.Dato) + "\"";
    case Tipo::Convierte:
        return "click Convierte a Binario";
    case Tipo::Siguiente:
        return "click Siguiente Etapa";
    case Tipo::Borra:
        return "click BORRA";
    case Tipo::Hexadecimal:
        return "click Convierte a Hexadecimal";
    case Tipo::Quita:
        return "remove " + a.Dato;
    case Tipo::Corrompe:
        return "corrupt " + a.Dato;
    case Tipo::Restaura:
        return "restore " + a.Dato;
    }
    return "";
}

std::string TextoAlAzar(std::mt19937& g)
{
    auto Entre = [&](long long a, long long b) { return std::uniform_int_distribution<long long>(a, b)(g); };
    std::string t;
    switch (Entre(0, 11)) {
    case 0:
    case 1:
    case 2:
        t = std::to_string(Entre(0, 65535));
        break;
    case 3:
        t = std::to_string(Entre(0, 20));
        break;
    case 4:
        t = std::to_string(Entre(65536, 2147483647));
        break;
    case 5:
        t = "-" + std::to_string(Entre(0, 70000));
        break;
    case 6: {
        static const char* Prefijos[] = {"$", "x", "X", "0x", "0X"};
        std::ostringstream s;
        s << Prefijos[Entre(0, 4)] << std::hex << (Entre(0, 1) ? std::uppercase : std::nouppercase) << Entre(0, 0x1FFFF);
        t = s.str();
        break;
    }
    case 7:
        t = std::to_string(Entre(0, 99999999999LL)) + (Entre(0, 1) ? "0" : "");
        break;
    case 8: {
        static const char* Raros[] = {"", "", " ", "-", "+", "1.5", "abc", "%s%n%x", "12 ", " 12", "+7", "-0",
                                      "$", "0x", "$FFFFFFFF", "٣", "１２", "<b>1</b>", "1e3", "--1",
                                      "$FF ", "-$1F", "+0x10", " X2a", "\t12", "12\t", "12\n", "- 5", "1 2",
                                      "0x 1", "$-1", "x1g", "00x1", "0x0000000000FF", "$100000000", "+-1"};
        t = Raros[Entre(0, int(std::size(Raros)) - 1)];
        break;
    }
    case 9:
        t = std::string(std::size_t(Entre(1, 5)), ' ') + std::to_string(Entre(0, 65535));
        break;
    case 10:
        t = (Entre(0, 1) ? "+" : "-") + std::to_string(Entre(0, 65535));
        break;
    default:
        t = Entre(0, 1) ? std::string(std::size_t(Entre(1000, (long long)EntradaLargaMaxima)), '9')
                        : std::string(std::size_t(Entre(1000, (long long)EntradaLargaMaxima)), '0') + std::to_string(Entre(0, 65535));
        break;
    }
    return t;
}

std::vector<Accion> SecuenciaAlAzar(unsigned Semilla)
{
    std::mt19937 g(Semilla);
    auto Entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
    const std::vector<std::string>& Archivos = NombresDeIconos();
    std::vector<Accion> s;
    const int n = Entre(1, 40);
    for (int i = 0; i < n; ++i) {
        const int r = Entre(0, 99);
        if (r < 22)
            s.push_back({Tipo::Escribe, TextoAlAzar(g)});
        else if (r < 42)
            s.push_back({Tipo::Convierte, ""});
        else if (r < 72)
            s.push_back({Tipo::Siguiente, ""});
        else if (r < 80)
            s.push_back({Tipo::Borra, ""});
        else if (r < 90)
            s.push_back({Tipo::Hexadecimal, ""});
        else {
            const std::string& f = Archivos[std::size_t(Entre(0, int(Archivos.size()) - 1))];
            s.push_back({r < 93 ? Tipo::Quita : r < 95 ? Tipo::Corrompe : Tipo::Restaura, f});
        }
    }
    return s;
}

// ---- The model

struct Falla {
    std::string Mensaje;
};

// Direction controls and paragraph breaks are shown by their code, "<U+202E>".
// The texts typed are well-formed UTF-8.
std::string ConCodigos(const std::string& t)
{
    std::string r;
    for (std::size_t i = 0; i < t.size();) {
        const unsigned char b = static_cast<unsigned char>(t[i]);
        const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
        for (std::size_t k = 1; k < n && i + k < t.size(); ++k)
            c = c << 6 | (static_cast<unsigned char>(t[i + k]) & 0x3F);
        const bool Codigo = c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
                            (c >= 0x2066 && c <= 0x2069) || c == '\n' || c == '\r' || (c >= 0x1C && c <= 0x1E) ||
                            c == 0x85 || c == 0x2029;
        if (Codigo) {
            char d[16];
            std::snprintf(d, sizeof d, "<U+%04X>", unsigned(c));
            r += d;
        } else {
            r += t.substr(i, n);
        }
        i += n;
    }
    return r;
}

// What a box shows of a text: all of it up to 2000 bytes; beyond that the
// first 1500 bytes and the last 500 around "…", neither cut splitting a
// UTF-8 character (the head gives up the split character, the tail too),
// then with codes as above.
std::string TextoVisible(const std::string& t)
{
    if (t.size() <= 2000)
        return ConCodigos(t);
    const auto PartidoEn = [&](std::size_t i) { return i < t.size() && (static_cast<unsigned char>(t[i]) >> 6) == 2; };
    std::size_t Cabeza = 1500;
    while (PartidoEn(Cabeza))
        --Cabeza;
    std::size_t Cola = t.size() - 500;
    while (PartidoEn(Cola))
        ++Cola;
    return ConCodigos(t.substr(0, Cabeza) + "…" + t.substr(Cola));
}

// The error box adds a period after a last character that sorts after ".".
std::string ConPunto(std::string t)
{
    if (!t.empty() && static_cast<unsigned char>(t.back()) > static_cast<unsigned char>('.'))
        t += '.';
    return t;
}

class Modelo {
public:
    explicit Modelo(const CarpetaDeIconos& c) : Carpeta(c)
    {
        // Built state: every shape shown, design captions; then FormCreate.
        V.Visible.fill(true);
        V.Num = "Num";
        V.Coc = "Coc";
        V.Res = "Res";
        Protege([&] {
            Limpia();
            E.Etapa = 0;
            V.TituloSiguiente = "Siguiente Etapa";
            V.SiguienteOn = false;
        });
    }

    void Aplica(const Accion& a)
    {
        V.Cuadros.clear();
        switch (a.t) {
        case Tipo::Escribe:
            Entrada = a.Dato;
            break;
        case Tipo::Convierte:
            if (V.ConvierteOn)
                Protege([&] { Convierte(); });
            break;
        case Tipo::Siguiente:
            if (V.SiguienteOn)
                Protege([&] { Siguiente(); });
            break;
        case Tipo::Borra:
            Protege([&] {
                Limpia();
                V.ConvierteOn = true;
                V.SiguienteOn = false;
            });
            break;
        case Tipo::Hexadecimal:
            Protege([&] { Hexadecimal(); });
            break;
        case Tipo::Quita:
            Archivos[a.Dato] = Estado::Falta;
            break;
        case Tipo::Corrompe:
            Archivos[a.Dato] = Estado::Corrupto;
            break;
        case Tipo::Restaura:
            Archivos[a.Dato] = Estado::Bien;
            break;
        }
    }

    Vista V;

private:
    enum class Estado { Bien, Falta, Corrupto };

    struct {
        int Numero = 0, Cociente = 0, Residuo = 0, Etapa = 0;
        int Digitos[16] = {};
    } E;

    template <class F>
    void Protege(F f)
    {
        try {
            f();
        } catch (const Falla& x) {
            V.Cuadros.push_back("E|conversor|" + TextoVisible(ConPunto(x.Mensaje)));
        }
    }

    void Mensaje(const std::string& t) { V.Cuadros.push_back("M|Valor de Entrada|" + TextoVisible(t)); }

    void Carga(int k, const std::string& f)
    {
        switch (Archivos[f]) {
        case Estado::Falta:
            throw Falla{MensajeDeInexistente(Carpeta.Ruta(f))};
        case Estado::Corrupto:
            throw Falla{"Icon image is not valid"};
        case Estado::Bien:
            V.Imagenes[std::size_t(k)] = f;
        }
    }

    static std::string Bit(int d, bool On) { return std::string(d ? "Num1" : "Num0") + (On ? "_On.ico" : ".ico"); }

    void Limpia()
    {
        V.Visible[Shp1] = V.Visible[Shp2] = V.Visible[Lbl1] = false;
        V.Num = V.Coc = V.Res = "";
        for (int f = Shp3; f <= Shp10; ++f)
            V.Visible[std::size_t(f)] = false;
        for (int k = 0; k < 20; ++k)
            Carga(k, "Blanco.ico");
    }

    void Paso()
    {
        const int k = E.Etapa;
        V.Visible[Shp1] = V.Visible[Shp2] = V.Visible[Lbl1] = true;
        if (E.Numero >= 0 && E.Numero <= 99999) {
            const int Cifras = int(std::to_string(E.Numero).size());
            V.AnchoBarra = 5 + 10 * Cifras;
            V.IzquierdaCifras.fill(227 + 10 * Cifras);
        }
        V.Num = std::to_string(E.Numero);
        E.Cociente = E.Numero / 2;
        E.Residuo = E.Numero % 2;
        V.Coc = std::to_string(E.Cociente);
        V.Res = std::to_string(E.Residuo);
        V.Visible[Shp3] = V.Visible[Shp4] = true;
        if (k >= 0 && k < 16) {
            V.IzquierdaVertical = 752 - 48 * k;
            if (k <= 8) {
                V.IzquierdaHorizontal = 340;
                V.AnchoHorizontal = 753 - 48 * k - 340;
            } else if (k <= 10) {
                V.IzquierdaHorizontal = 300;
                V.AnchoHorizontal = 0;
            } else {
                V.IzquierdaHorizontal = 753 - 48 * k;
                V.AnchoHorizontal = 270 - V.IzquierdaHorizontal;
            }
            try {
                Carga(k, Bit(E.Residuo == 1, true));
                E.Digitos[k] = E.Residuo == 1;
                if (k >= 1)
                    Carga(k - 1, Bit(E.Digitos[k - 1], false));
            } catch (const Falla&) {
                E.Cociente = E.Numero;  // the next click repeats this division
                throw;
            }
        }
        E.Etapa = k + 1;
    }

    void Convierte()
    {
        Limpia();
        V.TituloSiguiente = "Siguiente Etapa";
        V.SiguienteOn = true;
        E.Etapa = 0;
        if (Entrada.empty())
            return Mensaje("Por favor introduzca un Número Decimal");
        const std::optional<std::int32_t> Leido = LecturaIndependiente(Entrada);
        if (!Leido)
            throw Falla{"'" + Entrada + "' is not a valid integer value"};
        const int Valor = *Leido;
        E.Numero = Valor;
        if (Valor > 65535)
            return Mensaje("Un número menor a 65536");
        if (Valor < 0)
            return Mensaje("Un número mayor o igual a 0");
        V.ConvierteOn = false;
        for (int& d : E.Digitos)
            d = 0;
        Paso();
    }

    void Siguiente()
    {
        V.ConvierteOn = false;
        if (E.Cociente != 0) {
            V.TituloSiguiente = "Continúa...";
            E.Numero = E.Cociente;
            return Paso();
        }
        for (int k = 1; k < 16; ++k)
            if (E.Etapa <= k)
                Carga(k, "Num0.ico");
        V.Visible[Shp3] = V.Visible[Shp4] = false;
        V.Visible[Shp5] = V.Visible[Shp6] = true;
        V.TituloSiguiente = "¡Se Terminó!";
        V.ConvierteOn = true;
    }

    void Hexadecimal()
    {
        V.Visible[Shp5] = V.Visible[Shp6] = false;
        for (int f = Shp7; f <= Shp10; ++f)
            V.Visible[std::size_t(f)] = true;
        for (int g = 0; g < 4; ++g) {
            const int d = 8 * E.Digitos[4 * g + 3] + 4 * E.Digitos[4 * g + 2] + 2 * E.Digitos[4 * g + 1] + E.Digitos[4 * g];
            Carga(16 + g, std::string(1, "0123456789ABCDEF"[d]) + ".ico");
        }
    }

    const CarpetaDeIconos& Carpeta;
    std::map<std::string, Estado> Archivos;
    std::string Entrada;
};

// ---- The real window, observed

Vista Observa(const TForm1& v, const RegistroDeCuadros& r)
{
    Vista o;
    const std::vector<std::string> a = ArchivosMostrados(v);
    std::copy(a.begin(), a.end(), o.Imagenes.begin());
    o.Num = v.Lbl01->Caption();
    o.Coc = v.Lbl01C->Caption();
    o.Res = v.Lbl01R->Caption();
    o.IzquierdaCifras = {v.Lbl01C->Left(), v.Lbl01->Left(), v.Lbl01R->Left()};
    o.AnchoBarra = v.Shape1->Width();
    o.IzquierdaVertical = v.Shape4->Left();
    o.IzquierdaHorizontal = v.Shape3->Left();
    o.AnchoHorizontal = v.Shape3->Width();
    const TControl* Figuras[NumFiguras] = {v.Shape1, v.Shape2, v.Label1, v.Shape3, v.Shape4, v.Shape5,
                                           v.Shape6, v.Shape7, v.Shape8, v.Shape9, v.Shape10};
    for (int f = 0; f < NumFiguras; ++f)
        o.Visible[std::size_t(f)] = Figuras[f]->Visible();
    o.ConvierteOn = v.BtnConvierte->Enabled();
    o.SiguienteOn = v.BtnSiguiente->Enabled();
    o.TituloSiguiente = v.BtnSiguiente->Caption();
    for (const TCuadro& c : r.Cuadros)
        o.Cuadros.push_back(std::string(c.Tipo == TTipoCuadro::Error ? "E|" : "M|") + c.Titulo + "|" + c.Texto);
    return o;
}

struct Diferencia {
    std::size_t Paso;  // after which action; SIZE_MAX: right after start-up
    std::string Detalle;
};

// The folder of fixture icons the sequences of a block share (making and
// removing twenty-one files for each sequence took a fifth of a block under
// Wine). Each sequence starts with the folder as made: the files the one
// before removed or corrupted are written again first.
struct CarpetaDelBloque {
    CarpetaDeIconos Iconos;
    std::set<std::string> Cambiados;

    const CarpetaDeIconos& Rehecha()
    {
        for (const std::string& n : Cambiados)
            Iconos.Restaura(n);
        Cambiados.clear();
        return Iconos;
    }
};

// Runs the sequence on a fresh window and a fresh model; the first
// difference, if any.
std::optional<Diferencia> Ejecuta(CarpetaDelBloque& Carpeta, const std::vector<Accion>& Acciones)
{
    const CarpetaDeIconos& Iconos = Carpeta.Rehecha();
    RegistroDeCuadros Registro;
    EstadoConversion = TEstadoConversion{};
    auto v = CreaVentana();
    Modelo m(Iconos);
    const auto Compara = [&](std::size_t Paso) -> std::optional<Diferencia> {
        const Vista Real = Observa(*v, Registro);
        if (Real == m.V)
            return std::nullopt;
        return Diferencia{Paso, "window:\n  " + Describe(Real) + "\nmodel:\n  " + Describe(m.V)};
    };
    if (auto d = Compara(SIZE_MAX))
        return d;
    for (std::size_t i = 0; i < Acciones.size(); ++i) {
        const Accion& a = Acciones[i];
        Registro.Cuadros.clear();
        switch (a.t) {
        case Tipo::Escribe:
            v->TeEntrada->SetText(a.Dato);
            break;
        case Tipo::Convierte:
            Pulsa(v->BtnConvierte);
            break;
        case Tipo::Siguiente:
            Pulsa(v->BtnSiguiente);
            break;
        case Tipo::Borra:
            Pulsa(v->BtnBorra);
            break;
        case Tipo::Hexadecimal:
            Pulsa(v->BtnHexadecimal);
            break;
        case Tipo::Quita:
            Carpeta.Cambiados.insert(a.Dato);
            Iconos.Quita(a.Dato);
            break;
        case Tipo::Corrompe:
            Carpeta.Cambiados.insert(a.Dato);
            Iconos.Escribe(a.Dato, "not an icon");
            break;
        case Tipo::Restaura:
            Iconos.Restaura(a.Dato);
            break;
        }
        m.Aplica(a);
        if (auto d = Compara(i))
            return d;
    }
    return std::nullopt;
}

// Drops actions one at a time while the sequence still shows a difference.
std::vector<Accion> Reduce(CarpetaDelBloque& Carpeta, std::vector<Accion> s)
{
    bool Cambio = true;
    while (Cambio) {
        Cambio = false;
        for (std::size_t i = 0; i < s.size(); ++i) {
            std::vector<Accion> t = s;
            t.erase(t.begin() + std::ptrdiff_t(i));
            if (Ejecuta(Carpeta, t)) {
                s = std::move(t);
                Cambio = true;
                --i;
            }
        }
    }
    return s;
}

// Every build runs them all, 2,000 sequences: an observation reads only the
// twenty pixels it judges the image boxes by (Pixeles).
constexpr unsigned BloquesDelModelo = 8;
constexpr unsigned SecuenciasPorBloque = 250;

class ModeloDeLaLeccion : public ::testing::TestWithParam<unsigned> {};

TEST_P(ModeloDeLaLeccion, WindowShowsWhatTheModelShows)
{
    CarpetaDelBloque Carpeta;
    for (unsigned i = 0; i < SecuenciasPorBloque; ++i) {
        const unsigned Semilla = GetParam() * SecuenciasPorBloque + i;
        std::vector<Accion> s = SecuenciaAlAzar(Semilla);
        const std::optional<Diferencia> d = Ejecuta(Carpeta, s);
        if (!d)
            continue;
        s.resize(d->Paso == SIZE_MAX ? 0 : d->Paso + 1);
        s = Reduce(Carpeta, s);
        const std::optional<Diferencia> Final = Ejecuta(Carpeta, s);
        std::ostringstream m;
        m << "seed " << Semilla << ", shortest sequence found:\n";
        for (const Accion& a : s)
            m << "  " << Describe(a) << "\n";
        m << (Final ? Final->Detalle : d->Detalle);
        FAIL() << m.str();
    }
}

INSTANTIATE_TEST_SUITE_P(Semillas, ModeloDeLaLeccion, ::testing::Range(0u, BloquesDelModelo));

} // namespace
