#include "ArchivoIcono.h"

#include <cstdint>

namespace {

std::uint32_t Lee16(const unsigned char* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8; }
std::uint32_t Lee32(const unsigned char* p) { return Lee16(p) | Lee16(p + 2) << 16; }

constexpr std::size_t Cabecera = 6;   // reserved, type, number of images
constexpr std::size_t Registro = 16;  // one image: size, colours, planes, bits, bytes, offset

} // namespace

int ImagenesPosibles(const unsigned char* Datos, std::size_t Tamano)
{
    if (Tamano < Cabecera)
        return 0;
    const int Anunciadas = int(Lee16(Datos + 4));
    int i = 0;
    for (; i < Anunciadas; ++i) {
        const std::size_t FinRegistro = Cabecera + Registro * std::size_t(i + 1);
        if (FinRegistro > Tamano)
            break;
        const unsigned char* r = Datos + FinRegistro - Registro;
        const std::uint64_t Bytes = Lee32(r + 8);
        const std::uint64_t Desde = Lee32(r + 12);
        if (Bytes == 0 || Desde < FinRegistro || Desde + Bytes > Tamano)
            break;
    }
    return i;
}

std::string MensajeNoSeAbre(const std::string& Ruta, const std::string& Razon)
{
    return "Cannot open file \"" + Ruta + "\". " + Razon;
}
