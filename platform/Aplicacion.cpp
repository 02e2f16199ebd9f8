// What the application does the same on every toolkit: the one
// application object, its forms, its title, the running of handlers through
// its error reporting, and the error box.
#include "Formas.h"

#include "Dialogos.h"
#include "Interno.h"
#include "Nativo.h"

#include <cstdlib>

namespace {

TApplication ElPrograma;

} // namespace

TApplication* Application = &ElPrograma;

std::string TituloPorOmision()
{
    const std::string Ruta = KitDelPrograma().RutaDelPrograma();
    std::string Nombre = Ruta.substr(Ruta.find_last_of(SeparadoresDeRuta) + 1);
    const auto Punto = Nombre.rfind('.');
    // Only the last extension is cut, so "suma.v2.exe" gives "suma.v2"; a name whose only dot
    // comes first keeps it.
    if (Punto != std::string::npos && Punto > 0)
        Nombre.resize(Punto);
    return Nombre;
}

void TControl::EntregaA(TForm* Owner)
{
    Owner->Adopt(this);
    Forma = Owner;
}

void TForm::DoCreate()
{
    if (OnCreate)
        Application->Protect(this, [this] { OnCreate(this); });
}

TKit& KitDelPrograma()
{
    // Made on first use, so what runs before Initialize can already ask for the toolkit.
    if (!Application->Kit)
        Application->Kit = std::make_unique<TApplication::Toolkit>();
    return *Application->Kit;
}

TApplication::TApplication() = default;

TApplication::~TApplication()
{
    // The body of the destructor runs before the members go, so the toolkit still finds the forms
    // in Formas.
    if (Kit)
        Kit->AlSalir(Formas);
}

void TApplication::Initialize()
{
    if (Abierta)
        return;
    // Set before the toolkit opens, so that a second call, even one made during the opening, does
    // nothing.
    Abierta = true;
    if (!Kit)
        Kit = std::make_unique<Toolkit>();
    try {
        Kit->Abre(*this);
    } catch (const Exception& E) {
        NoArranca(E);
    }
    if (Title.empty())
        Title = TituloPorOmision();
}

void TApplication::Run()
{
    if (!Principal)
        return;
    Kit->HazPrincipal(*Principal);
    Principal->Show();
    Kit->Bucle();
    Finalize();
}

void TApplication::Finalize()
{
    // The forms are destroyed while the toolkit is still open. Principal only points into Formas
    // and would dangle after this.
    Formas.clear();
    Principal = nullptr;
    if (Kit)
        Kit->Cierra();
}

void TApplication::AddForm(std::unique_ptr<TForm> Form)
{
    // The first form added becomes the main one. Its address is taken here because the move below
    // leaves Form empty.
    if (!Principal)
        Principal = Form.get();
    Formas.push_back(std::move(Form));
}

// Whatever Action throws is caught here and reaches OnException, or the error box when there is
// none, as an Exception; other types are converted first.
void TApplication::Protect(TObject* Sender, const std::function<void()>& Action)
{
    const auto Informa = [&](const Exception& E) {
        if (OnException)
            OnException(Sender, E);
        else
            ShowException(E);
    };
    try {
        Action();
    } catch (const Exception& E) {
        Informa(E);
    } catch (const std::exception& E) {
        Informa(Exception(E.what()));
    } catch (...) {
        Informa(Exception("Error inesperado"));
    }
}

void AtiendeClicDe(TButton& Boton)
{
    if (HayCuadroAbierto() || !Boton.Enabled() || !Boton.OnClick)
        return;
    Application->Protect(&Boton, [&Boton] { Boton.OnClick(&Boton); });
}

void TApplication::NoArranca(const Exception& E)
{
    ShowException(E);
    // The rest of Initialize never runs, but static objects are still destroyed, ElPrograma among
    // them.
    std::exit(1);
}

void TApplication::ShowException(const Exception& E)
{
    std::string Texto = E.Message;
    // Letters, digits and "?" come after "." in ASCII and get a full stop; ".", "!" and ")" do
    // not. The cast makes the bytes of a UTF-8 character count as above it even where char is
    // signed.
    if (!Texto.empty() && static_cast<unsigned char>(Texto.back()) > '.')
        Texto += '.';
    MuestraCuadro({TTipoCuadro::Error, Title, Texto});
}
