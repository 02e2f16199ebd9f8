#include "EscritorIco.h"

namespace {

void Escribe16(std::string& b, std::uint16_t v)
{
    b += char(v & 0xFF);
    b += char(v >> 8);
}

void Escribe32(std::string& b, std::uint32_t v)
{
    Escribe16(b, std::uint16_t(v & 0xFFFF));
    Escribe16(b, std::uint16_t(v >> 16));
}

// A 32-bit uncompressed icon image: header, BGRA rows bottom-up, then the
// 1-bit transparency mask.
std::string ImagenIco(const TMapaDeBits& img)
{
    const int w = img.Ancho;
    const int h = img.Alto;
    const int BytesMascara = ((w + 31) / 32) * 4;
    std::string b;
    Escribe32(b, 40);
    Escribe32(b, std::uint32_t(w));
    Escribe32(b, std::uint32_t(2 * h));
    Escribe16(b, 1);
    Escribe16(b, 32);
    Escribe32(b, 0);
    Escribe32(b, std::uint32_t(w * h * 4 + BytesMascara * h));
    for (int i = 0; i < 4; ++i)
        Escribe32(b, 0);
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = img.Pixel(x, y);
            b += char(c & 0xFF);
            b += char((c >> 8) & 0xFF);
            b += char((c >> 16) & 0xFF);
            b += char(c >> 24);
        }
    for (int y = h - 1; y >= 0; --y) {
        std::string Fila(std::size_t(BytesMascara), '\0');
        for (int x = 0; x < w; ++x)
            if ((img.Pixel(x, y) >> 24) == 0)
                Fila[std::size_t(x / 8)] = char(Fila[std::size_t(x / 8)] | (0x80 >> (x % 8)));
        b += Fila;
    }
    return b;
}

} // namespace

std::string ArchivoIco(const std::vector<TMapaDeBits>& Imagenes)
{
    std::string Cabecera;
    Escribe16(Cabecera, 0);
    Escribe16(Cabecera, 1);
    Escribe16(Cabecera, std::uint16_t(Imagenes.size()));
    std::string Cuerpo;
    std::uint32_t Desplazamiento = std::uint32_t(6 + 16 * Imagenes.size());
    for (const TMapaDeBits& img : Imagenes) {
        const std::string Datos = ImagenIco(img);
        Cabecera += char(img.Ancho >= 256 ? 0 : img.Ancho);
        Cabecera += char(img.Alto >= 256 ? 0 : img.Alto);
        Cabecera += '\0';
        Cabecera += '\0';
        Escribe16(Cabecera, 1);
        Escribe16(Cabecera, 32);
        Escribe32(Cabecera, std::uint32_t(Datos.size()));
        Escribe32(Cabecera, Desplazamiento);
        Desplazamiento += std::uint32_t(Datos.size());
        Cuerpo += Datos;
    }
    return Cabecera + Cuerpo;
}
