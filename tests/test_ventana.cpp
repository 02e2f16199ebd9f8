// The window as a person sees it: caption, size, the controls in their
// places and painting order, the fonts, the tab order and the first focus.
#include "Apoyo.h"
#include "Unidad1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <set>

namespace {

const QColor Blanco(255, 255, 255);
const QColor Negro(0, 0, 0);
const QColor Azul(0, 0, 255);

// The colours found in a rectangle of the capture.
std::set<QRgb> Colores(const QImage& img, QRect r)
{
    std::set<QRgb> s;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            s.insert(img.pixel(x, y) & 0xFFFFFF);
    return s;
}

QRgb Rgb(QColor c) { return c.rgb() & 0xFFFFFF; }

bool HayTinta(const QImage& img, QRect r, QColor Tinta)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.red() - Tinta.red()) + std::abs(c.green() - Tinta.green()) + std::abs(c.blue() - Tinta.blue()) < 120)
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
    v->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v->Widget()));
    EXPECT_EQ(v->Caption(), "Conversión Decimal a Binaria");
    EXPECT_EQ(v->Widget()->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(v->Widget()->size(), QSize(788, 296));
    EXPECT_TRUE(Cuadros.Cuadros.empty());
}

TEST_F(Ventana, BuiltStatePaintsEveryControlInOrder)
{
    // Before FormCreate clears it: design captions, all shapes shown, empty image boxes.
    TForm1 v;
    const QImage img = Captura(v);
    EXPECT_EQ(v.Lbl01->Caption(), "Num");
    EXPECT_EQ(v.Lbl01C->Caption(), "Coc");
    EXPECT_EQ(v.Lbl01R->Caption(), "Res");

    // The empty image boxes let the low-byte band show; its hatch paints over
    // the frame's and leaves white between the lines.
    const auto Banda = Colores(img, QRect(400, 150, 170, 40));
    EXPECT_EQ(Banda, (std::set<QRgb>{Rgb(QColor(0, 255, 255)), Rgb(Blanco)}));
    const auto BandaAlta = Colores(img, QRect(20, 150, 170, 40));
    EXPECT_EQ(BandaAlta, (std::set<QRgb>{Rgb(QColor(255, 0, 255)), Rgb(Blanco)}));

    // Below the bands, each frame shows its own hatch colour.
    struct {
        int x;
        QColor Hatch;
    } const Marcos[] = {{600, Azul}, {410, QColor(128, 128, 0)}, {215, QColor(166, 202, 240)}, {20, QColor(192, 220, 192)}};
    for (const auto& m : Marcos) {
        SCOPED_TRACE(m.x);
        const auto c = Colores(img, QRect(m.x + 70, 240, 40, 20));  // between the hexadecimal boxes
        EXPECT_EQ(c, (std::set<QRgb>{Rgb(m.Hatch), Rgb(Blanco)}));
    }

    // The bracket (black, over the dividend's white box) and the blue arrow
    // with its white core.
    EXPECT_EQ(img.pixelColor(300, 72), Negro);
    EXPECT_EQ(img.pixelColor(300, 73), Negro);
    EXPECT_EQ(img.pixelColor(272, 85), Negro);
    EXPECT_EQ(img.pixelColor(500, 104), Azul);
    EXPECT_EQ(img.pixelColor(500, 105), Blanco);
    EXPECT_EQ(img.pixelColor(500, 106), Azul);
    EXPECT_EQ(img.pixelColor(752, 120), Azul);
    EXPECT_EQ(img.pixelColor(753, 120), Blanco);
    EXPECT_EQ(img.pixelColor(754, 120), Azul);

    // The remainder is red, the quotient dark; the prompt is dark on white.
    EXPECT_TRUE(HayTinta(img, QRect(300, 96, 50, 19), QColor(255, 0, 0)));
    EXPECT_FALSE(HayTinta(img, QRect(290, 48, 50, 19), QColor(255, 0, 0)));
    EXPECT_TRUE(HayTinta(img, QRect(290, 48, 50, 19), Negro));
    EXPECT_TRUE(HayTinta(img, QRect(8, 16, 160, 19), Negro));
}

TEST_F(Ventana, ControlsKeepTheirPlacesWhenTheWindowGrows)
{
    auto v = CreaVentana();
    v->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v->Widget()));
    v->SetClientSize(1200, 600);
    QApplication::processEvents();
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(v->Imagen(k)->Left(), 728 - 48 * k) << k;
    EXPECT_EQ(v->BtnHexadecimal->Widget()->geometry(), QRect(512, 16, 145, 25));
    EXPECT_EQ(v->TeEntrada->Widget()->geometry(), QRect(184, 16, 49, 21));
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
    v->Show();
    QApplication::setActiveWindow(v->Widget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(v->Widget()));
    EXPECT_EQ(QApplication::focusWidget(), v->BtnConvierte->Widget());

    // BtnSiguiente is disabled after FormCreate, so Tab passes over it.
    const std::vector<TControl*> Orden = {v->TeEntrada, v->BtnBorra, v->BtnHexadecimal, v->BtnConvierte};
    for (TControl* Siguiente : Orden) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Siguiente->Widget()) << Siguiente->Name();
    }
    v->BtnSiguiente->SetEnabled(true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), v->BtnSiguiente->Widget());
}

TEST_F(Ventana, FontsAreTahomaAtTheirSizes)
{
    TForm1 v;
    const auto Fuente = [](TControl* c) { return c->Widget()->font(); };
    // The buttons and the entry field take the window's font.
    for (TControl* c : std::initializer_list<TControl*>{v.BtnConvierte, v.TeEntrada, v.BtnSiguiente, v.BtnBorra,
                                                        v.BtnHexadecimal}) {
        EXPECT_EQ(Fuente(c).family(), "Tahoma") << c->Name();
        EXPECT_EQ(Fuente(c).pixelSize(), 11) << c->Name();
        EXPECT_FALSE(Fuente(c).bold()) << c->Name();
        EXPECT_FALSE(Fuente(c).italic()) << c->Name();
    }
    EXPECT_TRUE(Fuente(v.LblEntrada).bold());
    EXPECT_TRUE(Fuente(v.LblEntrada).italic());
    EXPECT_EQ(Fuente(v.LblEntrada).pixelSize(), 16);
    for (TControl* c : std::initializer_list<TControl*>{v.Lbl01, v.Lbl01C, v.Lbl01R, v.Label1}) {
        EXPECT_TRUE(Fuente(c).bold()) << c->Name();
        EXPECT_FALSE(Fuente(c).italic()) << c->Name();
        EXPECT_EQ(Fuente(c).pixelSize(), 16) << c->Name();
    }
    // The number labels are right-aligned whatever the text's direction.
    auto* Numero = static_cast<QLabel*>(v.Lbl01->Widget());
    EXPECT_TRUE(Numero->alignment() & Qt::AlignRight);
    EXPECT_TRUE(Numero->alignment() & Qt::AlignAbsolute);
}

TEST_F(Ventana, AutoSizedLabelsTakeTheirTextsLine)
{
    // A line of Tahoma at 16 pixels is 19 pixels high: 16 above the baseline, 3 below.
    TForm1 v;
    EXPECT_EQ(v.LblEntrada->Height(), 19);
    EXPECT_NEAR(v.LblEntrada->Width(), 168, 2);
    EXPECT_EQ(v.Label1->Widget()->geometry(), QRect(256, 72, 10, 19));
}

TEST_F(Ventana, NoButtonIsADefaultButton)
{
    TForm1 v;
    for (TButton* b : {v.BtnConvierte, v.BtnSiguiente, v.BtnBorra, v.BtnHexadecimal}) {
        auto* q = static_cast<QPushButton*>(b->Widget());
        EXPECT_FALSE(q->isDefault()) << b->Name();
    }
}

} // namespace
