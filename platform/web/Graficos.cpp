// Pictures in the browser: the page decodes the image the shared load chose
// (platform/CargaDeImagen.cpp), handed over as an icon file of that one image.
#include "Graficos.h"

#include "Interno.h"
#include "Nativo.h"
#include "Puente.h"

#include <cstdint>

namespace {

void Pon16(std::string& s, unsigned v)
{
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}

void Pon32(std::string& s, std::uint32_t v)
{
    Pon16(s, v & 0xFFFF);
    Pon16(s, v >> 16);
}

// An icon file whose directory lists only the entry chosen, so that the
// browser has no other image to pick.
std::string IconoDeUnaImagen(const std::string& Datos, const TEntradaIcono& e)
{
    std::string s;
    Pon16(s, 0);
    Pon16(s, 1);  // an icon
    Pon16(s, 1);  // of one image
    // The entry's own record, but for where its image starts.
    s.append(Datos, e.Registro, 12);
    Pon32(s, 6 + 16);
    s.append(Datos, e.Desde, e.Bytes);
    return s;
}

} // namespace

TGrafico::~TGrafico()
{
    if (Imagen)
        cv_suelta_imagen(Imagen);
}


bool DecodificaImagen(const std::string& Datos, const TEntradaIcono& e, TGrafico& Destino)
{
    const std::string Icono = IconoDeUnaImagen(Datos, e);
    // The same bytes decoded before make the same image at once; otherwise
    // the page is painted first, so that what the handler did so far shows
    // while the browser decodes.
    int Nueva = cv_ya_decodificada(Icono.data(), int(Icono.size()));
    if (!Nueva) {
        PintaLoPendiente();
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
