// On a screen of double density (run with QT_SCALE_FACTOR=2) the pictures
// come from the icons' 2× images, drawn pixel for pixel in the same logical
// places.
#include "Apoyo.h"
#include "IcoQt.h"
#include "Nativo.h"
#include "Imagenes.h"
#include "Unidad1.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>

namespace {

// A checkerboard no upscaled 1× image could produce.
QImage Tablero(int Lado, QColor a, QColor b)
{
    QImage img(Lado, Lado, QImage::Format_ARGB32);
    // Neighbouring pixels always differ: (0,0) takes b, (1,0) and (0,1) take a. Doubling a smaller
    // image would give 2×2 blocks of one colour.
    for (int y = 0; y < Lado; ++y)
        for (int x = 0; x < Lado; ++x)
            img.setPixelColor(x, y, (x + y) % 2 ? a : b);
    return img;
}

// The window at device resolution.
QImage CapturaDensa(const TForm1& v)
{
    const QPixmap p = Widget(&v)->grab();
    EXPECT_DOUBLE_EQ(p.devicePixelRatio(), 2.0);
    // Brought to the format of the drawings it is compared with, so that pixel values can be
    // matched as they are.
    return p.toImage().convertToFormat(QImage::Format_ARGB32);
}

// x and y are device pixels, twice the logical place, and the drawing must lie wholly inside the
// capture. One differing pixel, alpha included, makes it false.
bool Igual(const QImage& Pantalla, int x, int y, const QImage& Dibujo)
{
    for (int j = 0; j < Dibujo.height(); ++j)
        for (int i = 0; i < Dibujo.width(); ++i)
            if (Pantalla.pixel(x + i, y + j) != Dibujo.pixel(i, j))
                return false;
    return true;
}

TEST(AltaDensidad, PicturesComeFromTheDoubleSizeImages)
{
    CarpetaDeIconos Iconos;
    RegistroDeCuadros Cuadros;
    auto v = CreaVentana();
    // Stops the test at any other scale, where the doubled coordinates below would point at the
    // wrong pixels.
    ASSERT_DOUBLE_EQ(v->Image0->DevicePixelRatio(), 2.0);

    const QImage Bit2x = Tablero(96, QColor(0, 150, 0), QColor(0, 0, 150));
    const QImage Hex2x = Tablero(114, QColor(150, 0, 0), QColor(150, 150, 0));
    // The 48-pixel image is one flat colour that neither board uses, so drawing it enlarged cannot
    // pass for the 96-pixel one.
    Iconos.Escribe("Num1.ico", ArchivoIco({Solida(48, 0xFF0000), MapaDe(Bit2x)}));
    Iconos.Escribe("A.ico", ArchivoIco({Solida(57, 0xFF0000), MapaDe(Hex2x)}));
    CargaImagen(v->Image3, "Num1.ico");
    CargaImagen(v->Image15, "Num1.ico");
    CargaImagen(v->Image17, "A.ico");

    EXPECT_EQ(v->Image3->Left(), 584);
    EXPECT_EQ(v->Image17->Left(), 464);
    // The picture still measures 57 in logical units, though 114 device pixels are drawn across
    // it.
    EXPECT_EQ(v->Image17->Picture->Width(), 57);
    const QImage Pantalla = CapturaDensa(*v);
    EXPECT_TRUE(Igual(Pantalla, 2 * 584, 2 * 144, Bit2x));
    EXPECT_TRUE(Igual(Pantalla, 2 * 8, 2 * 144, Bit2x));  // the 49-wide box, from its left edge
    EXPECT_TRUE(Igual(Pantalla, 2 * 464, 2 * 208, Hex2x));
}

TEST(AltaDensidad, TheShippedIconsCarryDoubleSizeImages)
{
    RegistroDeCuadros Cuadros;
    const QString Antes = QDir::currentPath();
    // Set before the window is made and the icons are read, since they are opened by bare file
    // name.
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral(CONVERSOR_ICONOS_DIR)));
    auto v = CreaVentana();
    for (const std::string& a : NombresDeIconos()) {
        SCOPED_TRACE(a);
        QImageReader r(QString::fromStdString(a), "ico");
        ASSERT_EQ(r.imageCount(), 2);
        // A one-letter name such as "A.ico" has 5 characters and is 57 wide; "Num1.ico" has 8 and
        // is 48.
        const int Lado = a.size() == 5 ? 57 : 48;
        ASSERT_TRUE(r.jumpToImage(1));
        const QImage Doble = r.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(Doble.size(), QSize(2 * Lado, 2 * Lado));
        TImage* Caja = Lado == 57 ? v->Image16 : v->Image0;
        CargaImagen(Caja, a);
        // Where the picture is opaque the screen shows its 2× pixels exactly.
        const QImage Pantalla = CapturaDensa(*v);
        const int x = 2 * Caja->Left(), y = 2 * Caja->Top();
        int Opacos = 0, Iguales = 0;
        for (int j = 0; j < Doble.height(); ++j)
            for (int i = 0; i < Doble.width(); ++i)
                if (qAlpha(Doble.pixel(i, j)) == 255) {
                    ++Opacos;
                    Iguales += Pantalla.pixel(x + i, y + j) == Doble.pixel(i, j);
                }
        EXPECT_EQ(Iguales, Opacos);
    }
    EXPECT_TRUE(Cuadros.Cuadros.empty());
    QDir::setCurrent(Antes);
}

} // namespace
