// What the window tests share, on every build: a folder of fixture icons,
// each one solid colour so that the pixels tell which file an image box
// shows; a recorder of the boxes the program would show; a window built as
// the program builds it; and what a person does to it and sees of it
// (clicks, typing, keys, the focus, the window's pixels). The first half is
// plain C++; the second has one implementation per backend (qt/, windows/,
// web/).
#pragma once

#include "Densidad.h"
#include "Dialogos.h"
#include "EscritorIco.h"
#include "Graficos.h"
#include "Iconos.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TButton;
class TControl;
class TEdit;
class TForm;
class TForm1;
class TImage;
class TLabel;

// The twenty-one names the window reads its pictures by, as the tests know
// them: the blank, the four bit pictures, then "0.ico" to "F.ico".
const std::vector<std::string>& NombresDeIconos();

// The colour each fixture icon is filled with.
TColor ColorDeArchivo(const std::string& Nombre);

// A square of one colour, and a one-image .ico of it.
TMapaDeBits Solida(int Lado, TColor Color);
std::string IcoSolido(int Lado, TColor Color);

// A temporary folder holding the twenty-one fixture icons, made the current
// directory while it lives. Only those names are there: a picture the window
// asks for under any other name fails to load. Given a name, the folder has
// it (inside a temporary one).
class CarpetaDeIconos {
public:
    explicit CarpetaDeIconos(const std::filesystem::path& Nombre = {});
    ~CarpetaDeIconos();
    CarpetaDeIconos(const CarpetaDeIconos&) = delete;
    CarpetaDeIconos& operator=(const CarpetaDeIconos&) = delete;

    // The full path, as the program names it in its messages.
    std::string Ruta(const std::string& Nombre) const;
    void Quita(const std::string& Nombre) const;
    void Restaura(const std::string& Nombre) const;
    void Escribe(const std::string& Nombre, const std::string& Datos) const;
    void CreaCarpeta(const std::string& Nombre) const;

private:
    std::filesystem::path Raiz;
    std::filesystem::path Dir;
    std::filesystem::path Anterior;
};

// A folder name that is not UTF-8 where the system allows one (on Linux,
// the byte E1 of an old Latin-1 "á"; Windows names folders in UTF-16, and
// there the nearest is a name beyond any ANSI code page), and how the
// program's messages show it.
struct TNombreRaro {
    std::filesystem::path Nombre;
    std::string Bytes;       // as a path's u8string holds it
    std::string EnMensajes;
};
TNombreRaro NombreQueNoEsUtf8();

// How long a current folder's path the tests make, in bytes of UTF-8: on
// Linux past the 4,096 the kernel names; on Windows past the 260 characters
// of MAX_PATH. Windows itself keeps a current folder to 260 without long
// paths turned on; Wine 8 takes longer ones, but past about 800 characters
// its own code crashes while the program throws an exception (a failed
// load), so the Windows build stops short of that.
extern const std::size_t RutaActualMasLarga;

// Records every message box and error box instead of showing it.
class RegistroDeCuadros {
public:
    RegistroDeCuadros();
    ~RegistroDeCuadros();

    std::vector<TCuadro> Cuadros;

private:
    TPresentador Anterior;
};

// The window as the program makes it: built, then its OnCreate run.
std::unique_ptr<TForm1> CreaVentana();

// A point, in pixels.
struct TPunto {
    int x, y;
    bool operator==(const TPunto& o) const { return x == o.x && y == o.y; }
};

// The pixels of a window's client area, each 0x00RRGGBB. A pixel asked for
// outside the capture (a window smaller than the test expects) is never
// read: the first such pixel of a capture fails the test with the point and
// the capture's size, and every one reads as FueraDeLaCaptura, which is no
// colour. Outside pixels are not written either.
class TCaptura {
public:
    static constexpr TColor FueraDeLaCaptura = 0xFF000000u;

    TCaptura() = default;
    TCaptura(int Ancho, int Alto) : W(Ancho), H(Alto), P(std::size_t(Ancho) * std::size_t(Alto)) {}

    int Ancho() const { return W; }
    int Alto() const { return H; }
    TColor Pixel(int x, int y) const
    {
        if (!Dentro(x, y))
            return Fuera(x, y);
        return P[std::size_t(y) * std::size_t(W) + std::size_t(x)];
    }
    void Pon(int x, int y, TColor c)
    {
        if (!Dentro(x, y))
            Fuera(x, y);
        else
            P[std::size_t(y) * std::size_t(W) + std::size_t(x)] = c & 0xFFFFFF;
    }
    TCaptura Recorte(int x, int y, int Ancho, int Alto) const;
    bool operator==(const TCaptura& o) const { return W == o.W && H == o.H && P == o.P; }
    bool operator!=(const TCaptura& o) const { return !(*this == o); }

private:
    bool Dentro(int x, int y) const { return x >= 0 && y >= 0 && x < W && y < H; }
    TColor Fuera(int x, int y) const;

    int W = 0, H = 0;
    std::vector<TColor> P;
    mutable bool FueraDicho = false;
};

// A few pixels of a window's client area, each what Captura would give
// there, read without drawing or copying the rest of the window: what each
// point shows, in order. A point outside the area is never read, as in a
// capture: the first fails the test with the point and the area's size, and
// each reads as FueraDeLaCaptura.
std::vector<TColor> Pixeles(const TForm& Ventana, const std::vector<TPunto>& Puntos);

// Which fixture file an image box shows, judged by the pixel at its centre
// ("" when it matches none).
std::string ArchivoMostrado(const TCaptura& Captura, const TImage* Caja);

// What the twenty image boxes show, Image0 first.
std::vector<std::string> ArchivosMostrados(const TForm1& Ventana);

// The screen's dots per inch the test was started for (CONVERSOR_DPI; 96
// when unset), and a design length at that density, as the test expects it:
// the nearest device pixel, halves up.
int DpiEsperado();
int Escalado(int Diseno);

// ---- One implementation per backend

// What the toolkit needs before the tests start (on Qt, a platform that
// needs no display).
void PreparaLasPruebas();

// The longest entry the model-based test types. Wine's entry field takes a
// time that grows with the square of its text's length (100 000 digits take
// seconds there), so the Windows build types long entries of a few thousand.
extern const std::size_t EntradaLargaMaxima;
// How far, in pixels, the system may set or measure a text away from where
// Tahoma's own figures put it. Qt lays text out from the font's figures: 0.
// Under Wine the rasterizer hints the glyphs to whole pixels (the digits
// stand a row higher) and draws Tahoma bold italic by emboldening the
// regular face, a pixel wider a letter.
extern const int HolguraDeFilasDeTexto;
extern const int HolguraDeAnchoDeTexto;

// How many seeds the test of input at random moments (test_destiempo.cpp)
// plays in a test run: each seed's window is shown twice and its boxes are
// real, a round trip to Wine's server or the page at each step.
extern const unsigned SemillasADestiempo;

// The window's client area as the window paints it: on Qt every control;
// on Windows the painted ones (labels, shapes, image boxes) over the
// window's colour, without the system's own buttons and entry field; in the
// browser the same, the canvas they are painted on, without the page's own
// buttons and entry field.
TCaptura Captura(const TForm& Ventana);

// The size of the window's client area as Captura gives it, and the colours
// at points all inside it, each read as Captura reads it: Pixeles checks
// the points and asks for these.
TTamano TamanoDeCaptura(const TForm& Ventana);
std::vector<TColor> LeePixeles(const TForm& Ventana, const std::vector<TPunto>& Puntos);

// Where a control stands in the window's client area, in device pixels.
TCajaEnPixeles CajaEnPantalla(const TControl* Control);

// Clicks a button as the mouse does (nothing happens when it is disabled).
void Pulsa(TControl* Boton);
// Two clicks in quick succession, as a mouse makes them: to the system the
// second is a double click.
void PulsaDosVeces(TControl* Boton);

// A click another program or a script gives the button, as an automation
// tool or a screen reader's "click" does: on Qt a queued click(), on
// Windows a posted BM_CLICK, in the browser the element's click() from a
// script. It reaches the program when the toolkit next handles what waits,
// not at once, even while a box is open.
void PulsaDesdeFuera(TControl* Boton);

// Tells the window it is now on a screen of Dpi dots per inch, as the
// system or another program may: on Windows a posted WM_DPICHANGED with no
// rectangle. Nothing on Qt's offscreen screen and in the page, whose
// density a test cannot change from inside.
void CambiaLaDensidad(TForm& Ventana, int Dpi);

// Whether the window takes the mouse and the keyboard: enabled, with no box
// over it.
bool AceptaEntrada(const TForm& Ventana);

// What a real box showed while it was open: its title; its text as a
// person reads it (markup would be read as what it draws); whether it shows
// the error icon (a box showing any other fails the test); whether it lies
// on the screen (in the browser, in the page's view); whether its text lies
// inside it with room for every line; and whether its text reads left to
// right as the box's own words do.
struct TCuadroVisto {
    std::string Titulo, Texto;
    bool ConIcono;
    bool EnPantalla = false;
    bool TextoEntero = false;
    bool DeIzquierdaADerecha = false;
};
// How each real box is closed: with its OK button, as a user would; or
// taken away by someone else: in the browser removed from the page by a
// script, on Windows closed by another program's WM_CLOSE, on Qt closed
// as the window system closes a window.
enum class TCierre { ConOk, Quitado };
// Runs Accion with real boxes: each box that opens is read, then the
// buttons Mientras are clicked from outside (PulsaDesdeFuera, each click
// reaching the program while the box is open), then the box is closed.
// What each showed, in order.
std::vector<TCuadroVisto> ConCuadrosReales(const std::function<void()>& Accion, TCierre Cierre = TCierre::ConOk,
                                           const std::vector<TControl*>& Mientras = {});

// Lets the toolkit handle what is waiting until the window is the active
// one, the one the keyboard goes to; false if it is not within seconds.
bool LlegaASerActiva(const TForm& Ventana);

// Shows the window, makes it the active one and waits until it is on
// screen; false if it never gets there.
bool MuestraActiva(TForm& Ventana);

// Lets the toolkit handle what is waiting (paints, posted events).
void ProcesaEventos();

// Types the text into the entry field as the keyboard does.
void Teclea(TEdit* Entrada, const std::string& Texto);

// Replaces the entry's text with Texto, UTF-16 code units as a paste or
// another program puts them there, a surrogate on its own or a NUL
// included; false where the toolkit's field cannot hold that text (a
// Windows field's text ends at a NUL).
bool PegaEnLaEntrada(TEdit* Entrada, const std::u16string& Texto);

// Presses and releases a key on the control that has the focus.
enum class TTecla { Tab, Enter, Espacio };
void PulsaTecla(TTecla Tecla);

// The window's control that has the keyboard focus, or nullptr.
TControl* ConFoco(const TForm1& Ventana);

// What a screen reader finds among the window's children, in its order:
// each one's name, its value (what it shows, the description a reader reads
// after the name) and whether it shows. On Qt the window's accessible
// children; on Windows the children of the object the window answers
// WM_GETOBJECT with, the system's windows and the painted controls; in the
// browser the window's page elements a reader is not told to leave out, in
// the page's order, as their ARIA attributes name them.
struct TParteLeida {
    std::string Nombre, Valor;
    bool Visible;
    bool operator==(const TParteLeida& o) const
    {
        return Nombre == o.Nombre && Valor == o.Valor && Visible == o.Visible;
    }
};
std::vector<TParteLeida> PartesLeidas(const TForm& Ventana);

// Where the window's frame has its top-left corner on the screen.
TPunto EsquinaDeLaVentana(const TForm& Ventana);

// The font a control draws its text in, as the toolkit reports it.
struct TFuenteVista {
    std::string Familia;
    int Alto;  // character height in pixels
    bool Negrita, Cursiva;
};
TFuenteVista FuenteDe(const TControl* Control);

// Whether a label's text keeps to its right edge whatever its direction.
bool AlineadaALaDerecha(const TLabel* Etiqueta);

// Whether a button is the window's default button (clicked by Enter anywhere).
bool EsBotonPorDefecto(const TButton* Boton);

// What may lie under a picture's name and is no plain file (a folder; on
// Linux a pipe, a link to a device), how to make it there, and the reason
// the load gives for it.
struct TNoEsArchivo {
    std::string Que;
    void (*Crea)(const std::string& Ruta);
    std::string Razon;
};
std::vector<TNoEsArchivo> LoQueNoEsArchivo();

// The system's own text for a file that does not exist, as the program puts
// it after "Cannot open file "…". ".
std::string TextoDeArchivoInexistente();

// The message of a failed load of a file that does not exist, and the text
// of the error box that shows it.
std::string MensajeDeInexistente(const std::string& Ruta);
std::string CuadroDeInexistente(const std::string& Ruta);
