// What a screen reader hears on Qt, besides what every build tests of the
// window's parts (test_partes.cpp: the names of the controls that show, and
// what the boxes and the numbers show as the lesson goes): Qt's own widgets
// named, after each command the focused control telling what it showed,
// and the entry read whole.
// (tests/lector hears the real program through AT-SPI.)
#include "VentanaDePrueba.h"
#include "Conversion.h"
#include "Narracion.h"
#include "Nativo.h"
#include "Unidad1.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QWidget>

#include <vector>

namespace {

std::string Texto(const TControl* c, QAccessible::Text t)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(Widget(c));
    return i ? i->text(t).toStdString() : "<no interface>";
}

std::string Nombre(const TControl* c) { return Texto(c, QAccessible::Name); }
std::string Dice(const TControl* c) { return Texto(c, QAccessible::Description); }

class Accesibilidad : public VentanaDePrueba {
protected:
    Accesibilidad() : VentanaDePrueba(SinMostrar) {}

    // What the control with the window's focus says of itself.
    std::string DiceElFoco() const
    {
        QWidget* Foco = Widget(v.get())->focusWidget();
        QAccessibleInterface* i = Foco ? QAccessible::queryAccessibleInterface(Foco) : nullptr;
        return i ? i->text(QAccessible::Description).toStdString() : "<sin foco>";
    }

    RegistroDeCuadros Cuadros;
};

// Qt's own widgets have names too (the shared test reads the painted
// controls' on every build): the buttons by their captions as they change,
// the entry field by its prompt.
TEST_F(Accesibilidad, EveryControlHasAName)
{
    int Controles = 0;
    for (QWidget* w : Widget(v.get())->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(i, nullptr) << w->objectName().toStdString();
        EXPECT_FALSE(i->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
        ++Controles;
    }
    EXPECT_EQ(Controles, 40);
    EXPECT_EQ(Nombre(v->TeEntrada), "Número a convertir");
    EXPECT_EQ(Nombre(v->BtnSiguiente), "Siguiente Etapa");
    v->TeEntrada->SetText("13");
    Pulsa(v->BtnConvierte);
    Pulsa(v->BtnSiguiente);
    EXPECT_EQ(Nombre(v->BtnSiguiente), "Continúa...");
    Pulsa(v->BtnBorra);
    EXPECT_EQ(Nombre(v->LblEntrada), "Número a convertir");
    EXPECT_EQ(Nombre(v->TeEntrada), "Número a convertir");
}

TEST_F(Accesibilidad, EachCommandTellsWhatItShowedThroughTheFocus)
{
    v->TeEntrada->SetText("13");
    Pulsa(v->BtnConvierte);
    EXPECT_EQ(Widget(v.get())->focusWidget(), Widget(v->BtnSiguiente));
    EXPECT_EQ(DiceElFoco(), "13 entre 2: cociente 6, residuo 1. Posición 0: 1.");
    for (int i = 0; i < 4; ++i)
        Pulsa(v->BtnSiguiente);
    EXPECT_EQ(DiceElFoco(), "Terminado: 0, 0, 0, 0; 0, 0, 0, 0; 0, 0, 0, 0; 1, 1, 0, 1.");

    // Only the control that has the focus tells the last text.
    Pulsa(v->BtnHexadecimal);
    EXPECT_EQ(DiceElFoco(), "Hexadecimal: 0, 0, 0, D.");
    EXPECT_EQ(Dice(v->BtnSiguiente), "");
    Pulsa(v->BtnBorra);
    EXPECT_EQ(DiceElFoco(), "Ventana borrada.");
    EXPECT_EQ(Dice(v->BtnHexadecimal), "");
}

TEST_F(Accesibilidad, TheFinishTellsTheBoxesNotTheStoredDigits)
{
    v->TeEntrada->SetText("13");
    Pulsa(v->BtnConvierte);
    for (int i = 0; i < 4; ++i)
        Pulsa(v->BtnSiguiente);
    // A refused entry clears the window; finishing then leaves position 0 blank.
    v->TeEntrada->SetText("abc");
    Pulsa(v->BtnConvierte);
    EXPECT_EQ(DiceElFoco(), "");
    Pulsa(v->BtnSiguiente);
    EXPECT_EQ(DiceElFoco(), "Terminado: 0, 0, 0, 0; 0, 0, 0, 0; 0, 0, 0, 0; 0, 0, 0, en blanco.");
}

// A reader reads the entry's line from its text attribute runs: every run
// must cover the text it is asked about, or the line comes out short
// ("6553 selected" for "65535").
TEST_F(Accesibilidad, TheEntryIsReadWhole)
{
    for (const char* Entrada : {"65535", "abc", "-5", "7", "1ñ€"}) {
        SCOPED_TRACE(Entrada);
        v->TeEntrada->SetText(Entrada);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(Widget(v->TeEntrada));
        ASSERT_TRUE(i && i->textInterface());
        QAccessibleTextInterface* t = i->textInterface();
        const int n = t->characterCount();
        EXPECT_EQ(n, int(QString::fromUtf8(Entrada).size()));
        for (int k = 0; k < n; ++k) {
            int Desde = -1, Hasta = -1;
            t->attributes(k, &Desde, &Hasta);
            EXPECT_LE(Desde, k);
            EXPECT_GT(Hasta, k);
        }
        // Each character's rectangle, inside the field and centred in its
        // height as the text is, holds the ink the field draws for it: what
        // the field draws with it, less what it draws without it.
        auto* Campo = static_cast<QLineEdit*>(Widget(v->TeEntrada));
        const QPoint Esquina = Campo->mapToGlobal(QPoint(0, 0));
        const QString Todo = QString::fromUtf8(Entrada);
        std::vector<QRect> Rectangulos;
        for (int k = 0; k < n; ++k)
            Rectangulos.push_back(t->characterRect(k).translated(-Esquina));
        for (int k = 0; k < n; ++k) {
            const QRect& r = Rectangulos[std::size_t(k)];
            EXPECT_TRUE(Campo->rect().contains(r)) << k;
            EXPECT_NEAR(r.center().y(), Campo->rect().center().y(), 1) << k;
            Campo->setText(Todo.left(k));
            const QImage Sin = Campo->grab().toImage();
            Campo->setText(Todo.left(k + 1));
            const QImage Con = Campo->grab().toImage();
            int Tinta = 0, Fuera = 0;
            for (int y = 0; y < Con.height(); ++y)
                for (int x = 0; x < Con.width(); ++x)
                    if (Con.pixel(x, y) != Sin.pixel(x, y) && qGray(Con.pixel(x, y)) < 128) {
                        ++Tinta;
                        Fuera += !r.contains(x, y);
                    }
            EXPECT_GT(Tinta, 0) << k;
            EXPECT_EQ(Fuera, 0) << k << ": " << r.x() << "," << r.y() << " " << r.width() << "×" << r.height();
        }
        EXPECT_EQ(i->text(QAccessible::Value).toStdString(), Entrada);
        EXPECT_EQ(i->text(QAccessible::Name).toStdString(), "Número a convertir");
        EXPECT_EQ(i->role(), QAccessible::EditableText);
        EXPECT_TRUE(i->state().editable);
    }
}

TEST_F(Accesibilidad, AStepThatFailsTellsOnlyWhatItShowed)
{
    const struct {
        const char* Falta;
        const char* Dicho;
    } Casos[] = {
        {"Num0_On.ico", "6 entre 2: cociente 3, residuo 0."},
        {"Num1.ico", "6 entre 2: cociente 3, residuo 0. Posición 1: 0."},
    };
    for (const auto& Caso : Casos) {
        SCOPED_TRACE(Caso.Falta);
        Iconos.Restaura("Num0_On.ico");
        Iconos.Restaura("Num1.ico");
        v->TeEntrada->SetText("13");
        Pulsa(v->BtnConvierte);
        Iconos.Quita(Caso.Falta);
        Pulsa(v->BtnSiguiente);
        EXPECT_EQ(DiceElFoco(), Caso.Dicho);
    }
}

TEST_F(Accesibilidad, AFailedLoadKeepsWhatTheBoxSaid)
{
    v->TeEntrada->SetText("2");
    Iconos.Quita("Num0_On.ico");
    Pulsa(v->BtnConvierte);
    EXPECT_EQ(Cuadros.Cuadros.size(), 1u);
    EXPECT_EQ(Dice(v->Image0), "en blanco");
}

} // namespace
