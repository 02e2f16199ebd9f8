// The lesson driven from the buttons, as a teacher would click through it,
// judged by what the window shows.
#include "VentanaDePrueba.h"
#include "Conversion.h"
#include "Unidad1.h"

#include <gtest/gtest.h>

namespace {

using Archivos = std::vector<std::string>;

const std::string B = "Blanco.ico";
const std::string N0 = "Num0.ico";
const std::string N1 = "Num1.ico";
const std::string N0On = "Num0_On.ico";
const std::string N1On = "Num1_On.ico";

// Whether the colour shows in the rectangle x, y, w, h.
bool HayColor(const TCaptura& img, int x0, int y0, int w, int h, TColor Color)
{
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (img.Pixel(x, y) == Color)
                return true;
    return false;
}

// The first and the last row with ink (dark or red) in a rectangle of the
// capture; {-1, -1} when there is none.
struct TRect {
    int x, y, w, h;
};

// The grey of a colour, weighted as the eye sees it.
int Gris(TColor c) { return int(((c >> 16 & 0xFF) * 11 + (c >> 8 & 0xFF) * 16 + (c & 0xFF) * 5) / 32); }

std::pair<int, int> FilasDeTinta(const TCaptura& img, TRect r)
{
    std::pair<int, int> Filas{-1, -1};
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (Gris(img.Pixel(x, y)) < 160) {
                if (Filas.first < 0)
                    Filas.first = y;
                Filas.second = y;
            }
    return Filas;
}

class Leccion : public VentanaDePrueba {
protected:
    void Escribe(const std::string& Texto)
    {
        v->TeEntrada->SetText("");
        Teclea(v->TeEntrada, Texto);
    }

    void Convierte(const std::string& Texto)
    {
        ASSERT_TRUE(v->BtnConvierte->Enabled());
        Escribe(Texto);
        Pulsa(v->BtnConvierte);
    }

    // Clicks "Siguiente Etapa" until the conversion is finished; returns the clicks.
    int HastaTerminar()
    {
        int n = 0;
        while (v->BtnSiguiente->Caption() != "¡Se Terminó!" && n < 40) {
            Pulsa(v->BtnSiguiente);
            ++n;
        }
        return n;
    }

    // The bit images, Image15 first, as the digits read from left to right.
    Archivos Bits() const
    {
        Archivos a = ArchivosMostrados(*v);
        a.resize(16);
        return Archivos(a.rbegin(), a.rend());
    }

    Archivos Hex() const
    {
        const Archivos a = ArchivosMostrados(*v);
        return Archivos(a.begin() + 16, a.end());
    }

    void EsperaDivision(const char* Numero, const char* Cociente, const char* Residuo)
    {
        EXPECT_EQ(v->Lbl01->Caption(), Numero);
        EXPECT_EQ(v->Lbl01C->Caption(), Cociente);
        EXPECT_EQ(v->Lbl01R->Caption(), Residuo);
        EXPECT_TRUE(v->Shape1->Visible());
        EXPECT_TRUE(v->Shape2->Visible());
        EXPECT_TRUE(v->Label1->Visible());
    }

    void EsperaBotones(bool Convierte, bool Siguiente, const std::string& Titulo)
    {
        EXPECT_EQ(v->BtnConvierte->Enabled(), Convierte);
        EXPECT_EQ(v->BtnSiguiente->Enabled(), Siguiente);
        EXPECT_EQ(v->BtnSiguiente->Caption(), Titulo);
        EXPECT_TRUE(v->BtnBorra->Enabled());
        EXPECT_TRUE(v->BtnHexadecimal->Enabled());
    }

    // The arrow drops at the centre of Image k and its arm joins the remainder.
    void EsperaFlecha(int k)
    {
        SCOPED_TRACE("arrow at position " + std::to_string(k));
        EXPECT_TRUE(v->Shape3->Visible());
        EXPECT_TRUE(v->Shape4->Visible());
        EXPECT_EQ(v->Shape4->Left(), v->Imagen(k)->Left() + 24);
        const int Izq = v->Shape3->Left();
        const int Der = Izq + v->Shape3->Width();
        if (k <= 8) {
            EXPECT_EQ(Izq, 340);
            EXPECT_EQ(Der, v->Shape4->Left() + 1);
        } else if (k <= 10) {
            EXPECT_EQ(v->Shape3->Width(), 0);
        } else {
            EXPECT_EQ(Izq, v->Shape4->Left() + 1);
            EXPECT_EQ(Der, 270);
        }
    }

    RegistroDeCuadros Cuadros;
};

TEST_F(Leccion, ThirteenStepByStep)
{
    Convierte("13");
    EsperaDivision("13", "6", "1");
    EsperaFlecha(0);
    EXPECT_EQ(Bits(), Archivos({B, B, B, B, B, B, B, B, B, B, B, B, B, B, B, N1On}));
    EsperaBotones(false, true, "Siguiente Etapa");
    EXPECT_EQ(ConFoco(*v), v->BtnSiguiente);
    EXPECT_EQ(v->Shape1->Width(), 25);
    EXPECT_EQ(v->Lbl01->Left(), 247);
    EXPECT_EQ(v->Lbl01C->Left(), 247);
    EXPECT_EQ(v->Lbl01R->Left(), 247);

    Pulsa(v->BtnSiguiente);
    EsperaDivision("6", "3", "0");
    EsperaFlecha(1);
    EXPECT_EQ(Bits(), Archivos({B, B, B, B, B, B, B, B, B, B, B, B, B, B, N0On, N1}));
    EsperaBotones(false, true, "Continúa...");
    EXPECT_EQ(v->Shape1->Width(), 15);
    EXPECT_EQ(v->Lbl01->Left(), 237);

    Pulsa(v->BtnSiguiente);
    EsperaDivision("3", "1", "1");
    EsperaFlecha(2);
    EXPECT_EQ(Bits(), Archivos({B, B, B, B, B, B, B, B, B, B, B, B, B, N1On, N0, N1}));

    Pulsa(v->BtnSiguiente);
    EsperaDivision("1", "0", "1");
    EsperaFlecha(3);
    EXPECT_EQ(Bits(), Archivos({B, B, B, B, B, B, B, B, B, B, B, B, N1On, N1, N0, N1}));
    EsperaBotones(false, true, "Continúa...");

    Pulsa(v->BtnSiguiente);
    EXPECT_EQ(Bits(), Archivos({N0, N0, N0, N0, N0, N0, N0, N0, N0, N0, N0, N0, N1On, N1, N0, N1}));
    EXPECT_FALSE(v->Shape3->Visible());
    EXPECT_FALSE(v->Shape4->Visible());
    EXPECT_TRUE(v->Shape5->Visible());
    EXPECT_TRUE(v->Shape6->Visible());
    EsperaBotones(true, true, "¡Se Terminó!");
    // The byte bands show above and below the digits.
    const TCaptura img = Captura(*v);
    EXPECT_TRUE(HayColor(img, 400, 137, 16, 6, 0x00FFFF));
    EXPECT_TRUE(HayColor(img, 16, 137, 16, 6, 0xFF00FF));
    EXPECT_TRUE(HayColor(img, 400, 193, 16, 6, 0x00FFFF));

    Pulsa(v->BtnHexadecimal);
    EXPECT_EQ(Hex(), Archivos({"D.ico", "0.ico", "0.ico", "0.ico"}));
    EXPECT_FALSE(v->Shape5->Visible());
    EXPECT_FALSE(v->Shape6->Visible());
    for (TShape* Marco : {v->Shape7, v->Shape8, v->Shape9, v->Shape10})
        EXPECT_TRUE(Marco->Visible()) << Marco->Name();
    EsperaBotones(true, true, "¡Se Terminó!");
    EXPECT_TRUE(Cuadros.Cuadros.empty());
}

TEST_F(Leccion, TheDivisorShowsOverTheDividendsBox)
{
    Convierte("5");
    // The dividend's white box now spans 237..286, under the "2" and the bracket.
    const TCaptura img = Captura(*v);
    bool Tinta = false;
    for (int y = 72; y < 91; ++y)
        for (int x = 256; x < 266; ++x)
            Tinta = Tinta || ((img.Pixel(x, y) >> 16 & 0xFF) + (img.Pixel(x, y) >> 8 & 0xFF) + (img.Pixel(x, y) & 0xFF)) < 300;
    EXPECT_TRUE(Tinta);
    EXPECT_EQ(img.Pixel(272, 80), 0x000000u);
}

TEST_F(Leccion, NumbersStandOnTheirLabelsBaselines)
{
    // Tahoma at 16 pixels of character height lays out a 19-pixel line with
    // the baseline 16 pixels below the label's top; the digits, 1489/2048 of
    // the character height, start 4 pixels below the top. The dividend's stand
    // two rows clear of the bar (y = 72 and 73).
    for (const char* Entrada : {"88", "7", "65535"}) {
        SCOPED_TRACE(Entrada);
        Pulsa(v->BtnBorra);
        Convierte(Entrada);
        const TCaptura img = Captura(*v);
        const int Fin = 272 + v->Shape1->Width();  // where the numbers end
        const struct {
            const char* Que;
            TRect Caja;
            int Arriba;
        } Numeros[] = {
            {"dividend, right of the bracket and below the bar", {274, 74, Fin - 274, 17}, 76},
            {"divisor", {256, 72, 10, 19}, 76},
            {"quotient", {Fin - 50, 48, 50, 19}, 52},
            {"remainder", {Fin - 50, 96, 50, 19}, 100},
        };
        for (const auto& n : Numeros) {
            SCOPED_TRACE(n.Que);
            const std::pair<int, int> Filas = FilasDeTinta(img, n.Caja);
            EXPECT_NEAR(Filas.first, n.Arriba, HolguraDeFilasDeTexto);
            EXPECT_NEAR(Filas.second, n.Arriba + 11, HolguraDeFilasDeTexto);
        }
    }
}

TEST_F(Leccion, ZeroTakesOneStep)
{
    Convierte("0");
    EsperaDivision("0", "0", "0");
    EXPECT_EQ(HastaTerminar(), 1);
    Archivos Esperado(16, N0);
    Esperado[15] = N0On;
    EXPECT_EQ(Bits(), Esperado);
}

TEST_F(Leccion, SixtyFiveThousandFiveHundredThirtyFive)
{
    Convierte("65535");
    EXPECT_EQ(v->Shape1->Width(), 55);
    EXPECT_EQ(v->Lbl01->Left(), 277);
    for (int k = 1; k < 16; ++k) {
        Pulsa(v->BtnSiguiente);
        EsperaFlecha(k);
    }
    Archivos Esperado(16, N1);
    Esperado[0] = N1On;
    EXPECT_EQ(Bits(), Esperado);
    EXPECT_EQ(v->Lbl01->Caption(), "1");

    // The finishing click changes no image box.
    const TCaptura Antes = Captura(*v);
    Pulsa(v->BtnSiguiente);
    EXPECT_EQ(v->BtnSiguiente->Caption(), "¡Se Terminó!");
    EXPECT_EQ(Bits(), Esperado);
    const TCaptura Despues = Captura(*v);
    for (int k = 0; k < 16; ++k) {
        const TImage* c = v->Imagen(k);
        EXPECT_TRUE(Antes.Recorte(c->Left(), c->Top(), 48, 48) == Despues.Recorte(c->Left(), c->Top(), 48, 48)) << k;
    }

    Pulsa(v->BtnHexadecimal);
    EXPECT_EQ(Hex(), Archivos(4, "F.ico"));
}

// The bar over the dividend grows by ten pixels with each decimal digit of
// the dividend, from 15 for one, and the three numbers, right-aligned in
// their labels 50 pixels wide, end where the bar ends.
TEST_F(Leccion, DivisionBoxFollowsTheDividend)
{
    for (const std::string Entrada : {"1", "9", "10", "99", "100", "999", "1000", "9999", "10000", "65535"}) {
        SCOPED_TRACE(Entrada);
        Pulsa(v->BtnBorra);
        Convierte(Entrada);
        EXPECT_EQ(v->Shape1->Width(), 5 + 10 * int(Entrada.size()));
        for (TLabel* l : {v->Lbl01, v->Lbl01C, v->Lbl01R}) {
            EXPECT_EQ(l->Width(), 50);
            EXPECT_EQ(l->Left() + l->Width(), v->Shape1->Left() + v->Shape1->Width());
        }
    }
}

TEST_F(Leccion, HexadecimalReadsTheDigitsAsTheyStand)
{
    // Before any conversion the digits are all 0.
    Pulsa(v->BtnHexadecimal);
    EXPECT_EQ(Hex(), Archivos(4, "0.ico"));
    EXPECT_EQ(Bits(), Archivos(16, B));

    Convierte("4096");
    HastaTerminar();
    Pulsa(v->BtnHexadecimal);
    EXPECT_EQ(Hex(), Archivos({"0.ico", "0.ico", "0.ico", "1.ico"}));

    // "BORRA" blanks the window but keeps the digits: they show again, over blank bits.
    Pulsa(v->BtnBorra);
    EXPECT_EQ(ArchivosMostrados(*v), Archivos(20, B));
    Pulsa(v->BtnHexadecimal);
    EXPECT_EQ(Hex(), Archivos({"0.ico", "0.ico", "0.ico", "1.ico"}));
    EXPECT_EQ(Bits(), Archivos(16, B));

    // Mid-conversion: the digits so far, the rest 0.
    Convierte("43981");  // ABCD
    for (int i = 0; i < 5; ++i)
        Pulsa(v->BtnSiguiente);
    Pulsa(v->BtnHexadecimal);
    EXPECT_EQ(Hex(), Archivos({"D.ico", "0.ico", "0.ico", "0.ico"}));
    EXPECT_FALSE(v->BtnConvierte->Enabled());
}

TEST_F(Leccion, FinishingAgainAfterHexadecimalBringsBackTheBands)
{
    Convierte("13");
    HastaTerminar();
    Pulsa(v->BtnHexadecimal);
    const TCaptura Hexa = Captura(*v);
    Pulsa(v->BtnSiguiente);
    EXPECT_TRUE(v->Shape5->Visible());
    EXPECT_TRUE(v->Shape7->Visible());
    // The bands paint over the frames' upper part; the lower part is as before.
    const TCaptura img = Captura(*v);
    EXPECT_TRUE(HayColor(img, 400, 193, 16, 6, 0x00FFFF));
    EXPECT_FALSE(HayColor(Hexa, 400, 193, 16, 6, 0x00FFFF));
    EXPECT_TRUE(img.Recorte(0, 201, 788, 95) == Hexa.Recorte(0, 201, 788, 95));

    // A further click on "¡Se Terminó!" changes nothing visible.
    Pulsa(v->BtnSiguiente);
    EXPECT_TRUE(Captura(*v) == img);
}

TEST_F(Leccion, RefusedEntries)
{
    const struct {
        const char* Entrada;
        TTipoCuadro Tipo;
        const char* Titulo;
        const char* Texto;
    } Casos[] = {
        {"", TTipoCuadro::Mensaje, "Valor de Entrada", "Por favor introduzca un Número Decimal"},
        {"65536", TTipoCuadro::Mensaje, "Valor de Entrada", "Un número menor a 65536"},
        {"-5", TTipoCuadro::Mensaje, "Valor de Entrada", "Un número mayor o igual a 0"},
        {"$FFFFFFFF", TTipoCuadro::Mensaje, "Valor de Entrada", "Un número mayor o igual a 0"},
        {"abc", TTipoCuadro::Error, "conversor", "'abc' is not a valid integer value."},
        {"12 ", TTipoCuadro::Error, "conversor", "'12 ' is not a valid integer value."},
        {"%s%n<b>x</b>", TTipoCuadro::Error, "conversor", "'%s%n<b>x</b>' is not a valid integer value."},
    };
    for (const auto& c : Casos) {
        SCOPED_TRACE(c.Entrada);
        Pulsa(v->BtnBorra);
        Convierte("13");
        Pulsa(v->BtnBorra);
        Cuadros.Cuadros.clear();
        Convierte(c.Entrada);
        ASSERT_EQ(Cuadros.Cuadros.size(), 1u);
        EXPECT_EQ(Cuadros.Cuadros[0].Tipo, c.Tipo);
        EXPECT_EQ(Cuadros.Cuadros[0].Titulo, c.Titulo);
        EXPECT_EQ(Cuadros.Cuadros[0].Texto, c.Texto);
        // Cleared, and "Siguiente Etapa" enabled all the same; nothing reaches the division box.
        EXPECT_EQ(ArchivosMostrados(*v), Archivos(20, B));
        EsperaBotones(true, true, "Siguiente Etapa");
        EXPECT_FALSE(v->Shape1->Visible());
        EXPECT_EQ(v->Lbl01->Caption(), "");
        EXPECT_EQ(v->TeEntrada->Text(), c.Entrada);
    }
}

TEST_F(Leccion, FinishingAtOnceWhenNothingIsUnderWay)
{
    // After a refused entry at start, the quotient is 0: the click finishes at once.
    Convierte("");
    Pulsa(v->BtnSiguiente);
    Archivos Esperado(16, N0);
    Esperado[15] = B;
    EXPECT_EQ(Bits(), Esperado);
    EXPECT_TRUE(v->Shape5->Visible());
    EsperaBotones(true, true, "¡Se Terminó!");
}

TEST_F(Leccion, BorraInTheMiddleAndGoingOnAfterIt)
{
    Convierte("13");
    Pulsa(v->BtnSiguiente);
    Pulsa(v->BtnBorra);
    EXPECT_EQ(ArchivosMostrados(*v), Archivos(20, B));
    EsperaBotones(true, false, "Continúa...");
    EXPECT_EQ(v->TeEntrada->Text(), "13");
    for (TShape* s : {v->Shape1, v->Shape3, v->Shape5, v->Shape7})
        EXPECT_FALSE(s->Visible());

    // A refused entry enables "Siguiente Etapa" again; it goes on with the
    // cleared conversion from its quotient, writing from position 0.
    Convierte("");
    Pulsa(v->BtnSiguiente);
    EsperaDivision("3", "1", "1");
    EsperaFlecha(0);
    EXPECT_EQ(Bits()[15], N1On);
}

TEST_F(Leccion, KeyboardStepsOnFromTheFocusedButton)
{
    Escribe("6");
    Pulsa(v->BtnConvierte);
    ASSERT_EQ(ConFoco(*v), v->BtnSiguiente);
    // Enter clicks as the mouse does, with the button shown pressed a moment first.
    PulsaTecla(TTecla::Enter);
    EsperaDivision("3", "1", "1");
    PulsaTecla(TTecla::Espacio);
    EsperaDivision("1", "0", "1");
}

TEST_F(Leccion, EveryQuickClickIsAClick)
{
    Convierte("65535");
    for (int i = 0; i < 4; ++i)
        PulsaDosVeces(v->BtnSiguiente);
    // Eight steps on from 65535: 65535 / 2⁸.
    EsperaDivision("255", "127", "1");
}

TEST_F(Leccion, APictureMissingMidLessonStopsTheStepAndTheNextClickRedoesIt)
{
    Convierte("13");
    // The step on 6 needs the highlighted 0.
    Iconos.Quita(N0On);
    Pulsa(v->BtnSiguiente);
    ASSERT_EQ(Cuadros.Cuadros.size(), 1u);
    EXPECT_EQ(Cuadros.Cuadros[0].Tipo, TTipoCuadro::Error);
    EXPECT_EQ(Cuadros.Cuadros[0].Texto,
              CuadroDeInexistente(Iconos.Ruta(N0On)));
    EsperaDivision("6", "3", "0");
    EsperaFlecha(1);
    EXPECT_EQ(Bits()[14], B);
    EXPECT_EQ(Bits()[15], N1On);

    Iconos.Restaura(N0On);
    Pulsa(v->BtnSiguiente);
    EsperaDivision("6", "3", "0");
    EXPECT_EQ(Bits()[14], N0On);
    EXPECT_EQ(Bits()[15], N1);

    // The plain picture of the previous digit missing: the new digit is
    // shown and kept, and the next click redoes the same step.
    Iconos.Quita(N0);
    Pulsa(v->BtnSiguiente);
    EXPECT_EQ(Cuadros.Cuadros.size(), 2u);
    EsperaDivision("3", "1", "1");
    EXPECT_EQ(Bits()[13], N1On);
    EXPECT_EQ(Bits()[14], N0On);
    Iconos.Restaura(N0);
    Pulsa(v->BtnSiguiente);
    EsperaDivision("3", "1", "1");
    EXPECT_EQ(Bits()[14], N0);

    HastaTerminar();
    EXPECT_EQ(Cuadros.Cuadros.size(), 2u);
    Archivos Esperado(12, N0);
    for (const std::string& a : {N1On, N1, N0, N1})
        Esperado.push_back(a);
    EXPECT_EQ(Bits(), Esperado);
    Pulsa(v->BtnHexadecimal);
    EXPECT_EQ(Hex()[0], "D.ico");
}

TEST_F(Leccion, AHexadecimalPictureMissingStopsAtThatDigit)
{
    Convierte("4660");  // 1234
    HastaTerminar();
    Iconos.Quita("3.ico");
    Pulsa(v->BtnHexadecimal);
    ASSERT_EQ(Cuadros.Cuadros.size(), 1u);
    EXPECT_EQ(Hex(), Archivos({"4.ico", B, B, B}));
    EXPECT_TRUE(v->Shape10->Visible());
}

} // namespace
