// What the platform layer draws, in pixels, once for each kind of drawing it
// does: solid, dotted and dash-dot pens, the see-through cross-hatch, rounded
// corners, and the opaque box of a label. Each is drawn on a plain white
// form of its own. (Pictures, scaled and not, are in test_imagenes.cpp.)
#include "Apoyo.h"
#include "Formas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

class Dibujo : public ::testing::Test {
protected:
    Dibujo()
    {
        f.SetClientSize(400, 300);
        f.SetColor(clWhite);
    }

    TShape* Figura(const TBounds& B, const TShape::TAjustes& A) { return new TShape(&f, "Figura", B, A); }

    TCaptura Imagen() const { return Captura(f); }

    TForm f;
};

// The lengths of the runs of the pen's colour along row y, from x0 to x1.
std::vector<int> Trazos(const TCaptura& img, int y, int x0, int x1, TColor Tinta)
{
    std::vector<int> r;
    int n = 0;
    for (int x = x0; x <= x1; ++x) {
        if (img.Pixel(x, y) == Tinta) {
            ++n;
        } else if (n > 0) {
            r.push_back(n);
            n = 0;
        }
    }
    if (n > 0)
        r.push_back(n);
    return r;
}

std::set<TColor> Colores(const TCaptura& img, int x0, int y0, int x1, int y1)
{
    std::set<TColor> s;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            s.insert(img.Pixel(x, y));
    return s;
}

TEST_F(Dibujo, PensAreSolidDottedOrDashDot)
{
    const TColor Pluma = clMaroon;
    const TPenStyle Estilos[] = {TPenStyle::psSolid, TPenStyle::psDot, TPenStyle::psDashDot};
    for (int i = 0; i < 3; ++i)
        Figura({10, 10 + 40 * i, 200, 20}, {TShapeType::stRectangle, Pluma, Estilos[i], clWhite, TBrushStyle::bsSolid});
    const TCaptura img = Imagen();

    // Solid: every pixel of the outline, the white brush inside.
    EXPECT_EQ(Trazos(img, 10, 10, 209, Pluma), std::vector<int>{200});
    EXPECT_EQ(Trazos(img, 29, 10, 209, Pluma), std::vector<int>{200});
    EXPECT_EQ(Colores(img, 10, 10, 10, 29), std::set<TColor>{Pluma});
    EXPECT_EQ(Colores(img, 209, 10, 209, 29), std::set<TColor>{Pluma});
    EXPECT_EQ(Colores(img, 11, 11, 208, 28), std::set<TColor>{clWhite});

    // Dotted: short dots, all alike, with gaps between them. The pattern runs
    // on round the corners, so the runs at the ends are left out.
    const std::vector<int> Puntos = Trazos(img, 50, 10, 209, Pluma);
    ASSERT_GE(Puntos.size(), 20u);
    for (std::size_t k = 1; k + 1 < Puntos.size(); ++k)
        EXPECT_EQ(Puntos[k], Puntos[1]) << k;
    EXPECT_LE(Puntos[1], 3);
    EXPECT_EQ(Colores(img, 10, 50, 209, 50), (std::set<TColor>{Pluma, clWhite}));

    // Dash-dot: dashes and dots by turns, the dashes longer.
    const std::vector<int> Rayas = Trazos(img, 90, 10, 209, Pluma);
    ASSERT_GE(Rayas.size(), 10u);
    const int a = Rayas[1], b = Rayas[2];
    EXPECT_NE(a, b);
    for (std::size_t k = 1; k + 1 < Rayas.size(); ++k)
        EXPECT_EQ(Rayas[k], k % 2 ? a : b) << k;
}

TEST_F(Dibujo, CrossHatchIsDrawnInTheBrushColourAndSeeThrough)
{
    // A solid red shape, and a blue cross-hatched one over it.
    Figura({20, 20, 120, 80}, {TShapeType::stRectangle, clRed, TPenStyle::psSolid, clRed, TBrushStyle::bsSolid});
    Figura({20, 20, 120, 80}, {TShapeType::stRectangle, clBlack, TPenStyle::psSolid, clBlue, TBrushStyle::bsDiagCross});
    const TCaptura img = Imagen();
    EXPECT_EQ(Colores(img, 22, 22, 137, 97), (std::set<TColor>{clBlue, clRed}));

    // Lines run both ways, diagonally.
    int Bajan = 0, Suben = 0;
    for (int y = 23; y < 96; ++y)
        for (int x = 23; x < 136; ++x)
            if (img.Pixel(x, y) == clBlue) {
                Bajan += img.Pixel(x + 1, y + 1) == clBlue && img.Pixel(x - 1, y - 1) == clBlue;
                Suben += img.Pixel(x + 1, y - 1) == clBlue && img.Pixel(x - 1, y + 1) == clBlue;
            }
    EXPECT_GT(Bajan, 100);
    EXPECT_GT(Suben, 100);
}

TEST_F(Dibujo, RoundedCornersAreAQuarterOfTheShorterSideAcross)
{
    f.SetClientSize(600, 400);
    const TBounds Cajas[] = {{10, 10, 193, 137}, {220, 10, 370, 64}, {10, 160, 72, 232}, {100, 160, 480, 232}};
    for (const TBounds& c : Cajas)
        Figura(c, {TShapeType::stRoundRect, clBlack, TPenStyle::psSolid, clWhite, TBrushStyle::bsSolid});
    const TCaptura img = Imagen();
    for (const TBounds& c : Cajas) {
        // Each corner follows a circle d/2 in radius, d being a quarter of
        // the shorter side: row j of the corner (counted from its edge) has
        // its first ink r - √(r² - (r - j)²) pixels in. The rows next to the
        // edge, where the arc runs nearly flat, say little and are left out.
        const double r = std::min(c.Width, c.Height) / 4 / 2.0;
        const int Izq = c.Left, Der = c.Left + c.Width - 1, Arr = c.Top, Aba = c.Top + c.Height - 1;
        const struct {
            int x, y, dx, dy;
        } Esquinas[] = {{Izq, Arr, 1, 1}, {Der, Arr, -1, 1}, {Izq, Aba, 1, -1}, {Der, Aba, -1, -1}};
        for (const auto& e : Esquinas)
            for (int j = int(std::ceil(0.3 * r)); j <= int(r); ++j) {
                int n = 0;
                while (n < c.Width / 2 && img.Pixel(e.x + n * e.dx, e.y + j * e.dy) != clBlack)
                    ++n;
                EXPECT_NEAR(n, r - std::sqrt(r * r - (r - j) * (r - j)), 1.5)
                    << c.Width << " × " << c.Height << ", corner at " << e.x << ", " << e.y << ", row " << j;
            }
        // Between the corners the edges are straight.
        EXPECT_EQ(img.Pixel(c.Left + c.Width / 2, Arr), clBlack);
        EXPECT_EQ(img.Pixel(Izq, c.Top + c.Height / 2), clBlack);
    }
}

TEST_F(Dibujo, ALabelPaintsItsWholeBoxBeforeItsText)
{
    Figura({0, 0, 400, 300}, {TShapeType::stRectangle, clBlack, TPenStyle::psSolid, clBlue, TBrushStyle::bsDiagCross});
    const TFont Fuente{"Tahoma", 16, true, false, clRed};
    new TLabel(&f, "Vacia", {20, 20, 50, 19}, "", {Fuente, false, false, clAqua});
    new TLabel(&f, "Cifras", {100, 20, 50, 19}, "88", {Fuente, false, true, clAqua});
    const TCaptura img = Imagen();
    EXPECT_EQ(Colores(img, 20, 20, 69, 38), std::set<TColor>{clAqua});
    const std::set<TColor> Texto = Colores(img, 100, 20, 149, 38);
    EXPECT_EQ(Texto.count(clBlue), 0u);
    EXPECT_EQ(Texto.count(clAqua), 1u);
    EXPECT_GT(Texto.size(), 1u);  // the red text, over the aqua box
    // Around the boxes the hatch goes on.
    EXPECT_EQ(Colores(img, 20, 40, 69, 60).count(clBlue), 1u);
}

} // namespace
