/*
 * Backs the window tests with a temporary folder of one-colour icons and with readers that turn
 * pixels back into file names. A name's place in the fixture list gives its colour, which fills
 * the icon written to disk and is later sought in the window's pixels, so writer and reader share
 * one table. CarpetaDeIconos and RegistroDeCuadros each replace a piece of process-wide state, the
 * current directory and the box presenter, and put the former one back when destroyed.
 */
#include "Apoyo.h"

#include "Unidad1.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Hue h in degrees, saturation and value 0..255.
TColor DeHsv(int h, int s, int v)
{
    // Integer HSV: each sixth of the circle keeps one channel at v, one at p, and moves the third
    // along q or t. Hue 17, saturation 195, value 140 gives sector 0, f 72, p 32 and t 63, so the
    // colour is (140, 63, 32).
    const int Sector = (h / 60) % 6;
    const int f = (h % 60) * 255 / 60;
    const int p = v * (255 - s) / 255;
    const int q = v * (255 - s * f / 255) / 255;
    const int t = v * (255 - s * (255 - f) / 255) / 255;
    const int rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    const int* c = rgb[Sector];
    return TColor(c[0]) << 16 | TColor(c[1]) << 8 | TColor(c[2]);
}

} // namespace

// The order matters: ColorDeArchivo derives each colour from the index, so adding or moving a name
// recolours others.
const std::vector<std::string>& NombresDeIconos()
{
    static const std::vector<std::string> Nombres{
        "Blanco.ico", "Num0.ico", "Num1.ico", "Num0_On.ico", "Num1_On.ico", "0.ico", "1.ico",
        "2.ico",      "3.ico",    "4.ico",    "5.ico",       "6.ico",       "7.ico", "8.ico",
        "9.ico",      "A.ico",    "B.ico",    "C.ico",       "D.ico",       "E.ico", "F.ico"};
    return Nombres;
}

TColor ColorDeArchivo(const std::string& Nombre)
{
    const std::vector<std::string>& Todos = NombresDeIconos();
    // Hues are spread over the circle, while saturation cycles by three and value by two to set
    // neighbours further apart. Index 0 gives (230, 0, 0).
    for (std::size_t i = 0; i < Todos.size(); ++i)
        if (Todos[i] == Nombre)
            return DeHsv(int(i * 360 / Todos.size()), 255 - int(i % 3) * 60, 230 - int(i % 2) * 90);
    throw std::invalid_argument("no fixture icon named " + Nombre);
}

TMapaDeBits Solida(int Lado, TColor Color)
{
    return {Lado, Lado, std::vector<std::uint32_t>(std::size_t(Lado) * std::size_t(Lado), 0xFF000000u | Color)};
}

std::string IcoSolido(int Lado, TColor Color)
{
    return ArchivoIco({Solida(Lado, Color)});
}

CarpetaDeIconos::CarpetaDeIconos(const fs::path& Nombre) : Anterior(fs::current_path())
{
    std::mt19937_64 Azar(std::random_device{}() ^ std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    // create_directory returns false when the name is already taken, so the loop draws another
    // number until the folder is its own.
    do
        Raiz = fs::temp_directory_path() / ("conversor-" + std::to_string(Azar() % 1000000000u));
    while (!fs::create_directory(Raiz));
    fs::path Nueva = Raiz;
    if (!Nombre.empty()) {
        Nueva /= Nombre;
        fs::create_directory(Nueva);
    }
    fs::current_path(Nueva);
    // As the system names it from now on.
    Dir = fs::current_path();
    for (const std::string& n : NombresDeIconos())
        Restaura(n);
}

CarpetaDeIconos::~CarpetaDeIconos()
{
    std::error_code e;
    // The directory is left before it is removed, since a system may refuse to delete a current
    // one. The error_code forms keep the destructor from throwing.
    fs::current_path(Anterior, e);
    fs::remove_all(Raiz, e);
}

std::string CarpetaDeIconos::Ruta(const std::string& Nombre) const
{
    return (Dir / fs::u8path(Nombre)).u8string();
}

void CarpetaDeIconos::Quita(const std::string& Nombre) const { fs::remove(Dir / fs::u8path(Nombre)); }

void CarpetaDeIconos::Restaura(const std::string& Nombre) const
{
    // One-character names get 57-pixel icons, the others 48.
    const bool Hex = Nombre.size() == 5;  // "A.ico"
    Escribe(Nombre, IcoSolido(Hex ? 57 : 48, ColorDeArchivo(Nombre)));
}

void CarpetaDeIconos::Escribe(const std::string& Nombre, const std::string& Datos) const
{
    std::ofstream f(Dir / fs::u8path(Nombre), std::ios::binary | std::ios::trunc);
    // The flush brings out a failure that buffering would otherwise hide until the stream closes.
    if (!f.write(Datos.data(), std::streamsize(Datos.size())) || !f.flush())
        throw std::runtime_error("cannot write " + Nombre);
}

void CarpetaDeIconos::CreaCarpeta(const std::string& Nombre) const
{
    if (!fs::create_directory(Dir / fs::u8path(Nombre)))
        throw std::runtime_error("cannot make the folder " + Nombre);
}

RegistroDeCuadros::RegistroDeCuadros()
{
    // The presenter holds this object's address, so recorders must be destroyed in the reverse
    // order of their making.
    Anterior = EstablecePresentador([this](const TCuadro& c) { Cuadros.push_back(c); });
}

RegistroDeCuadros::~RegistroDeCuadros() { EstablecePresentador(Anterior); }

std::unique_ptr<TForm1> CreaVentana()
{
    auto v = std::make_unique<TForm1>();
    v->DoCreate();
    return v;
}

namespace {

void DiFuera(int x, int y, int Ancho, int Alto)
{
    ADD_FAILURE() << "pixel (" << x << ", " << y << ") asked for outside the " << Ancho << " x " << Alto
                  << " capture of the window";
}

} // namespace

TColor TCaptura::Fuera(int x, int y) const
{
    if (!FueraDicho) {
        FueraDicho = true;
        DiFuera(x, y, W, H);
    }
    return FueraDeLaCaptura;
}

std::vector<TColor> Pixeles(const TForm& Ventana, const std::vector<TPunto>& Puntos)
{
    const TTamano t = TamanoDeCaptura(Ventana);
    std::vector<TPunto> Dentro;
    bool Dicho = false;
    for (const TPunto& p : Puntos) {
        if (p.x >= 0 && p.y >= 0 && p.x < t.Ancho && p.y < t.Alto)
            Dentro.push_back(p);
        else if (!Dicho) {
            Dicho = true;
            DiFuera(p.x, p.y, t.Ancho, t.Alto);
        }
    }
    // Only inside points are read, packed together. For inside, outside, inside, Leidos has two
    // colours, and i advances only on inside points, so the results keep the order of Puntos.
    const std::vector<TColor> Leidos = Dentro.empty() ? std::vector<TColor>() : LeePixeles(Ventana, Dentro);
    std::vector<TColor> r;
    std::size_t i = 0;
    for (const TPunto& p : Puntos)
        r.push_back(p.x >= 0 && p.y >= 0 && p.x < t.Ancho && p.y < t.Alto ? Leidos.at(i++) & 0xFFFFFF
                                                                          : TCaptura::FueraDeLaCaptura);
    return r;
}

TCaptura TCaptura::Recorte(int x, int y, int Ancho, int Alto) const
{
    TCaptura r(Ancho, Alto);
    for (int j = 0; j < Alto; ++j)
        for (int i = 0; i < Ancho; ++i)
            r.Pon(i, j, Pixel(x + i, y + j));
    return r;
}

namespace {

// The point an image box is judged by, and the fixture file of that colour.
TPunto Centro(const TImage* Caja) { return {Caja->Left() + 24, Caja->Top() + 24}; }

std::string ArchivoDeColor(TColor c)
{
    // The match is exact; the outside marker has its high byte set, equals no fixture colour and
    // gives "".
    for (const std::string& n : NombresDeIconos())
        if (ColorDeArchivo(n) == c)
            return n;
    return "";
}

} // namespace

std::string ArchivoMostrado(const TCaptura& Imagen, const TImage* Caja)
{
    const TPunto p = Centro(Caja);
    return ArchivoDeColor(Imagen.Pixel(p.x, p.y));
}

int DpiEsperado()
{
    const char* d = std::getenv("CONVERSOR_DPI");
    return d && *d ? std::atoi(d) : 96;
}

// Adding half the divisor rounds halves up for lengths of zero or more: 2 at 120 dpi is 2.5, and
// 576 / 192 gives 3.
int Escalado(int Diseno) { return (2 * Diseno * DpiEsperado() + 96) / 192; }

std::vector<std::string> ArchivosMostrados(const TForm1& Ventana)
{
    std::vector<TPunto> Centros;
    for (int k = 0; k < 20; ++k)
        Centros.push_back(Centro(Ventana.Imagen(k)));
    std::vector<std::string> r;
    for (const TColor c : Pixeles(Ventana, Centros))
        r.push_back(ArchivoDeColor(c));
    return r;
}

std::string MensajeDeInexistente(const std::string& Ruta)
{
    return "Cannot open file \"" + Ruta + "\". " + TextoDeArchivoInexistente();
}

std::string CuadroDeInexistente(const std::string& Ruta)
{
    std::string t = MensajeDeInexistente(Ruta);
    // The unsigned cast makes a final UTF-8 byte above 127 count as a letter; as a negative char
    // it would get no full stop.
    if (static_cast<unsigned char>(t.back()) > '.')
        t += '.';
    return t;
}
