// Inside the platform layer only: what the shared part offers a backend
// (one folder: platform/qt, platform/windows, platform/web), and what the
// operating system's part (posix/, win32/) defines for it. Everything a
// user can notice (the text of a box and its wrapping, why a picture fails,
// which of an icon's images is shown, how much of a file is read, which
// control carries what a screen reader was told, a rounded shape's corners,
// a label's box that follows its text) is decided by the shared part; a
// backend only carries it out on its toolkit and system.
//
// A backend defines, in its own Nativo.h, the toolkit's sides the shared
// part makes and calls, each from the header of its seam in costuras/ (a
// piece left out is a compile error naming it): TApplication::Toolkit, the
// program's path, its boxes and its pictures' decoding
// (costuras/Aplicacion.h); TVentanaNativa, which makes each kind of
// control's TNativo (costuras/Control.h); a canvas for the painted
// controls (costuras/Lienzo.h); TGrafico, the decoded picture, with
// Vacio() saying whether it holds none; OyeNombreDelFoco, whether a screen
// reader speaks the new name of the control that has the focus, and
// LeeComoDocumento. The classes of Controles.h and Formas.h are the shared
// part's whole.
// Its backend.cmake finds the toolkit, sets CONVERSOR_VENTANA and defines
// conversor_programa(); its CMakeLists.txt builds the library platform from
// platform_comun and its own sources, and the interface platform_nativo for
// its test support (tests/apoyo/<folder>).
#pragma once

#include "ArchivoIcono.h"
#include "Dialogos.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct TGrafico;
class TButton;
class TControl;
class TForm;

// ---- The application

// The characters that end a folder's name in a path on this system.
extern const char* const SeparadoresDeRuta;
// The application's title when none is set: the program file's name
// without its extension (shared, Aplicacion.cpp).
std::string TituloPorOmision();

// ---- The entry field

// How many of Texto's first Unidades UTF-16 units fit in Cabe (the room left
// in the field) without a character split: a paste longer than the room
// keeps its beginning, cut between characters (shared, Entrada.cpp).
std::size_t UnidadesQueCaben(const char16_t* Texto, std::size_t Unidades, std::size_t Cabe);

// ---- Boxes

// Whether a box is open, or on its way to being shown (MuestraCuadro was
// called and has not returned): a box over a box counts once each.
bool HayCuadroAbierto();

// A click on Boton, from whatever it came (the mouse, the keyboard, another
// program, a script): its OnClick through the application's error
// reporting, unless a box is open. A handler never runs inside another
// handler's box.
void AtiendeClicDe(TButton& Boton);


// ---- What a screen reader is told (TForm::Anuncia, shared, Accesible.cpp)

// The control of Forma's that has (or, on a toolkit that keeps it, last had)
// the window's keyboard focus and is read by a screen reader; null when
// none is, and the window itself tells the text (shared, Formas.cpp).
TControl* ControlConElFoco(const TForm& Forma);

// ---- Files, for the picture load

// What a name leads to.
enum class TClaseDeArchivo { Normal, Carpeta, Tuberia, Dispositivo, Conector, Otra };

struct TFicha {
    TClaseDeArchivo Clase;
    std::uintmax_t Tamano;  // in bytes; meaningful for a normal file
};

// A failure of the system's, with its reason in the system's own words.
struct EFalloDelSistema {
    std::string Razon;
};

// A file open for reading; closed with the object.
class TArchivoAbierto {
public:
    virtual ~TArchivoAbierto() = default;
    // What the open file is, asked of the file itself.
    virtual TFicha Ficha() const = 0;
    // Reads up to Cuantos bytes into Destino and returns how many; 0 at the end.
    virtual std::size_t Lee(char* Destino, std::size_t Cuantos) = 0;
};

// Each throws EFalloDelSistema when the system refuses. Names are UTF-8 and
// taken relative to the current folder as they are, never joined to its
// path: a folder the system cannot name (deleted, too long, not UTF-8) still
// opens what is in it.
//
// What the name leads to (through links), without opening it.
TFicha FichaDelNombre(const std::string& Nombre);
// Opens the name for reading without waiting on anything: a pipe's other
// end is not awaited, nor a device made ready.
std::unique_ptr<TArchivoAbierto> AbreSinEsperar(const std::string& Nombre);
// The current folder's path as the system holds it (bytes, on a system
// that names files by bytes), ending in its separator; empty when the
// system cannot tell it (the folder was deleted, say). For messages only.
std::string CarpetaActualParaMensajes();

// ---- Pictures

// The screen Forma shows on has another density now: each label sized to
// its text is measured again, and each image box shows the image of its
// file a load would choose there (TPicture::EligeOtraVez), as a window
// opened there would show them (shared, Controles.cpp).
void OtraDensidad(TForm& Forma);
