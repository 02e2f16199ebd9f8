// Sizes of an icon's images, and which of them an image box shows. Plain
// C++, shared by every backend.
#pragma once

#include <vector>

struct TTamano {
    int Ancho = 0, Alto = 0;  // 0 × 0: an image that cannot be read
    bool Valido() const { return Ancho > 0 && Alto > 0; }
};

// Of an icon's images, the smallest one that covers the wanted size, or else
// the largest; -1 when none can be read.
int MejorImagen(const std::vector<TTamano>& Tamanos, TTamano Deseado);

// The smallest readable image, which gives the picture's size on screen
// (larger ones are sharper renditions of it for dense screens).
TTamano TamanoLogico(const std::vector<TTamano>& Tamanos);

// The size a picture takes in its box: its own, or, when the box stretches
// it, scaled to fill the box keeping its proportions (rounded to pixels).
TTamano TamanoEnLaCaja(TTamano Dibujo, TTamano Caja, bool Estirada);
