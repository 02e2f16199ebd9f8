// What a backend supplies for the application: its toolkit, set up, run and
// taken down, and what the shared part asks of it beyond the windows (the
// program's path, the boxes, the pictures' decoding). The backend's Nativo.h
// defines TApplication::Toolkit as a TKit; the shared part (Aplicacion.cpp)
// makes it, so a piece left out is a compile error naming it. Everything
// else TApplication does is shared.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TApplication;
class TForm;
struct TCuadro;
struct TEntradaIcono;
struct TGrafico;

struct TKit {
    virtual ~TKit() = default;
    // Sets the toolkit up, once, before the first window. Throws Exception
    // when no window could be made: the error box, then the end.
    virtual void Abre(TApplication& Aplicacion) = 0;
    // Dispatches events until the main window is closed.
    virtual void Bucle() = 0;

    // The program file's full path, UTF-8 (TituloPorOmision takes its name).
    virtual std::string RutaDelPrograma() const = 0;

    // Shows a real box, with no owner window, and returns when it is
    // closed. The text comes as the box must show it (TextoPartido); the
    // backend adds nothing a user would see (MuestraCuadro, Dialogos.cpp).
    virtual void MuestraEnPantalla(const TCuadro& Cuadro) = 0;
    // The window's input that waits to be handled, dropped as the last box
    // closes: what was aimed at the window while a box was open, or about
    // to open, is not delivered after it, as a modal box on the desktop
    // drops it (on a toolkit whose box's own loop already drops it, nothing).
    virtual void DescartaEntradaPendiente() = 0;
    // Notes which window is active and which of its controls has the
    // keyboard focus; the function returned makes them so again (the window
    // alone when that control can no longer take the focus; nothing when
    // the window is gone).
    virtual std::function<void()> RecuerdaFoco() = 0;

    // Decodes the icon image Entrada of the file Datos into Destino, at the
    // entry's size. Destino changes only when it succeeds; false when the
    // toolkit cannot decode it (CargaDeImagen.cpp).
    virtual bool DecodificaImagen(const std::string& Datos, const TEntradaIcono& Entrada, TGrafico& Destino) = 0;

    // Where the toolkit needs them (nothing otherwise):
    // The picture file a window about to be made shows first, read and
    // decoded ahead where the toolkit decodes pictures apart from the
    // program (AnticipaImagen, Graficos.h).
    virtual void Anticipa(const std::string& Archivo) { static_cast<void>(Archivo); }
    // Principal is the main window, whose closing ends the event loop.
    virtual void HazPrincipal(TForm& Principal) { static_cast<void>(Principal); }
    // The forms are released: the toolkit goes too.
    virtual void Cierra() {}
    // The process ends without Finalize, among the exit-time destructors:
    // what cannot be torn down then is left to the end of the process.
    virtual void AlSalir(std::vector<std::unique_ptr<TForm>>& Formas) { static_cast<void>(Formas); }
};

// The toolkit of the program's application object (Application), set up
// by Initialize; made, not yet set up, when asked before.
TKit& KitDelPrograma();
