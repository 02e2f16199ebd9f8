// Loading a picture file, the same on every backend: which names are read,
// what is refused before it is read, how much is read, which of an icon's
// images is shown and what the user is told when it fails. The backend
// opens and reads the file and decodes the one image chosen (Interno.h).
#include "Graficos.h"

#include "ArchivoIcono.h"
#include "Controles.h"
#include "Formas.h"
#include "Iconos.h"
#include "Interno.h"
#include "Nativo.h"

#include <algorithm>
#include <cmath>

TPicture::TPicture(TImage* B) : Caja(B), Decodificado(std::make_unique<TGrafico>()) {}
TPicture::~TPicture() = default;

bool TPicture::Empty() const { return Decodificado->Vacio(); }

namespace {

// Why what a name leads to is not a file a picture can be read from.
std::string RazonNoEsArchivo(TClaseDeArchivo Clase)
{
    switch (Clase) {
    case TClaseDeArchivo::Carpeta:
        return "Is a directory";
    case TClaseDeArchivo::Tuberia:
        return "Is a named pipe, not a file";
    case TClaseDeArchivo::Dispositivo:
        return "Is a device, not a file";
    case TClaseDeArchivo::Conector:
        return "Is a socket, not a file";
    default:
        return "Is not a regular file";
    }
}

EFOpenError NoSeAbre(const std::string& Nombre, const std::string& Razon)
{
    return EFOpenError(MensajeNoSeAbre(RutaLegible(CarpetaActualParaMensajes() + Nombre), Razon));
}

// The whole file, which must be a normal one of at most TamanoMaximoIcono
// bytes. Nothing here waits: what is not a normal file (a pipe, a device, a
// directory, also through a link) is refused before it is opened, and again
// after, in case it was swapped in between; a larger file is refused unread.
std::string LeeArchivo(const std::string& Nombre)
{
    const auto Comprueba = [&](const TFicha& f) {
        if (f.Clase != TClaseDeArchivo::Normal)
            throw NoSeAbre(Nombre, RazonNoEsArchivo(f.Clase));
        if (f.Tamano > TamanoMaximoIcono)
            throw EInvalidGraphic(MensajeIconoNoValido);
    };
    try {
        Comprueba(FichaDelNombre(Nombre));
        const std::unique_ptr<TArchivoAbierto> Archivo = AbreSinEsperar(Nombre);
        const TFicha Ficha = Archivo->Ficha();
        Comprueba(Ficha);

        // One byte more than the bound tells a file that grew past it.
        std::string Datos(std::size_t(std::min<std::uintmax_t>(Ficha.Tamano, TamanoMaximoIcono)) + 1, '\0');
        std::size_t Leidos = 0;
        while (std::size_t n = Archivo->Lee(Datos.data() + Leidos, Datos.size() - Leidos)) {
            Leidos += n;
            if (Leidos == Datos.size() && Leidos <= TamanoMaximoIcono)
                Datos.resize(std::min(Datos.size() * 2, TamanoMaximoIcono + 1));
        }
        if (Leidos > TamanoMaximoIcono)
            throw EInvalidGraphic(MensajeIconoNoValido);
        Datos.resize(Leidos);
        return Datos;
    } catch (const EFalloDelSistema& e) {
        throw NoSeAbre(Nombre, e.Razon);
    }
}

// Of the images that lie inside the file, the one that covers the pixels
// the picture takes in the box.
struct TEleccion {
    TEntradaIcono Entrada;
    TTamano Logico;  // the size on screen, in logical pixels
};

TEleccion Elige(const std::string& Datos, const TImage& Caja)
{
    const std::vector<TEntradaIcono> Entradas =
        ImagenesPosibles(reinterpret_cast<const unsigned char*>(Datos.data()), Datos.size());
    std::vector<TTamano> t;
    for (const TEntradaIcono& e : Entradas)
        t.push_back({e.Ancho, e.Alto});
    // The smallest image gives the size on screen; larger ones are sharper
    // renditions of it for high-density screens.
    const TTamano Logico = TamanoLogico(t);
    if (!Logico.Valido())
        throw EInvalidGraphic(MensajeIconoNoValido);
    const double Escala = Caja.DevicePixelRatio();
    const TTamano Base = TamanoEnLaCaja(Logico, {Caja.Width(), Caja.Height()}, Caja.Stretch());
    const TTamano Deseado{int(std::ceil(Base.Ancho * Escala)), int(std::ceil(Base.Alto * Escala))};
    return {Entradas[std::size_t(MejorImagen(t, Deseado))], Logico};
}

} // namespace

void AnticipaImagen(const std::string& FileName) { KitDelPrograma().Anticipa(FileName); }

void TPicture::LoadFromFile(const std::string& FileName)
{
    CompruebaExtension(FileName);
    // Whatever else goes wrong (memory, say) is a picture that cannot be
    // shown: the user sees one of the two failures and never an internal text.
    try {
        const std::string Datos = LeeArchivo(FileName);
        const TEleccion e = Elige(Datos, *Caja);
        if (!KitDelPrograma().DecodificaImagen(Datos, e.Entrada, *Decodificado))
            throw EInvalidGraphic(MensajeIconoNoValido);
        AnchoLogico = e.Logico.Ancho;
        AltoLogico = e.Logico.Alto;
        AnchoElegido = e.Entrada.Ancho;
        AltoElegido = e.Entrada.Alto;
    } catch (const Exception&) {
        throw;
    } catch (...) {
        throw EInvalidGraphic(MensajeIconoNoValido);
    }
    NombreDeArchivo = FileName;
    Caja->PictureChanged();
}

void TPicture::EligeOtraVez()
{
    if (NombreDeArchivo.empty())
        return;
    try {
        const std::string Datos = LeeArchivo(NombreDeArchivo);
        const TEleccion e = Elige(Datos, *Caja);
        if (e.Logico.Ancho != AnchoLogico || e.Logico.Alto != AltoLogico ||
            (e.Entrada.Ancho == AnchoElegido && e.Entrada.Alto == AltoElegido))
            return;
        if (!KitDelPrograma().DecodificaImagen(Datos, e.Entrada, *Decodificado))
            return;
        AnchoElegido = e.Entrada.Ancho;
        AltoElegido = e.Entrada.Alto;
    } catch (...) {
        return;
    }
    Caja->PictureChanged();
}

