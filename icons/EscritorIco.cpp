/*
 * Builds icon and PNG files in memory as byte strings, appending each field in file order.
 * ArchivoIco grows two strings side by side, the directory and the image data, and joins them at
 * the end, so each entry's offset is worked out before the data has its final place. Icon fields
 * go out least significant byte first through Escribe16 and Escribe32, while PNG fields use
 * Escribe32Al; mixing them up gives an unreadable file. PngSinComprimir wraps its pixels in a zlib
 * stream and hands the parts to Trozo.
 */
#include "EscritorIco.h"

#include <algorithm>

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
    // Mask rows are padded to whole 32-bit words: 48 pixels need 6 bytes and take 8.
    const int BytesMascara = ((w + 31) / 32) * 4;
    std::string b;
    Escribe32(b, 40);
    Escribe32(b, std::uint32_t(w));
    // The header's height counts the colour rows and the mask rows together, so a 48-pixel image
    // says 96.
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
        // Only fully transparent pixels set their bit, the leftmost pixel in the highest one: x =
        // 10 sets 0x20 in byte 1.
        for (int x = 0; x < w; ++x)
            if ((img.Pixel(x, y) >> 24) == 0)
                Fila[std::size_t(x / 8)] = char(Fila[std::size_t(x / 8)] | (0x80 >> (x % 8)));
        b += Fila;
    }
    return b;
}

// PNG's and zlib's numbers are written most significant byte first.
void Escribe32Al(std::string& b, std::uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        b += char((v >> (8 * i)) & 0xFF);
}

std::uint32_t Crc32(const std::string& b)
{
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char Byte : b) {
        c ^= static_cast<unsigned char>(Byte);
        // One bit per turn without a branch: 0 - (c & 1) is all ones when the low bit is set and
        // zero otherwise, so the polynomial is applied or masked away.
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// A PNG chunk: its length, its type and data, and their checksum.
void Trozo(std::string& b, const char* Tipo, const std::string& Datos)
{
    Escribe32Al(b, std::uint32_t(Datos.size()));
    // The checksum covers the type and the data but not the length, hence the joined string.
    const std::string Cuerpo = Tipo + Datos;
    b += Cuerpo;
    Escribe32Al(b, Crc32(Cuerpo));
}

} // namespace

std::string ArchivoIco(const std::vector<TImagenIco>& Imagenes)
{
    std::string Cabecera;
    Escribe16(Cabecera, 0);
    Escribe16(Cabecera, 1);
    Escribe16(Cabecera, std::uint16_t(Imagenes.size()));
    std::string Cuerpo;
    // Image data begins after the 6-byte header and one 16-byte entry per image: with two images,
    // at 38.
    std::uint32_t Desplazamiento = std::uint32_t(6 + 16 * Imagenes.size());
    for (const TImagenIco& i : Imagenes) {
        const TMapaDeBits& img = i.Mapa;
        const std::string Datos = i.Png.empty() ? ImagenIco(img) : i.Png;
        // The size field is one byte, in which 0 stands for 256. It comes from Mapa even when Png
        // is stored, so the two must agree.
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

std::string ArchivoIco(const std::vector<TMapaDeBits>& Imagenes)
{
    std::vector<TImagenIco> i;
    for (const TMapaDeBits& m : Imagenes)
        i.push_back({m, {}});
    return ArchivoIco(i);
}

std::string PngSinComprimir(const TMapaDeBits& img)
{
    // The rows, each after its filter byte (0: none), in RGBA.
    std::string Filas;
    for (int y = 0; y < img.Alto; ++y) {
        Filas += '\0';
        for (int x = 0; x < img.Ancho; ++x) {
            const std::uint32_t c = img.Pixel(x, y);
            // Shifts that take red, green, blue and alpha, in that order, out of 0xAARRGGBB.
            for (const int Desde : {16, 8, 0, 24})
                Filas += char((c >> Desde) & 0xFF);
        }
    }
    // A zlib stream of stored blocks, at most 65,535 bytes each, and the
    // Adler-32 of what they hold.
    std::string Zlib("\x78\x01", 2);
    std::size_t Hecho = 0;
    // The body runs at least once, so even an empty image gets the final block a zlib stream
    // needs.
    do {
        const std::size_t n = std::min<std::size_t>(Filas.size() - Hecho, 65535);
        Zlib += char(Hecho + n == Filas.size() ? 1 : 0);
        Escribe16(Zlib, std::uint16_t(n));
        Escribe16(Zlib, std::uint16_t(~n & 0xFFFF));
        Zlib.append(Filas, Hecho, n);
        Hecho += n;
    } while (Hecho < Filas.size());
    std::uint32_t a = 1, b = 0;
    for (const char Byte : Filas) {
        // Reducing at every byte keeps both sums below 65536, so they fit the two halves of the
        // checksum.
        a = (a + static_cast<unsigned char>(Byte)) % 65521;
        b = (b + a) % 65521;
    }
    Escribe32Al(Zlib, b << 16 | a);

    std::string Cabecera;
    Escribe32Al(Cabecera, std::uint32_t(img.Ancho));
    Escribe32Al(Cabecera, std::uint32_t(img.Alto));
    Cabecera += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits a channel, RGBA, no interlace
    std::string Png("\x89PNG\r\n\x1a\n", 8);
    Trozo(Png, "IHDR", Cabecera);
    Trozo(Png, "IDAT", Zlib);
    Trozo(Png, "IEND", "");
    return Png;
}
