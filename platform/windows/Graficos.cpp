// Pictures on Windows: the system's own icon reader decodes the image the
// shared load chose (platform/CargaDeImagen.cpp).
#include "Graficos.h"

#include "Interno.h"
#include "Nativo.h"

namespace {

// The format version CreateIconFromResourceEx reads: that of icons since
// Windows 3.0, the only one there is.
constexpr DWORD VersionDeIcono = 0x00030000;

} // namespace

// Windows decodes a picture as it is loaded, in no time: nothing to do ahead.
void AnticipaImagen(const std::string&) {}

bool DecodificaImagen(const std::string& Datos, const TEntradaIcono& e, TGrafico& Destino)
{
    // Unscaled, from the bytes the directory gives (which lie inside the file).
    auto* Imagen = reinterpret_cast<BYTE*>(const_cast<char*>(Datos.data() + e.Desde));
    TIconoGdi Nuevo(
        CreateIconFromResourceEx(Imagen, DWORD(e.Bytes), TRUE, VersionDeIcono, e.Ancho, e.Alto, LR_DEFAULTCOLOR));
    if (!Nuevo)
        return false;
    Destino.Icono = std::move(Nuevo);
    Destino.Ancho = e.Ancho;
    Destino.Alto = e.Alto;
    return true;
}
