#include "ArchivoIcono.h"

#include "Graficos.h"

#include <cctype>
#include <cstdint>

namespace {

std::uint32_t Lee16(const unsigned char* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8; }
std::uint32_t Lee32(const unsigned char* p) { return Lee16(p) | Lee16(p + 2) << 16; }

constexpr std::size_t Cabecera = 6;   // reserved, type, number of images
constexpr std::size_t Registro = 16;  // one image: size, colours, planes, bits, bytes, offset

} // namespace

std::vector<TEntradaIcono> ImagenesPosibles(const unsigned char* Datos, std::size_t Tamano)
{
    std::vector<TEntradaIcono> Entradas;
    if (Tamano < Cabecera)
        return Entradas;
    const int Anunciadas = int(Lee16(Datos + 4));
    for (int i = 0; i < Anunciadas; ++i) {
        const std::size_t FinRegistro = Cabecera + Registro * std::size_t(i + 1);
        if (FinRegistro > Tamano)
            break;
        const unsigned char* r = Datos + FinRegistro - Registro;
        const std::uint64_t Bytes = Lee32(r + 8);
        const std::uint64_t Desde = Lee32(r + 12);
        if (Bytes == 0 || Desde < FinRegistro || Desde + Bytes > Tamano)
            break;
        Entradas.push_back({r[0] ? r[0] : 256, r[1] ? r[1] : 256, std::size_t(Bytes), std::size_t(Desde)});
    }
    return Entradas;
}

void CompruebaExtension(const std::string& Nombre)
{
    const auto Barra = Nombre.find_last_of("\\/");
    const auto Punto = Nombre.rfind('.');
    std::string Extension;
    if (Punto != std::string::npos && (Barra == std::string::npos || Punto > Barra))
        Extension = Nombre.substr(Punto + 1);
    for (char& c : Extension)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (Extension != "ico")
        throw EInvalidGraphic("Unknown picture file extension (." + Extension + ")");
}

std::string MensajeNoSeAbre(const std::string& Ruta, const std::string& Razon)
{
    return "Cannot open file \"" + Ruta + "\". " + Razon;
}
