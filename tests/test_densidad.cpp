// Design pixels to device pixels: the window's 788 × 296 and its boxes at
// 100 %, 125 %, 150 % and 200 %.
#include "Densidad.h"

#include <gtest/gtest.h>

namespace {

TEST(Densidad, PlacesAndLengthsScaleToTheNearestPixel)
{
    const struct {
        int Diseno, Dpi, Pixeles;
    } Casos[] = {
        {788, 96, 788}, {788, 144, 1182}, {788, 192, 1576}, {296, 144, 444}, {296, 192, 592},
        {1, 144, 2},     // 1.5: halves go up
        {3, 144, 5},     // 4.5
        {-3, 144, -5},   // and, below zero, down
        {49, 120, 61},   // 61.25
        {57, 120, 71},   // 71.25
        {19, 120, 24},   // 23.75
        {0, 192, 0},
    };
    for (const auto& c : Casos)
        EXPECT_EQ(EnPixeles(c.Diseno, c.Dpi), c.Pixeles) << c.Diseno << " at " << c.Dpi;
    EXPECT_DOUBLE_EQ(EscalaDeDpi(144), 1.5);
}

TEST(Densidad, BoxesThatTouchStillTouch)
{
    // Two boxes 49 and 48 wide side by side (the first two bit boxes from
    // the left), at 150 %: the second starts where the first ends.
    const TCajaEnPixeles a = EnPixeles(8, 144, 49, 48, 144);
    const TCajaEnPixeles b = EnPixeles(57, 144, 48, 48, 144);
    EXPECT_EQ(a.Left, 12);
    EXPECT_EQ(a.Width, 74);   // 12 to 86 (85.5)
    EXPECT_EQ(b.Left, a.Left + a.Width);
    EXPECT_EQ(b.Width, 72);
    // A box of odd place and width: both edges rounded, not the width.
    const TCajaEnPixeles c = EnPixeles(1, 3, 1, 3, 144);
    EXPECT_EQ(c.Left, 2);
    EXPECT_EQ(c.Width, 1);    // 1.5 to 3: 2 to 3
    EXPECT_EQ(c.Top, 5);
    EXPECT_EQ(c.Height, 4);   // 4.5 to 9: 5 to 9
}

TEST(Densidad, DesignLengthThatHoldsAMeasuredText)
{
    // Always up to the next whole design pixel: below one half too, where
    // the nearest would fall short of the text.
    const struct {
        int Pixeles, Dpi, Diseno;
    } Casos[] = {
        {250, 144, 167},  // 166.67
        {248, 144, 166},  // 165.33
        {249, 144, 166},
        {166, 96, 166},
        {332, 192, 166},
        {333, 192, 167},  // 166.5
        {128, 120, 103},  // 102.4
        {1, 192, 1},      // 0.5
        {1, 288, 1},      // 0.33
        {0, 144, 0},
    };
    for (const auto& c : Casos)
        EXPECT_EQ(EnDiseno(c.Pixeles, c.Dpi), c.Diseno) << c.Pixeles << " at " << c.Dpi;
}

TEST(Densidad, RoundedCornersAQuarterOfTheShorterSideInDesignPixels)
{
    const struct {
        int Ancho, Alto, Dpi, Diametro;
    } Casos[] = {
        {40, 27, 96, 6},   // 27 / 4, whole pixels
        {27, 40, 192, 12}, // 6 at 200 %, not 54 / 4
        {27, 27, 144, 9},  // 6 at 150 %, not 40 / 4
        {49, 48, 120, 15}, // 12 at 125 %
        {3, 50, 192, 0},   // too small for a corner
    };
    for (const auto& c : Casos)
        EXPECT_EQ(DiametroDeEsquina(c.Ancho, c.Alto, c.Dpi), c.Diametro) << c.Ancho << "x" << c.Alto << " at " << c.Dpi;
}

} // namespace
