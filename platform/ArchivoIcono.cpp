/*
 * Checks an icon's file name and directory before anything is decoded, and builds the text of load
 * failures. The directory is read straight from the bytes, each record being tested against the
 * file's size before its fields are used. The functions share no state, so they can be called in
 * any order.
 */
#include "ArchivoIcono.h"

#include "Graficos.h"

#include <cctype>
#include <cstdio>
#include <cstdint>

namespace {

// Least significant byte first: 0x10, 0x27 gives 0x2710, which is 10,000. Neither reader checks
// bounds; the caller makes sure the bytes exist.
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
        // The first record ends at 6 + 16 = 22, the second at 38. The announced count is only a
        // ceiling: the loop stops at the first record the file cannot hold.
        const std::size_t FinRegistro = Cabecera + Registro * std::size_t(i + 1);
        if (FinRegistro > Tamano)
            break;
        const unsigned char* r = Datos + FinRegistro - Registro;
        // Held in 64 bits so that the sum of two 32-bit values below cannot wrap round and pass
        // for a small one.
        const std::uint64_t Bytes = Lee32(r + 8);
        const std::uint64_t Desde = Lee32(r + 12);
        // An image may not be empty, start before the end of its own record or run past the file.
        if (Bytes == 0 || Desde < FinRegistro || Desde + Bytes > Tamano)
            break;
        Entradas.push_back({r[0] ? r[0] : 256, r[1] ? r[1] : 256, std::size_t(Bytes), std::size_t(Desde),
                            FinRegistro - Registro});
    }
    return Entradas;
}

void CompruebaExtension(const std::string& Nombre)
{
    const auto Barra = Nombre.find_last_of("\\/");
    const auto Punto = Nombre.rfind('.');
    std::string Extension;
    // A dot before the last separator belongs to a folder: "fotos.ico/uno" has no extension and is
    // refused.
    if (Punto != std::string::npos && (Barra == std::string::npos || Punto > Barra))
        Extension = Nombre.substr(Punto + 1);
    // tolower is undefined for negative values, which a signed char would give for bytes beyond
    // ASCII.
    for (char& c : Extension)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (Extension != "ico")
        throw EInvalidGraphic("Unknown picture file extension (." + Extension + ")");
}

std::string MensajeNoSeAbre(const std::string& Ruta, const std::string& Razon)
{
    return "Cannot open file \"" + Ruta + "\". " + Razon;
}

std::string RutaLegible(const std::string& b)
{
    const auto Byte = [&](std::size_t i) { return static_cast<unsigned char>(b[i]); };
    // Also false past the end, so a sequence cut short by the end of the path counts as malformed.
    const auto Sigue = [&](std::size_t i, unsigned char Min, unsigned char Max) {
        return i < b.size() && Byte(i) >= Min && Byte(i) <= Max;
    };
    std::string r;
    for (std::size_t i = 0; i < b.size();) {
        const unsigned char c = Byte(i);
        // The length of the well-formed UTF-8 sequence at i, or 0.
        std::size_t n = 0;
        // The narrower ranges for the second byte after E0, ED, F0 and F4 rule out overlong forms,
        // surrogates and codes beyond U+10FFFF.
        if (c < 0x80)
            n = 1;
        else if (c >= 0xC2 && c <= 0xDF)
            n = Sigue(i + 1, 0x80, 0xBF) ? 2 : 0;
        else if (c >= 0xE0 && c <= 0xEF)
            n = Sigue(i + 1, c == 0xE0 ? 0xA0 : 0x80, c == 0xED ? 0x9F : 0xBF) && Sigue(i + 2, 0x80, 0xBF) ? 3 : 0;
        else if (c >= 0xF0 && c <= 0xF4)
            n = Sigue(i + 1, c == 0xF0 ? 0x90 : 0x80, c == 0xF4 ? 0x8F : 0xBF) && Sigue(i + 2, 0x80, 0xBF) &&
                        Sigue(i + 3, 0x80, 0xBF)
                    ? 4
                    : 0;
        if (n > 0) {
            r.append(b, i, n);
            i += n;
        } else {
            char Codigo[8];
            std::snprintf(Codigo, sizeof Codigo, "\\x%02X", unsigned(c));
            r += Codigo;
            // Only one byte is skipped, so the next is judged afresh: E1 followed by "r" gives
            // "\xE1r".
            ++i;
        }
    }
    return r;
}
