// The window as it is built, control by control: one row per control, in the
// order the controls are made and painted, with its kind, place, size and
// every setting of its look, and the keyboard order of the controls that
// take the focus.
#include "Apoyo.h"
#include "Unidad1.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

static bool operator==(const TFont& a, const TFont& b)
{
    return std::tie(a.Name, a.Height, a.Bold, a.Italic, a.Color) == std::tie(b.Name, b.Height, b.Bold, b.Italic, b.Color);
}

namespace {

// What each kind of control is built with.
struct Figura {
    TShape::TAjustes Ajustes;
};
struct Etiqueta {
    std::string Caption;
    TLabel::TAjustes Ajustes;
};
struct Imagen {
    bool Stretch;
};
struct Boton {
    std::string Caption;
    int Tab;
};
struct Entrada {
    std::string Text;
    int Tab;
};

struct Fila {
    const char* Nombre;
    const TControl* (*Miembro)(const TForm1&);  // the form's member of that name
    TBounds Caja;
    std::variant<Figura, Etiqueta, Imagen, Boton, Entrada> Aspecto;
};

#define CONTROL(Nombre) #Nombre, [](const TForm1& f) -> const TControl* { return f.Nombre; }

// Shapes: shape, pen colour, pen style, brush colour, brush style.
using TS = TShapeType;
using TP = TPenStyle;
using TB = TBrushStyle;

const TFont Negrita{"Tahoma", 16, true, false, clWindowText};
const TFont NegritaCursiva{"Tahoma", 16, true, true, clWindowText};
const TFont Menu{"Tahoma", 16, true, false, clMenuText};
const TFont Roja{"Tahoma", 16, true, false, clRed};

// Label settings: font, sized to its text, right-aligned, box colour.
const TLabel::TAjustes Prompt{NegritaCursiva, true, false, clWhite};
const TLabel::TAjustes Divisor{Negrita, true, false, clWhite};
const TLabel::TAjustes Cifra{Menu, false, true, clWhite};
const TLabel::TAjustes CifraRoja{Roja, false, true, clWhite};

const Fila Tabla[] = {
    {CONTROL(Shape7), {584, 136, 193, 137}, Figura{{TS::stRoundRect, clBlack, TP::psDashDot, clBlue, TB::bsDiagCross}}},
    {CONTROL(Shape8), {392, 136, 193, 137}, Figura{{TS::stRoundRect, clBlack, TP::psDashDot, clOlive, TB::bsDiagCross}}},
    {CONTROL(Shape9), {200, 136, 193, 137}, Figura{{TS::stRoundRect, clBlack, TP::psDashDot, clSkyBlue, TB::bsDiagCross}}},
    {CONTROL(Shape10), {8, 136, 193, 137}, Figura{{TS::stRoundRect, clMaroon, TP::psDashDot, clMoneyGreen, TB::bsDiagCross}}},
    {CONTROL(Shape6), {8, 136, 385, 65}, Figura{{TS::stRectangle, clBlack, TP::psDot, clFuchsia, TB::bsDiagCross}}},
    {CONTROL(Shape5), {392, 136, 385, 65}, Figura{{TS::stRectangle, clBlack, TP::psDot, clAqua, TB::bsDiagCross}}},
    {CONTROL(LblEntrada), {8, 16, 168, 19}, Etiqueta{"Número a convertir: ", Prompt}},
    {CONTROL(Lbl01), {290, 72, 50, 19}, Etiqueta{"Num", Cifra}},
    {CONTROL(Label1), {256, 72, 10, 19}, Etiqueta{"2", Divisor}},
    {CONTROL(Lbl01C), {290, 48, 50, 19}, Etiqueta{"Coc", Cifra}},
    {CONTROL(Lbl01R), {300, 96, 50, 19}, Etiqueta{"Res", CifraRoja}},
    {CONTROL(Image0), {728, 144, 48, 48}, Imagen{true}},
    {CONTROL(Image1), {680, 144, 48, 48}, Imagen{true}},
    {CONTROL(Image2), {632, 144, 48, 48}, Imagen{true}},
    {CONTROL(Image3), {584, 144, 48, 48}, Imagen{true}},
    {CONTROL(Image4), {536, 144, 48, 48}, Imagen{true}},
    {CONTROL(Image5), {488, 144, 48, 48}, Imagen{true}},
    {CONTROL(Image6), {440, 144, 48, 48}, Imagen{true}},
    {CONTROL(Image7), {392, 144, 48, 48}, Imagen{true}},
    {CONTROL(Image8), {344, 144, 48, 48}, Imagen{true}},
    {CONTROL(Image9), {296, 144, 48, 48}, Imagen{true}},
    {CONTROL(Image10), {248, 144, 48, 48}, Imagen{true}},
    {CONTROL(Image11), {200, 144, 48, 48}, Imagen{true}},
    {CONTROL(Image12), {152, 144, 48, 48}, Imagen{true}},
    {CONTROL(Image13), {104, 144, 48, 48}, Imagen{true}},
    {CONTROL(Image14), {56, 144, 48, 48}, Imagen{true}},
    {CONTROL(Image15), {8, 144, 49, 48}, Imagen{true}},
    {CONTROL(Shape1), {272, 72, 65, 2}, Figura{{TS::stRectangle, clBlack, TP::psSolid, clWhite, TB::bsSolid}}},
    {CONTROL(Shape2), {272, 72, 2, 20}, Figura{{TS::stRectangle, clBlack, TP::psSolid, clWhite, TB::bsSolid}}},
    {CONTROL(Shape3), {340, 104, 413, 3}, Figura{{TS::stRectangle, clBlue, TP::psSolid, clWhite, TB::bsSolid}}},
    {CONTROL(Shape4), {752, 104, 3, 33}, Figura{{TS::stRectangle, clBlue, TP::psSolid, clWhite, TB::bsSolid}}},
    {CONTROL(Image16), {656, 208, 57, 57}, Imagen{false}},
    {CONTROL(Image17), {464, 208, 57, 57}, Imagen{false}},
    {CONTROL(Image18), {272, 208, 57, 57}, Imagen{false}},
    {CONTROL(Image19), {80, 208, 57, 57}, Imagen{false}},
    {CONTROL(BtnConvierte), {240, 16, 121, 25}, Boton{"Convierte a Binario", 0}},
    {CONTROL(TeEntrada), {184, 16, 49, 21}, Entrada{"", 1}},
    {CONTROL(BtnSiguiente), {368, 16, 91, 25}, Boton{"Siguiente Etapa", 2}},
    {CONTROL(BtnBorra), {672, 16, 75, 25}, Boton{"BORRA", 3}},
    {CONTROL(BtnHexadecimal), {512, 16, 145, 25}, Boton{"Convierte a Hexadecimal", 4}},
};

#undef CONTROL

// Sizes the layer does not give yet, each checked on its own further down
// and expected to fail there: the prompt's text, bold italic Tahoma at 16
// pixels, measures 166 pixels, where its box is 168 wide.
enum class Medida { Ancho, Alto };
const std::set<std::pair<std::string, Medida>> Pendientes = {{"LblEntrada", Medida::Ancho}};

bool Pendiente(const Fila& f, Medida m) { return Pendientes.count({f.Nombre, m}) > 0; }

int PosicionEnTab(const TForm1& v, const TControl* c)
{
    const std::vector<TControl*>& Orden = v.TabOrder();
    for (std::size_t i = 0; i < Orden.size(); ++i)
        if (Orden[i] == c)
            return int(i);
    return -1;
}

// The row's settings against the control's; "" when they agree.
struct Comparador {
    const TForm1& v;
    const TControl* c;

    template <class T, class A>
    static std::string Difiere(const char* Que, const T& Real, const A& Esperado)
    {
        return Real == Esperado ? "" : std::string(Que) + " differs; ";
    }

    std::string operator()(const Figura& e) const
    {
        const auto* s = dynamic_cast<const TShape*>(c);
        if (!s)
            return "not a shape";
        const TShape::TAjustes& a = s->Ajustes();
        return Difiere("shape", a.Shape, e.Ajustes.Shape) + Difiere("pen colour", a.PenColor, e.Ajustes.PenColor)
               + Difiere("pen style", a.PenStyle, e.Ajustes.PenStyle)
               + Difiere("brush colour", a.BrushColor, e.Ajustes.BrushColor)
               + Difiere("brush style", a.BrushStyle, e.Ajustes.BrushStyle);
    }

    std::string operator()(const Etiqueta& e) const
    {
        const auto* l = dynamic_cast<const TLabel*>(c);
        if (!l)
            return "not a label";
        const TLabel::TAjustes& a = l->Ajustes();
        return Difiere("caption", l->Caption(), e.Caption) + Difiere("font", a.Font, e.Ajustes.Font)
               + Difiere("auto size", a.AutoSize, e.Ajustes.AutoSize)
               + Difiere("right alignment", a.RightAlign, e.Ajustes.RightAlign)
               + Difiere("box colour", a.Color, e.Ajustes.Color);
    }

    std::string operator()(const Imagen& e) const
    {
        const auto* i = dynamic_cast<const TImage*>(c);
        if (!i)
            return "not an image box";
        return Difiere("scaling", i->Stretch(), e.Stretch) + Difiere("empty picture", i->Picture->Empty(), true);
    }

    std::string operator()(const Boton& e) const
    {
        const auto* b = dynamic_cast<const TButton*>(c);
        if (!b)
            return "not a button";
        return Difiere("caption", b->Caption(), e.Caption) + Difiere("enabled", b->Enabled(), true)
               + Difiere("tab order", PosicionEnTab(v, c), e.Tab);
    }

    std::string operator()(const Entrada& e) const
    {
        const auto* t = dynamic_cast<const TEdit*>(c);
        if (!t)
            return "not an entry field";
        return Difiere("text", t->Text(), e.Text) + Difiere("tab order", PosicionEnTab(v, c), e.Tab);
    }
};

std::string Lugar(const TControl* c)
{
    return std::to_string(c->Left()) + ", " + std::to_string(c->Top()) + " " + std::to_string(c->Width()) + " × "
           + std::to_string(c->Height());
}

class Disposicion : public ::testing::Test {
protected:
    // As built, before FormCreate clears it.
    TForm1 v;
};

TEST_F(Disposicion, EveryControlHasItsKindPlaceSizeAndSettings)
{
    ASSERT_EQ(v.ControlCount(), int(std::size(Tabla)));
    for (int i = 0; i < v.ControlCount(); ++i) {
        const Fila& f = Tabla[i];
        SCOPED_TRACE(f.Nombre);
        const TControl* c = f.Miembro(v);
        ASSERT_NE(c, nullptr);
        // Painting order: the i-th control made is this row's, under its name.
        EXPECT_EQ(v.Controls(i), c) << "painted in place " << i << ": " << v.Controls(i)->Name();
        EXPECT_EQ(c->Name(), f.Nombre);
        EXPECT_EQ(c->Left(), f.Caja.Left) << Lugar(c);
        EXPECT_EQ(c->Top(), f.Caja.Top) << Lugar(c);
        const bool TextoMedido = std::holds_alternative<Etiqueta>(f.Aspecto) && std::get<Etiqueta>(f.Aspecto).Ajustes.AutoSize;
        if (!Pendiente(f, Medida::Ancho)) {
            // A label sized to its text is as wide as the system measures it.
            EXPECT_NEAR(c->Width(), f.Caja.Width, TextoMedido ? HolguraDeAnchoDeTexto : 0) << Lugar(c);
        }
        if (!Pendiente(f, Medida::Alto)) {
            EXPECT_EQ(c->Height(), f.Caja.Height) << Lugar(c);
        }
        EXPECT_TRUE(c->Visible());
        EXPECT_EQ(std::visit(Comparador{v, c}, f.Aspecto), "");
    }
    // Only the buttons and the entry field take the focus.
    EXPECT_EQ(v.TabOrder().size(), 5u);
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
    ASSERT_EQ(v.ControlCount(), int(std::size(Tabla)));
    for (const Fila& f : Tabla) {
        SCOPED_TRACE(f.Nombre);
        const TBounds& d = f.Caja;
        const TCajaEnPixeles p = CajaEnPantalla(f.Miembro(v));
        const std::string Visto = std::to_string(p.Left) + ", " + std::to_string(p.Top) + " " + std::to_string(p.Width)
                                  + " × " + std::to_string(p.Height);
        EXPECT_EQ(p.Left, Escalado(d.Left)) << Visto;
        EXPECT_EQ(p.Top, Escalado(d.Top)) << Visto;
        const bool TextoMedido = std::holds_alternative<Etiqueta>(f.Aspecto) && std::get<Etiqueta>(f.Aspecto).Ajustes.AutoSize;
        if (!Pendiente(f, Medida::Ancho)) {
            EXPECT_NEAR(p.Width, Escalado(d.Left + d.Width) - p.Left, TextoMedido ? Escalado(HolguraDeAnchoDeTexto) + 1 : 0)
                << Visto;
        }
        if (!Pendiente(f, Medida::Alto)) {
            // The system rounds a font's rows at each size its own way (Tahoma
            // at 32 pixels is 40 rows tall, not twice its 19 at 16).
            EXPECT_NEAR(p.Height, Escalado(d.Top + d.Height) - p.Top, TextoMedido ? Escalado(1) : 0) << Visto;
        }
    }
}

// The sizes still pending, expected to fail (see tests/apoyo/qt/pruebas.cmake): a
// check here that passes is news, and its size can join the others above.
TEST_F(Disposicion, DISABLED_LabelsSizedToTheirTextTakeTheWidthOfTheirText)
{
    for (const Fila& f : Tabla) {
        if (Pendiente(f, Medida::Ancho)) {
            EXPECT_EQ(f.Miembro(v)->Width(), f.Caja.Width) << f.Nombre;
        }
    }
}

} // namespace
