// What a picture load checks before the toolkit decodes an icon file, and
// the two messages a load fails with. Plain C++: every toolkit the platform
// layer runs on shares it.
//
// A picture file may be anything under an icon's name: a pipe that never
// ends, a device, a file of hundreds of megabytes, a directory that claims
// 65,535 images. The load reads a bounded number of bytes and lets the
// toolkit's icon reader see only the images that can lie inside them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The largest icon file read. The biggest image an icon's directory can
// name is 256 × 256, which takes 270,376 bytes stored uncompressed in 32
// bits with its mask; sixty of them fit in this bound, several times the
// sizes and colour depths of any real icon set (a full one takes under
// 2 MB). A larger file is refused before it is read, so no load costs more
// than a few milliseconds or megabytes.
constexpr std::size_t TamanoMaximoIcono = 16u << 20;

// One image an icon file's directory lists.
struct TEntradaIcono {
    int Ancho, Alto;    // in pixels; 0 in the file stands for 256
    std::size_t Bytes;  // the image's data: its length and where it starts
    std::size_t Desde;
    std::size_t Registro;  // where its 16-byte record in the directory starts
};

// The images of an icon file the reader may look at: those the file's
// directory lists, up to the first entry whose record or image does not lie
// inside the file. Empty when not even one does.
std::vector<TEntradaIcono> ImagenesPosibles(const unsigned char* Datos, std::size_t Tamano);

// Only icon files (".ico", in any case) are read as pictures; any other name
// throws EInvalidGraphic.
void CompruebaExtension(const std::string& Nombre);

// The failure of a file that cannot be opened: "Cannot open file "<Ruta>".
// <Razon>", with the full path and the reason in the system's words.
std::string MensajeNoSeAbre(const std::string& Ruta, const std::string& Razon);

// A path as a message shows it: valid UTF-8 as it is, and each byte that is
// not (a folder named on an old system, say) by its code, "\xE1".
std::string RutaLegible(const std::string& Bytes);

// The failure of a file that is no icon the reader can show.
inline constexpr const char* MensajeIconoNoValido = "Icon image is not valid";
