// The window as it is built: what its layout promises a person looking at
// it, in the order the controls are made and painted, and the keyboard
// order of the controls that take the focus. The places are checked by
// what they are for (the sixteen positions side by side in their frames and
// bands, the division's numbers about their bracket, the top row's controls
// one after another, all within the window, the later painted over the
// earlier where they meet), each control's looks by its group's.
#include "Apoyo.h"
#include "Unidad1.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

static bool operator==(const TFont& a, const TFont& b)
{
    return std::tie(a.Name, a.Height, a.Bold, a.Italic, a.Color) == std::tie(b.Name, b.Height, b.Bold, b.Italic, b.Color);
}

namespace {

using TS = TShapeType;
using TP = TPenStyle;
using TB = TBrushStyle;

const TFont Negrita{"Tahoma", 16, true, false, clWindowText};
const TFont NegritaCursiva{"Tahoma", 16, true, true, clWindowText};

int Derecha(const TControl* c) { return c->Left() + c->Width(); }
int Abajo(const TControl* c) { return c->Top() + c->Height(); }

std::string Lugar(const TControl* c)
{
    return c->Name() + " at " + std::to_string(c->Left()) + ", " + std::to_string(c->Top()) + " "
           + std::to_string(c->Width()) + " × " + std::to_string(c->Height());
}

// Whether Dentro lies within Fuera, edges included.
bool Contiene(const TControl* Fuera, const TControl* Dentro)
{
    return Dentro->Left() >= Fuera->Left() && Derecha(Dentro) <= Derecha(Fuera) && Dentro->Top() >= Fuera->Top()
           && Abajo(Dentro) <= Abajo(Fuera);
}

bool SeTocan(const TControl* a, const TControl* b)
{
    return a->Left() < Derecha(b) && b->Left() < Derecha(a) && a->Top() < Abajo(b) && b->Top() < Abajo(a);
}

int LugarAlPintar(const TForm& v, const TControl* c)
{
    for (int i = 0; i < v.ControlCount(); ++i)
        if (v.Controls(i) == c)
            return i;
    return -1;
}

class Disposicion : public ::testing::Test {
protected:
    // As built, before FormCreate clears it.
    TForm1 v;

    std::vector<const TControl*> Todos() const
    {
        std::vector<const TControl*> t;
        for (int i = 0; i < v.ControlCount(); ++i)
            t.push_back(v.Controls(i));
        return t;
    }
    const TShape* Marco(int g) const { return std::vector<const TShape*>{v.Shape7, v.Shape8, v.Shape9, v.Shape10}[g]; }
};

// Forty controls, each under its member's name, every one shown, within
// the window's 788 × 296 client area.
TEST_F(Disposicion, EveryControlIsInTheWindowUnderItsName)
{
    ASSERT_EQ(v.ControlCount(), 40);
    const std::vector<std::pair<const TControl*, std::string>> Nombres = {
        {v.LblEntrada, "LblEntrada"}, {v.Lbl01, "Lbl01"}, {v.Label1, "Label1"}, {v.Lbl01C, "Lbl01C"},
        {v.Lbl01R, "Lbl01R"}, {v.Shape1, "Shape1"}, {v.Shape2, "Shape2"}, {v.Shape3, "Shape3"}, {v.Shape4, "Shape4"},
        {v.Shape5, "Shape5"}, {v.Shape6, "Shape6"}, {v.Shape7, "Shape7"}, {v.Shape8, "Shape8"}, {v.Shape9, "Shape9"},
        {v.Shape10, "Shape10"}, {v.BtnConvierte, "BtnConvierte"}, {v.TeEntrada, "TeEntrada"},
        {v.BtnSiguiente, "BtnSiguiente"}, {v.BtnBorra, "BtnBorra"}, {v.BtnHexadecimal, "BtnHexadecimal"}};
    for (const auto& [c, Nombre] : Nombres) {
        ASSERT_NE(c, nullptr) << Nombre;
        EXPECT_EQ(c->Name(), Nombre);
    }
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(v.Imagen(k)->Name(), "Image" + std::to_string(k));
    for (const TControl* c : Todos()) {
        EXPECT_TRUE(c->Visible()) << c->Name();
        EXPECT_GE(c->Left(), 0) << Lugar(c);
        EXPECT_GE(c->Top(), 0) << Lugar(c);
        EXPECT_LE(Derecha(c), 788) << Lugar(c);
        EXPECT_LE(Abajo(c), 296) << Lugar(c);
        EXPECT_GT(c->Width(), 0) << Lugar(c);
        EXPECT_GT(c->Height(), 0) << Lugar(c);
    }
}

// The top row, from the left: the prompt, the field, then the buttons in
// the order of a lesson, each clear of the next, on one line; the keyboard
// goes Convierte, the field, Siguiente, BORRA, Hexadecimal, and only to
// them.
TEST_F(Disposicion, TheTopRowReadsFromThePromptToTheButtons)
{
    const std::vector<const TControl*> Fila = {v.LblEntrada, v.TeEntrada, v.BtnConvierte, v.BtnSiguiente,
                                               v.BtnHexadecimal, v.BtnBorra};
    for (std::size_t i = 0; i < Fila.size(); ++i) {
        EXPECT_EQ(Fila[i]->Top(), 16) << Lugar(Fila[i]);
        if (i > 0) {
            EXPECT_LE(Derecha(Fila[i - 1]), Fila[i]->Left()) << Lugar(Fila[i - 1]) << " and " << Lugar(Fila[i]);
        }
    }
    EXPECT_EQ(v.LblEntrada->Left(), 8);
    EXPECT_EQ(v.TabOrder(), (std::vector<TControl*>{v.BtnConvierte, v.TeEntrada, v.BtnSiguiente, v.BtnBorra,
                                                    v.BtnHexadecimal}));
    // Each button as wide as the design gives its caption, the field's 49.
    const struct {
        const TButton* Boton;
        const char* Caption;
        int Left, Ancho;
    } Botones[] = {{v.BtnConvierte, "Convierte a Binario", 240, 121}, {v.BtnSiguiente, "Siguiente Etapa", 368, 91},
                   {v.BtnHexadecimal, "Convierte a Hexadecimal", 512, 145}, {v.BtnBorra, "BORRA", 672, 75}};
    for (const auto& b : Botones) {
        EXPECT_EQ(b.Boton->Caption(), b.Caption);
        EXPECT_TRUE(b.Boton->Enabled()) << b.Caption;
        EXPECT_EQ(b.Boton->Left(), b.Left) << b.Caption;
        EXPECT_EQ(b.Boton->Width(), b.Ancho) << b.Caption;
        EXPECT_EQ(b.Boton->Height(), 25) << b.Caption;
    }
    EXPECT_EQ(v.TeEntrada->Text(), "");
    EXPECT_EQ(v.TeEntrada->Left(), 184);
    EXPECT_EQ(v.TeEntrada->Width(), 49);
    EXPECT_EQ(v.TeEntrada->Height(), 21);
    EXPECT_EQ(v.LblEntrada->Caption(), "Número a convertir: ");
    EXPECT_EQ(v.LblEntrada->Ajustes().Font, NegritaCursiva);
}

// The sixteen binary positions stand side by side, position 0 at the right,
// 48 pixels apart on one line, each with its picture scaled to its box;
// the four frames, each holding its group of four and, below them, its
// hexadecimal digit (unscaled), side by side from the right; the two bands,
// each holding its byte's eight.
TEST_F(Disposicion, ThePositionsStandInTheirFramesAndBands)
{
    for (int k = 0; k < 16; ++k) {
        const TImage* p = v.Imagen(k);
        SCOPED_TRACE(Lugar(p));
        EXPECT_EQ(p->Left(), 728 - 48 * k);
        EXPECT_EQ(p->Top(), 144);
        EXPECT_EQ(p->Height(), 48);
        // The leftmost reaches to the frames' edge.
        EXPECT_EQ(p->Width(), k == 15 ? 49 : 48);
        EXPECT_TRUE(p->Stretch());
        EXPECT_TRUE(p->Picture->Empty());
        EXPECT_TRUE(Contiene(Marco(k / 4), p));
        EXPECT_TRUE(Contiene(k < 8 ? v.Shape5 : v.Shape6, p));
    }
    for (int g = 0; g < 4; ++g) {
        const TImage* h = v.Imagen(16 + g);
        SCOPED_TRACE(Lugar(h));
        EXPECT_EQ(h->Width(), 57);
        EXPECT_EQ(h->Height(), 57);
        EXPECT_FALSE(h->Stretch());
        EXPECT_TRUE(h->Picture->Empty());
        EXPECT_TRUE(Contiene(Marco(g), h));
        EXPECT_GE(h->Top(), Abajo(v.Imagen(4 * g)));
        EXPECT_EQ(h->Top(), 208);
        EXPECT_EQ(h->Left(), 656 - 192 * g);
        // The frames share their edges: each one's left is the next's right.
        EXPECT_EQ(Marco(g)->Width(), 193);
        EXPECT_EQ(Marco(g)->Height(), 137);
        EXPECT_EQ(Marco(g)->Top(), 136);
        if (g < 3) {
            EXPECT_EQ(Derecha(Marco(g + 1)) - 1, Marco(g)->Left());
        }
    }
    EXPECT_EQ(Derecha(Marco(0)), 777);
    // The bands: the frames' height of the positions, half the frames' width each.
    for (const TShape* b : {v.Shape5, v.Shape6}) {
        EXPECT_EQ(b->Top(), 136) << Lugar(b);
        EXPECT_EQ(b->Width(), 385) << Lugar(b);
        EXPECT_EQ(b->Height(), 65) << Lugar(b);
    }
    EXPECT_EQ(v.Shape5->Left(), Marco(1)->Left());
    EXPECT_EQ(v.Shape6->Left(), Marco(3)->Left());
}

// The division as by hand: the divisor left of the bracket, the dividend
// under the bracket's bar and right of its side, the quotient above the
// bar, the remainder below the dividend; the arrow from there to the
// middle of position 0, down into its frame.
TEST_F(Disposicion, TheDivisionStandsAboutItsBracket)
{
    const TLabel *Dividendo = v.Lbl01, *Divisor = v.Label1, *Cociente = v.Lbl01C, *Residuo = v.Lbl01R;
    const TShape *Barra = v.Shape1, *Lado = v.Shape2, *Brazo = v.Shape3, *Baja = v.Shape4;
    EXPECT_EQ(Divisor->Caption(), "2");
    EXPECT_LE(Derecha(Divisor), Lado->Left()) << Lugar(Divisor);
    EXPECT_EQ(Divisor->Top(), Dividendo->Top());
    EXPECT_EQ(Lado->Left(), 272);
    EXPECT_EQ(Barra->Left(), Lado->Left());
    EXPECT_EQ(Barra->Top(), Lado->Top());
    EXPECT_EQ(Barra->Top(), Dividendo->Top());
    EXPECT_EQ(Barra->Height(), 2);
    EXPECT_EQ(Lado->Width(), 2);
    EXPECT_EQ(Lado->Height(), 20);
    EXPECT_EQ(Barra->Width(), 65);
    EXPECT_LT(Lado->Left(), Dividendo->Left());
    EXPECT_LE(Abajo(Cociente), Barra->Top() + 1) << Lugar(Cociente);
    EXPECT_EQ(Cociente->Left(), Dividendo->Left());
    EXPECT_GE(Residuo->Top(), Abajo(Dividendo)) << Lugar(Residuo);
    EXPECT_EQ(Residuo->Left(), Dividendo->Left() + 10);
    for (const TLabel* n : {Dividendo, Cociente, Residuo}) {
        EXPECT_EQ(n->Width(), 50) << Lugar(n);
        EXPECT_EQ(n->Height(), 19) << Lugar(n);
    }
    EXPECT_EQ(Dividendo->Left(), 290);
    EXPECT_EQ(Dividendo->Top(), 72);
    EXPECT_EQ(Cociente->Top(), 48);
    EXPECT_EQ(Residuo->Top(), 96);
    EXPECT_EQ(Divisor->Left(), 256);
    // The arrow: its arm from beside the remainder to the drop, the drop
    // down the middle of position 0, reaching its frame.
    EXPECT_EQ(Brazo->Top(), Baja->Top());
    EXPECT_EQ(Brazo->Top(), 104);
    EXPECT_EQ(Brazo->Left(), 340);
    EXPECT_EQ(Brazo->Height(), 3);
    EXPECT_EQ(Baja->Width(), 3);
    EXPECT_EQ(Derecha(Brazo), Baja->Left() + 1);
    EXPECT_EQ(Baja->Left(), v.Image0->Left() + v.Image0->Width() / 2);
    EXPECT_EQ(Abajo(Baja), Marco(0)->Top() + 1);
}

// The looks: the frames alike but for their colours, the bands likewise,
// the bracket and the arrow plain lines, the three numbers of the division
// alike (right-aligned, sized by the design), the remainder in red; the
// prompt and the divisor sized to their texts.
TEST_F(Disposicion, EachGroupHasItsLooks)
{
    const TColor Marcos[] = {clBlue, clOlive, clSkyBlue, clMoneyGreen};
    for (int g = 0; g < 4; ++g) {
        const TShape::TAjustes& a = Marco(g)->Ajustes();
        SCOPED_TRACE(Marco(g)->Name());
        EXPECT_EQ(a.Shape, TS::stRoundRect);
        EXPECT_EQ(a.PenColor, g == 3 ? clMaroon : clBlack);
        EXPECT_EQ(a.PenStyle, TP::psDashDot);
        EXPECT_EQ(a.BrushColor, Marcos[g]);
        EXPECT_EQ(a.BrushStyle, TB::bsDiagCross);
    }
    // The rectangles, each with its pen and brush.
    const struct {
        const TShape* Figura;
        TColor Pluma;
        TP Trazo;
        TColor Relleno;
        TB Trama;
    } Lineas[] = {
        {v.Shape5, clBlack, TP::psDot, clAqua, TB::bsDiagCross},
        {v.Shape6, clBlack, TP::psDot, clFuchsia, TB::bsDiagCross},
        {v.Shape1, clBlack, TP::psSolid, clWhite, TB::bsSolid},
        {v.Shape2, clBlack, TP::psSolid, clWhite, TB::bsSolid},
        {v.Shape3, clBlue, TP::psSolid, clWhite, TB::bsSolid},
        {v.Shape4, clBlue, TP::psSolid, clWhite, TB::bsSolid},
    };
    for (const auto& l : Lineas) {
        const TShape::TAjustes& a = l.Figura->Ajustes();
        SCOPED_TRACE(l.Figura->Name());
        EXPECT_EQ(a.Shape, TS::stRectangle);
        EXPECT_EQ(a.PenColor, l.Pluma);
        EXPECT_EQ(a.PenStyle, l.Trazo);
        EXPECT_EQ(a.BrushColor, l.Relleno);
        EXPECT_EQ(a.BrushStyle, l.Trama);
    }
    const struct {
        const TLabel* Etiqueta;
        const char* Caption;
        TColor Color;
    } Numeros[] = {{v.Lbl01, "Num", clMenuText}, {v.Lbl01C, "Coc", clMenuText}, {v.Lbl01R, "Res", clRed}};
    for (const auto& n : Numeros) {
        const TLabel::TAjustes& a = n.Etiqueta->Ajustes();
        SCOPED_TRACE(n.Etiqueta->Name());
        EXPECT_EQ(n.Etiqueta->Caption(), n.Caption);
        EXPECT_EQ(a.Font, (TFont{"Tahoma", 16, true, false, n.Color}));
        EXPECT_FALSE(a.AutoSize);
        EXPECT_TRUE(a.RightAlign);
        EXPECT_EQ(a.Color, clWhite);
    }
    for (const TLabel* l : {v.LblEntrada, v.Label1}) {
        SCOPED_TRACE(l->Name());
        EXPECT_TRUE(l->Ajustes().AutoSize);
        EXPECT_FALSE(l->Ajustes().RightAlign);
        EXPECT_EQ(l->Ajustes().Color, clWhite);
        EXPECT_EQ(l->Height(), 19);
    }
    EXPECT_EQ(v.Label1->Ajustes().Font, Negrita);
    // "2" in bold Tahoma as the system measures it.
    EXPECT_NEAR(v.Label1->Width(), 10, HolguraDeAnchoDeTexto);
}

// Painted in the order made: the frames and bands first, so that the
// positions, the labels and the arrow show over them; where two controls
// meet, the later one shows, and the buttons and the field, made last, are
// over everything.
TEST_F(Disposicion, WhatIsMeantToShowIsPaintedOverWhatItMeets)
{
    const std::vector<const TControl*> Fondo = {v.Shape7, v.Shape8, v.Shape9, v.Shape10, v.Shape6, v.Shape5};
    for (std::size_t i = 0; i < Fondo.size(); ++i)
        EXPECT_EQ(LugarAlPintar(v, Fondo[i]), int(i)) << Fondo[i]->Name();
    const std::vector<const TControl*> Arriba = {v.BtnConvierte, v.TeEntrada, v.BtnSiguiente, v.BtnBorra,
                                                 v.BtnHexadecimal};
    for (std::size_t i = 0; i < Arriba.size(); ++i)
        EXPECT_EQ(LugarAlPintar(v, Arriba[i]), v.ControlCount() - int(Arriba.size()) + int(i)) << Arriba[i]->Name();
    // Over the dividend's white box: the divisor, then the bracket.
    EXPECT_LT(LugarAlPintar(v, v.Lbl01), LugarAlPintar(v, v.Label1));
    // Whatever a frame or a band meets shows over it; the bracket and the
    // arrow show over whatever painted control they meet (the arrow over
    // the remainder's box).
    const auto EsFondo = [&](const TControl* c) { return LugarAlPintar(v, c) < int(Fondo.size()); };
    const auto EsSistema = [&](const TControl* c) { return LugarAlPintar(v, c) >= v.ControlCount() - int(Arriba.size()); };
    for (const TControl* a : Todos())
        for (const TControl* b : Todos()) {
            if (a == b || !SeTocan(a, b))
                continue;
            if (EsFondo(a) && !EsFondo(b)) {
                EXPECT_LT(LugarAlPintar(v, a), LugarAlPintar(v, b)) << Lugar(a) << " over " << Lugar(b);
            }
            for (const TControl* Linea : {v.Shape1, v.Shape2, v.Shape3, v.Shape4})
                if (a == Linea && !EsFondo(b) && !EsSistema(b) && !dynamic_cast<const TShape*>(b)) {
                    EXPECT_GT(LugarAlPintar(v, a), LugarAlPintar(v, b)) << Lugar(a) << " under " << Lugar(b);
                }
        }
    EXPECT_TRUE(SeTocan(v.Shape3, v.Lbl01R));
    EXPECT_TRUE(SeTocan(v.Shape1, v.Lbl01));
    // Nothing else meets: the labels, the pictures and the system's controls
    // keep clear of each other (but for position 15, a pixel wider to reach
    // its frame's edge, over position 14).
    const auto Es = [](const TControl* a, const TControl* b, const TControl* x, const TControl* y) {
        return (a == x && b == y) || (a == y && b == x);
    };
    for (const TControl* a : Todos())
        for (const TControl* b : Todos()) {
            if (a >= b || dynamic_cast<const TShape*>(a) || dynamic_cast<const TShape*>(b))
                continue;
            if (Es(a, b, v.Lbl01, v.Label1) || Es(a, b, v.Image15, v.Image14))
                continue;
            EXPECT_FALSE(SeTocan(a, b)) << Lugar(a) << " meets " << Lugar(b);
        }
    EXPECT_GT(LugarAlPintar(v, v.Image15), LugarAlPintar(v, v.Image14));
}

// A label sized to its text follows it, in the same place: wider for a
// longer text, none for none, a line high; one sized by the design keeps
// its box whatever it says.
TEST_F(Disposicion, ALabelSizedToItsTextFollowsIt)
{
    TLabel* l = v.Label1;
    const int Left = l->Left(), Top = l->Top(), Alto = l->Height();
    int Antes = -1;
    for (const char* t : {"", "1", "11", "1111", "11111111"}) {
        l->SetCaption(t);
        SCOPED_TRACE(t);
        EXPECT_EQ(l->Left(), Left);
        EXPECT_EQ(l->Top(), Top);
        EXPECT_EQ(l->Height(), Alto);
        EXPECT_GT(l->Width(), Antes);
        if (Antes < 0) {
            EXPECT_EQ(l->Width(), 0);
        }
        Antes = l->Width();
    }
    // Eight figures of a font with figures all alike are eight times one.
    l->SetCaption("1");
    const int Una = l->Width();
    l->SetCaption("11111111");
    EXPECT_NEAR(l->Width(), 8 * Una, 8);
    for (const char* t : {"1", "65535", "Un texto mucho más largo"}) {
        v.Lbl01->SetCaption(t);
        EXPECT_EQ(v.Lbl01->Width(), 50) << t;
        EXPECT_EQ(v.Lbl01->Height(), 19) << t;
    }
}

// On a screen of any density (the tests run at 96, 120, 144 and 192 dots per
// inch) the window is the design scaled: the client area and each control's
// place and size, in device pixels. A label sized to its text takes the
// text as the font measures it at that density.
TEST_F(Disposicion, OnTheScreenTheWindowIsTheDesignScaled)
{
    const TCaptura Area = Captura(v);
    EXPECT_EQ(Area.Ancho(), Escalado(788));
    EXPECT_EQ(Area.Alto(), Escalado(296));
    for (const TControl* c : Todos()) {
        SCOPED_TRACE(Lugar(c));
        const TCajaEnPixeles p = CajaEnPantalla(c);
        const std::string Visto = std::to_string(p.Left) + ", " + std::to_string(p.Top) + " " + std::to_string(p.Width)
                                  + " × " + std::to_string(p.Height);
        EXPECT_EQ(p.Left, Escalado(c->Left())) << Visto;
        EXPECT_EQ(p.Top, Escalado(c->Top())) << Visto;
        const auto* l = dynamic_cast<const TLabel*>(c);
        const bool TextoMedido = l && l->Ajustes().AutoSize;
        EXPECT_NEAR(p.Width, Escalado(Derecha(c)) - p.Left, TextoMedido ? Escalado(HolguraDeAnchoDeTexto) + 1 : 0)
            << Visto;
        // The system rounds a font's rows at each size its own way (Tahoma
        // at 32 pixels is 40 rows tall, not twice its 19 at 16).
        EXPECT_NEAR(p.Height, Escalado(Abajo(c)) - p.Top, TextoMedido ? Escalado(1) : 0) << Visto;
    }
}

// The size still pending, expected to fail (see tests/apoyo/qt/pruebas.cmake):
// the prompt's text, bold italic Tahoma at 16 pixels, measures 166 pixels,
// where the design's box is 168 wide. A check here that passes is news.
TEST_F(Disposicion, DISABLED_LabelsSizedToTheirTextTakeTheWidthOfTheirText)
{
    EXPECT_EQ(v.LblEntrada->Width(), 168);
}

} // namespace
