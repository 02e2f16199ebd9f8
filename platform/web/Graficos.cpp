// Pictures in the browser: the page decodes the image the shared load chose
// (platform/CargaDeImagen.cpp), handed over as an icon file of that one image.
#include "Graficos.h"

#include "Interno.h"
#include "Nativo.h"
#include "Puente.h"

#include "ArchivoIcono.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

void Pon16(char* s, unsigned v)
{
    s[0] = char(v & 0xFF);
    s[1] = char((v >> 8) & 0xFF);
}

void Pon32(char* s, std::uint32_t v)
{
    Pon16(s, v & 0xFFFF);
    Pon16(s + 2, v >> 16);
}

// An icon file whose directory lists only the entry chosen, so that the
// browser has no other image to pick.
std::string IconoDeUnaImagen(const std::string& Datos, const TEntradaIcono& e)
{
    char Cabecera[6 + 16];
    Pon16(Cabecera, 0);
    Pon16(Cabecera + 2, 1);  // an icon
    Pon16(Cabecera + 4, 1);  // of one image
    // The entry's own record, but for where its image starts.
    Datos.copy(Cabecera + 6, 12, e.Registro);
    Pon32(Cabecera + 18, 6 + 16);
    std::string s;
    s.reserve(sizeof Cabecera + e.Bytes);
    s.append(Cabecera, sizeof Cabecera);
    s.append(Datos, e.Desde, e.Bytes);
    return s;
}

} // namespace

TGrafico::~TGrafico()
{
    if (Imagen)
        cv_suelta_imagen(Imagen);
}


bool TApplication::Toolkit::DecodificaImagen(const std::string& Datos, const TEntradaIcono& e, TGrafico& Destino)
{
    const std::string Icono = IconoDeUnaImagen(Datos, e);
    // The same bytes decoded before make the same image at once; otherwise
    // the windows shown are painted first, so that what the handler did so
    // far shows while the browser decodes (a window still being made shows
    // once it is whole).
    int Nueva = cv_ya_decodificada(Icono.data(), int(Icono.size()));
    if (!Nueva) {
        PintaLoPendiente(true);
        Nueva = cv_decodifica(Icono.data(), int(Icono.size()));
    }
    if (!Nueva)
        return false;
    if (Destino.Imagen)
        cv_suelta_imagen(Destino.Imagen);
    Destino.Imagen = Nueva;
    Destino.Ancho = e.Ancho;
    Destino.Alto = e.Alto;
    return true;
}

namespace {

// Every image of the icon file, handed over as a load hands it, decoded
// ahead and kept. A file that cannot be read is left to the load, which
// tells what is wrong with it.
void PreparaArchivo(const std::string& Nombre)
{
    try {
        const TFicha Ficha = FichaDelNombre(Nombre);
        if (Ficha.Clase != TClaseDeArchivo::Normal || Ficha.Tamano > TamanoMaximoIcono)
            return;
        std::string Datos(std::size_t(Ficha.Tamano), '\0');
        const std::unique_ptr<TArchivoAbierto> Archivo = AbreSinEsperar(Nombre);
        std::size_t Leidos = 0;
        while (std::size_t n = Archivo->Lee(Datos.data() + Leidos, Datos.size() - Leidos))
            Leidos += n;
        Datos.resize(Leidos);
        for (const TEntradaIcono& e : ImagenesPosibles(reinterpret_cast<const unsigned char*>(Datos.data()), Datos.size())) {
            const std::string Icono = IconoDeUnaImagen(Datos, e);
            cv_prepara_imagen(Icono.data(), int(Icono.size()));
        }
    } catch (...) {
    }
}

} // namespace

// The browser decodes while the program makes the window: the program
// waits at once for the images' checks, which are the page's own work and
// would otherwise wait for the program's next wait, so that the browser
// decodes them meanwhile.
void TApplication::Toolkit::Anticipa(const std::string& FileName)
{
    PreparaArchivo(FileName);
    cv_comprobadas();
}

// The page's pictures decoded ahead, while the page is idle after its first
// paint: every image of each icon file in the program's folder (the page's
// own files), so that a click finds the image its load chooses already
// decoded. The page calls this for the first file, then the next, one in
// each idle moment, while the program waits; 0 once there are no more.
extern "C" EMSCRIPTEN_KEEPALIVE int cv_prepara_imagenes(int Cual)
try {
    // The folder is read once, as the first is asked for.
    static std::vector<std::string> Iconos;
    if (Cual == 0) {
        Iconos.clear();
        for (const std::string& n : NombresDeLaCarpeta()) {
            try {
                CompruebaExtension(n);
                Iconos.push_back(n);
            } catch (...) {
            }
        }
        std::sort(Iconos.begin(), Iconos.end());
    }
    if (Cual < 0 || std::size_t(Cual) >= Iconos.size())
        return 0;
    PreparaArchivo(Iconos[std::size_t(Cual)]);
    return 1;
} catch (...) {
    return 1;
}
