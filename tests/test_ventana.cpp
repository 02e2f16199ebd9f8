// The window as a person sees it: caption, size, the controls in their
// places and painting order, the fonts, the tab order and the first focus.
#include "Apoyo.h"
#include "Unidad1.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

const TColor Blanco = 0xFFFFFF;
const TColor Negro = 0x000000;
const TColor Azul = 0x0000FF;

struct TRect {
    int x, y, w, h;
};

// The colours found in a rectangle of the capture.
std::set<TColor> Colores(const TCaptura& img, TRect r)
{
    std::set<TColor> s;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            s.insert(img.Pixel(x, y));
    return s;
}

int Canal(TColor c, int Desplazamiento) { return int((c >> Desplazamiento) & 0xFF); }

bool HayTinta(const TCaptura& img, TRect r, TColor Tinta)
{
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const TColor c = img.Pixel(x, y);
            int d = 0;
            for (int s : {16, 8, 0})
                d += std::abs(Canal(c, s) - Canal(Tinta, s));
            if (d < 120)
                return true;
        }
    return false;
}

class Ventana : public ::testing::Test {
protected:
    CarpetaDeIconos Iconos;
    RegistroDeCuadros Cuadros;
};

TEST_F(Ventana, OpensAtTheTopLeftWithItsCaptionAndSize)
{
    auto v = CreaVentana();
    ASSERT_TRUE(MuestraActiva(*v));
    EXPECT_EQ(v->Caption(), "Conversión Decimal a Binaria");
    EXPECT_EQ(EsquinaDeLaVentana(*v), (TPunto{0, 0}));
    const TCaptura img = Captura(*v);
    EXPECT_EQ(img.Ancho(), 788);
    EXPECT_EQ(img.Alto(), 296);
    EXPECT_TRUE(Cuadros.Cuadros.empty());
}

TEST_F(Ventana, BuiltStatePaintsEveryControlInOrder)
{
    // Before FormCreate clears it: design captions, all shapes shown, empty image boxes.
    TForm1 v;
    const TCaptura img = Captura(v);
    EXPECT_EQ(v.Lbl01->Caption(), "Num");
    EXPECT_EQ(v.Lbl01C->Caption(), "Coc");
    EXPECT_EQ(v.Lbl01R->Caption(), "Res");

    // The empty image boxes let the low-byte band show; its hatch paints over
    // the frame's and leaves white between the lines.
    const auto Banda = Colores(img, {400, 150, 170, 40});
    EXPECT_EQ(Banda, (std::set<TColor>{0x00FFFF, Blanco}));
    const auto BandaAlta = Colores(img, {20, 150, 170, 40});
    EXPECT_EQ(BandaAlta, (std::set<TColor>{0xFF00FF, Blanco}));

    // Below the bands, each frame shows its own hatch colour.
    struct {
        int x;
        TColor Hatch;
    } const Marcos[] = {{600, Azul}, {410, 0x808000}, {215, 0xA6CAF0}, {20, 0xC0DCC0}};
    for (const auto& m : Marcos) {
        SCOPED_TRACE(m.x);
        const auto c = Colores(img, {m.x + 70, 240, 40, 20});  // between the hexadecimal boxes
        EXPECT_EQ(c, (std::set<TColor>{m.Hatch, Blanco}));
    }

    // The bracket (black, over the dividend's white box) and the blue arrow
    // with its white core.
    EXPECT_EQ(img.Pixel(300, 72), Negro);
    EXPECT_EQ(img.Pixel(300, 73), Negro);
    EXPECT_EQ(img.Pixel(272, 85), Negro);
    EXPECT_EQ(img.Pixel(500, 104), Azul);
    EXPECT_EQ(img.Pixel(500, 105), Blanco);
    EXPECT_EQ(img.Pixel(500, 106), Azul);
    EXPECT_EQ(img.Pixel(752, 120), Azul);
    EXPECT_EQ(img.Pixel(753, 120), Blanco);
    EXPECT_EQ(img.Pixel(754, 120), Azul);

    // The remainder is red, the quotient dark; the prompt is dark on white.
    EXPECT_TRUE(HayTinta(img, {300, 96, 50, 19}, 0xFF0000));
    EXPECT_FALSE(HayTinta(img, {290, 48, 50, 19}, 0xFF0000));
    EXPECT_TRUE(HayTinta(img, {290, 48, 50, 19}, Negro));
    EXPECT_TRUE(HayTinta(img, {8, 16, 160, 19}, Negro));
}

TEST_F(Ventana, ControlsKeepTheirPlacesWhenTheWindowGrows)
{
    auto v = CreaVentana();
    ASSERT_TRUE(MuestraActiva(*v));
    v->SetClientSize(1000, 500);
    ProcesaEventos();
    EXPECT_EQ(Captura(*v).Ancho(), 1000);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(v->Imagen(k)->Left(), 728 - 48 * k) << k;
    const auto Lugar = [](const TControl* c) {
        return std::vector<int>{c->Left(), c->Top(), c->Width(), c->Height()};
    };
    EXPECT_EQ(Lugar(v->BtnHexadecimal), (std::vector<int>{512, 16, 145, 25}));
    EXPECT_EQ(Lugar(v->TeEntrada), (std::vector<int>{184, 16, 49, 21}));
    // The new area is the window's white.
    EXPECT_EQ(Captura(*v).Pixel(950, 450), Blanco);
}

// A window smaller than its design (788 x 296) is never read outside: each
// capture fails once, with the point and its size, whatever a test reads
// outside it, and the outside reads as no colour.
TEST_F(Ventana, PixelsOutsideASmallerWindowFailWithTheSizesAndAreNotRead)
{
    auto v = CreaVentana();
    v->SetClientSize(700, 250);
    ProcesaEventos();
    const TCaptura img = Captura(*v);
    ASSERT_EQ(img.Ancho(), 700);
    ASSERT_EQ(img.Alto(), 250);

    const struct {
        int x, y;
        const char* Dice;
    } Fuera[] = {
        {752, 168, "pixel (752, 168) asked for outside the 700 x 250 capture"},
        {300, 250, "pixel (300, 250) asked for outside the 700 x 250 capture"},
        {700, 0, "pixel (700, 0) asked for outside the 700 x 250"},
        {-1, 10, "pixel (-1, 10) asked for outside the 700 x 250"},
        {10, -1, "pixel (10, -1) asked for outside the 700 x 250"},
    };
    for (const auto& f : Fuera) {
        SCOPED_TRACE(f.Dice);
        const TCaptura c = img;
        EXPECT_NONFATAL_FAILURE(EXPECT_EQ(c.Pixel(f.x, f.y), TCaptura::FueraDeLaCaptura), f.Dice);
    }
    EXPECT_NONFATAL_FAILURE(img.Recorte(650, 200, 100, 100), "pixel (700, 200) asked for outside the 700 x 250");
    // The boxes past the right edge: one failure for the whole capture.
    std::vector<std::string> Vistos;
    EXPECT_NONFATAL_FAILURE(Vistos = ArchivosMostrados(*v), "outside the 700 x 250 capture");
    EXPECT_EQ(Vistos[0], "");
    EXPECT_EQ(Vistos[15], "Blanco.ico");
}

TEST_F(Ventana, FormCreateClearsTheDisplay)
{
    auto v = CreaVentana();
    for (TControl* c : std::initializer_list<TControl*>{v->Shape1, v->Shape2, v->Label1, v->Shape3, v->Shape4,
                                                        v->Shape5, v->Shape6, v->Shape7, v->Shape8, v->Shape9, v->Shape10})
        EXPECT_FALSE(c->Visible()) << c->Name();
    EXPECT_EQ(v->Lbl01->Caption(), "");
    EXPECT_EQ(v->Lbl01C->Caption(), "");
    EXPECT_EQ(v->Lbl01R->Caption(), "");
    EXPECT_EQ(ArchivosMostrados(*v), std::vector<std::string>(20, "Blanco.ico"));
    EXPECT_TRUE(v->BtnConvierte->Enabled());
    EXPECT_FALSE(v->BtnSiguiente->Enabled());
    EXPECT_EQ(v->BtnSiguiente->Caption(), "Siguiente Etapa");
    EXPECT_EQ(v->TeEntrada->Text(), "");
}

TEST_F(Ventana, FocusStartsOnConvierteAndTabFollowsTheOrder)
{
    auto v = CreaVentana();
    ASSERT_TRUE(MuestraActiva(*v));
    EXPECT_EQ(ConFoco(*v), v->BtnConvierte);

    // BtnSiguiente is disabled after FormCreate, so Tab passes over it.
    const std::vector<TControl*> Orden = {v->TeEntrada, v->BtnBorra, v->BtnHexadecimal, v->BtnConvierte};
    for (TControl* Siguiente : Orden) {
        PulsaTecla(TTecla::Tab);
        EXPECT_EQ(ConFoco(*v), Siguiente) << Siguiente->Name();
    }
    v->BtnSiguiente->SetEnabled(true);
    PulsaTecla(TTecla::Tab);
    PulsaTecla(TTecla::Tab);
    EXPECT_EQ(ConFoco(*v), v->BtnSiguiente);
}

TEST_F(Ventana, FontsAreTahomaAtTheirSizes)
{
    TForm1 v;
    // The buttons and the entry field take the window's font.
    for (TControl* c : std::initializer_list<TControl*>{v.BtnConvierte, v.TeEntrada, v.BtnSiguiente, v.BtnBorra,
                                                        v.BtnHexadecimal}) {
        EXPECT_EQ(FuenteDe(c).Familia, "Tahoma") << c->Name();
        EXPECT_EQ(FuenteDe(c).Alto, 11) << c->Name();
        EXPECT_FALSE(FuenteDe(c).Negrita) << c->Name();
        EXPECT_FALSE(FuenteDe(c).Cursiva) << c->Name();
    }
    EXPECT_TRUE(FuenteDe(v.LblEntrada).Negrita);
    EXPECT_TRUE(FuenteDe(v.LblEntrada).Cursiva);
    EXPECT_EQ(FuenteDe(v.LblEntrada).Alto, 16);
    for (TControl* c : std::initializer_list<TControl*>{v.Lbl01, v.Lbl01C, v.Lbl01R, v.Label1}) {
        EXPECT_EQ(FuenteDe(c).Familia, "Tahoma") << c->Name();
        EXPECT_TRUE(FuenteDe(c).Negrita) << c->Name();
        EXPECT_FALSE(FuenteDe(c).Cursiva) << c->Name();
        EXPECT_EQ(FuenteDe(c).Alto, 16) << c->Name();
    }
    // The number labels are right-aligned whatever the text's direction.
    EXPECT_TRUE(AlineadaALaDerecha(v.Lbl01));
    EXPECT_FALSE(AlineadaALaDerecha(v.LblEntrada));
}

TEST_F(Ventana, AutoSizedLabelsTakeTheirTextsLine)
{
    // A line of Tahoma at 16 pixels is 19 pixels high: 16 above the baseline, 3 below.
    TForm1 v;
    EXPECT_EQ(v.LblEntrada->Height(), 19);
    EXPECT_NEAR(v.LblEntrada->Width(), 168, std::max(2, HolguraDeAnchoDeTexto));
    EXPECT_EQ((std::vector<int>{v.Label1->Left(), v.Label1->Top(), v.Label1->Height()}), (std::vector<int>{256, 72, 19}));
    EXPECT_NEAR(v.Label1->Width(), 10, HolguraDeAnchoDeTexto);
}

TEST_F(Ventana, NoButtonIsADefaultButton)
{
    TForm1 v;
    for (TButton* b : {v.BtnConvierte, v.BtnSiguiente, v.BtnBorra, v.BtnHexadecimal})
        EXPECT_FALSE(EsBotonPorDefecto(b)) << b->Name();
}

} // namespace
