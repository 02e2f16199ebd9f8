// Writes .ico files holding several images (Qt's own writer stores only one),
// each stored either as an uncompressed 32-bit bitmap with its transparency
// mask, or as a PNG file, which the icon readers of Windows (since Vista) and
// of Qt read inside an icon as well. Plain C++, so that the tests of either
// build can write their fixtures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An image: rows from the top, each pixel 0xAARRGGBB (not premultiplied).
struct TMapaDeBits {
    int Ancho = 0, Alto = 0;
    std::vector<std::uint32_t> Argb;

    std::uint32_t Pixel(int x, int y) const { return Argb[std::size_t(y) * std::size_t(Ancho) + std::size_t(x)]; }
};

// One image of an icon file: stored as a bitmap of its pixels, or, when Png
// holds a PNG file of them (of the same size), as that file.
struct TImagenIco {
    TMapaDeBits Mapa;
    std::string Png;
};

// The bytes of an .ico file holding the images, in the order given.
std::string ArchivoIco(const std::vector<TImagenIco>& Imagenes);
// The same, every image stored as a bitmap.
std::string ArchivoIco(const std::vector<TMapaDeBits>& Imagenes);

// A PNG file of the image, its pixels stored without compression (for the
// tests' fixtures; the program's own pictures are compressed by their
// generator).
std::string PngSinComprimir(const TMapaDeBits& Imagen);
