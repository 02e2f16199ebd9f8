// What a backend supplies for the application: its toolkit, set up, run and
// taken down. The backend's Nativo.h defines TApplication::Toolkit as a
// TKit; the shared part (Aplicacion.cpp) makes it, so a step left out is a
// compile error naming it. Everything else TApplication does is shared.
#pragma once

#include <memory>
#include <vector>

class TApplication;
class TForm;

struct TKit {
    virtual ~TKit() = default;
    // Sets the toolkit up, once, before the first window. Throws Exception
    // when no window could be made: the error box, then the end.
    virtual void Abre(TApplication& Aplicacion) = 0;
    // Dispatches events until the main window is closed.
    virtual void Bucle() = 0;

    // Where the toolkit needs them (nothing otherwise):
    // Principal is the main window, whose closing ends the event loop.
    virtual void HazPrincipal(TForm& Principal) { static_cast<void>(Principal); }
    // The forms are released: the toolkit goes too.
    virtual void Cierra() {}
    // The process ends without Finalize, among the exit-time destructors:
    // what cannot be torn down then is left to the end of the process.
    virtual void AlSalir(std::vector<std::unique_ptr<TForm>>& Formas) { static_cast<void>(Formas); }
};
