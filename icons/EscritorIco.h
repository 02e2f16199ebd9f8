// Writes .ico files holding several images, each stored as an uncompressed
// 32-bit image with its transparency mask (Qt's own writer stores only one).
// Plain C++, so that the tests of either build can write their fixtures.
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

// The bytes of an .ico file holding the images, in the order given.
std::string ArchivoIco(const std::vector<TMapaDeBits>& Imagenes);
