// On a screen of any density (the tests run at 96, 120, 144 and 192 dots per
// inch) each picture comes from the icon's image that covers the pixels it
// takes there: the 1× image at 96, the 2× one above; at 192 the 2× image
// pixel for pixel.
#include "Apoyo.h"
#include "Imagenes.h"
#include "Unidad1.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t Opaco = 0xFF000000u;

// A checkerboard no scaled 1× image could give.
TMapaDeBits Tablero(int Lado, TColor a, TColor b)
{
    TMapaDeBits m{Lado, Lado, {}};
    for (int y = 0; y < Lado; ++y)
        for (int x = 0; x < Lado; ++x)
            m.Argb.push_back(Opaco | ((x + y) % 2 ? a : b));
    return m;
}

bool TieneRojo(TColor c) { return ((c >> 16) & 0xFF) > 0x40; }

TEST(Densidad, PicturesComeFromTheImageThatCoversThem)
{
    CarpetaDeIconos Iconos;
    RegistroDeCuadros Cuadros;
    auto v = CreaVentana();
    const struct {
        TImage* Caja;
        const char* Archivo;
        int Lado;
    } Casos[] = {{v->Image3, "Num1.ico", 48}, {v->Image17, "A.ico", 57}};
    for (const auto& c : Casos) {
        SCOPED_TRACE(c.Archivo);
        const TMapaDeBits Doble = Tablero(2 * c.Lado, 0x009600, 0x000096);
        Iconos.Escribe(c.Archivo, ArchivoIco({Solida(c.Lado, 0xFF0000), Doble}));
        CargaImagen(c.Caja, c.Archivo);
        EXPECT_EQ(c.Caja->Picture->Width(), c.Lado);  // in design pixels, on any screen
    }
    ASSERT_TRUE(Cuadros.Cuadros.empty());
    const TCaptura Pantalla = Captura(*v);
    for (const auto& c : Casos) {
        SCOPED_TRACE(c.Archivo);
        const TCajaEnPixeles p = CajaEnPantalla(c.Caja);
        const int Lado = Escalado(c.Lado);
        const TMapaDeBits Doble = Tablero(2 * c.Lado, 0x009600, 0x000096);
        int Rojos = 0, Distintos = 0;
        for (int y = 0; y < Lado; ++y)
            for (int x = 0; x < Lado; ++x) {
                const TColor Visto = Pantalla.Pixel(p.Left + x, p.Top + y);
                Rojos += TieneRojo(Visto);
                if (Lado == 2 * c.Lado)
                    Distintos += Visto != (Doble.Pixel(x, y) & 0xFFFFFF);
            }
        if (DpiEsperado() <= 96) {
            EXPECT_EQ(Rojos, Lado * Lado);
        } else {
            EXPECT_EQ(Rojos, 0) << "the 1× image, scaled up";
            EXPECT_EQ(Distintos, 0) << "the 2× image, not pixel for pixel";
        }
    }
}

} // namespace
