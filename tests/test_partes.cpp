// What a screen reader finds in the window as the lesson goes, on every
// build: each image box and each number of the division is a child of the
// window's accessible object, named with what it shows, so that a student
// can move from one to the next (on Linux over AT-SPI, on Windows over MSAA,
// where the form paints them itself).
#include "VentanaDePrueba.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A control as a reader should find it: its name carries what it shows,
// and so does its value, except where the window is read as a document,
// which says it once.
TParteLeida Parte(const std::string& Nombre, const std::string& Valor, bool Visible = true)
{
    return {NombreConValor(Nombre, Valor), SeLeeComoDocumento() ? "" : Valor, Visible};
}

// One moment of the lesson: what the sixteen positions show (position 0
// first), the four hexadecimal digits, the dividend, quotient and remainder,
// and whether the division and the hexadecimal groups show.
struct TMomento {
    std::vector<std::string> Posiciones, Hexadecimal;
    std::string Dividendo, Cociente, Residuo;
    bool Division, Grupos;
};

std::vector<TParteLeida> Esperadas(const TMomento& m)
{
    std::vector<TParteLeida> e;
    for (std::size_t k = 0; k < 16; ++k)
        e.push_back(Parte("Posición " + std::to_string(k), k < m.Posiciones.size() ? m.Posiciones[k] : "en blanco"));
    for (std::size_t g = 0; g < 4; ++g)
        e.push_back(Parte("Dígito hexadecimal " + std::to_string(g), m.Hexadecimal.empty() ? "en blanco" : m.Hexadecimal[g]));
    e.push_back(Parte("Dividendo", m.Dividendo));
    e.push_back(Parte("Divisor", "2", m.Division));
    e.push_back(Parte("Cociente", m.Cociente));
    e.push_back(Parte("Residuo", m.Residuo));
    // The frames are decoration to a reader that reads the window as a
    // document (OrdenDeLectura); a desktop's finds them.
    if (!SeLeeComoDocumento()) {
        e.push_back(Parte("Grupo del dígito hexadecimal 0 (posiciones 0 a 3)", "", m.Grupos));
        e.push_back(Parte("Grupo del dígito hexadecimal 3 (posiciones 12 a 15)", "", m.Grupos));
    }
    return e;
}

std::string Lista(const std::vector<TParteLeida>& Partes)
{
    std::string s;
    for (const TParteLeida& p : Partes)
        s += "\n  «" + p.Nombre + "» «" + p.Valor + "»" + (p.Visible ? "" : " (oculto)");
    return s;
}

// Each expected control is there once, with its name, value and
// visibility, and every control that shows has a name.
void FaltanEn(const TForm& Ventana, const TMomento& m)
{
    const std::vector<TParteLeida> Partes = PartesLeidas(Ventana);
    for (const TParteLeida& e : Esperadas(m))
        EXPECT_EQ(std::count(Partes.begin(), Partes.end(), e), 1)
            << "«" << e.Nombre << "» «" << e.Valor << "»" << (e.Visible ? "" : " (oculto)")
            << "\nen la ventana:" << Lista(Partes);
    for (const TParteLeida& p : Partes)
        EXPECT_FALSE(p.Visible && p.Nombre.empty()) << "a control without a name:" << Lista(Partes);
}

// The window shown, with no box opened meanwhile (checked at the end).
class Partes : public VentanaDePrueba {
protected:
    explicit Partes(TMuestra Muestra = Mostrada) : VentanaDePrueba(Muestra) {}
    void TearDown() override
    {
        EXPECT_TRUE(Cuadros.Cuadros.empty());
        VentanaDePrueba::TearDown();
    }
    RegistroDeCuadros Cuadros;
};

// The window shown once the test has added its own controls.
class PartesAnadidas : public Partes {
protected:
    PartesAnadidas() : Partes(SinMostrar) {}
};

TEST_F(Partes, EachBoxAndNumberIsAChildOfTheWindowWithWhatItShows)
{
    // Every control, the system's and the painted ones; read as a
    // document, neither the ten shapes nor the prompt, which names the
    // entry field.
    EXPECT_EQ(PartesLeidas(*v).size(), SeLeeComoDocumento() ? 29u : 40u);
    {
        SCOPED_TRACE("al abrir");
        FaltanEn(*v, {{}, {}, "", "", "", false, false});
    }
    v->TeEntrada->SetText("13");
    Pulsa(v->BtnConvierte);
    {
        SCOPED_TRACE("13 entre 2");
        FaltanEn(*v, {{"1, el nuevo"}, {}, "13", "6", "1", true, false});
    }
    Pulsa(v->BtnSiguiente);
    {
        SCOPED_TRACE("6 entre 2");
        FaltanEn(*v, {{"1", "0, el nuevo"}, {}, "6", "3", "0", true, false});
    }
    for (int i = 0; i < 3; ++i)
        Pulsa(v->BtnSiguiente);
    Pulsa(v->BtnHexadecimal);
    {
        SCOPED_TRACE("en hexadecimal");
        std::vector<std::string> Bits(16, "0");
        Bits[0] = Bits[2] = "1";
        Bits[3] = "1, el nuevo";  // the last digit the division gave
        FaltanEn(*v, {Bits, {"D", "0", "0", "0"}, "1", "0", "1", true, true});
    }
    Pulsa(v->BtnBorra);
    {
        SCOPED_TRACE("borrada");
        FaltanEn(*v, {{}, {}, "", "", "", false, false});
    }
}

// A label read for what it says: one of its own, with no name given, by its
// caption; one that names another control (the prompt, which names the
// entry field) by its name alone, with no value, before and after its
// caption changes.
TEST_F(PartesAnadidas, ALabelIsReadByItsCaptionUnlessItNamesAnotherControl)
{
    auto* Suelta = new TLabel(v.get(), "Suelta", {8, 270, 40, 19}, "Hola", TLabel::TAjustes{});
    ASSERT_TRUE(MuestraActiva(*v));
    const auto Leidas = [&](const std::string& Caption) {
        SCOPED_TRACE(Caption);
        const std::vector<TParteLeida> Partes = PartesLeidas(*v);
        const TParteLeida Propia{Caption, SeLeeComoDocumento() ? "" : Caption, true},
            Prompt{"Número a convertir", "", true};
        EXPECT_EQ(std::count(Partes.begin(), Partes.end(), Propia), 1) << Lista(Partes);
        EXPECT_GE(std::count(Partes.begin(), Partes.end(), Prompt), 1) << Lista(Partes);
        // Neither the prompt nor the field carries the prompt's caption.
        for (const TParteLeida& p : Partes)
            EXPECT_FALSE(p.Nombre.rfind("Número a convertir", 0) == 0 && !p.Valor.empty()) << p.Nombre;
    };
    Leidas("Hola");
    Suelta->SetCaption("Adiós");
    v->LblEntrada->SetCaption("Otro número: ");
    ProcesaEventos();
    Leidas("Adiós");
}

// Read as a document (a page's browse mode), line by line, the window reads
// as the number is written: the prompt's field and the buttons, the
// division's numbers, the sixteen positions from 15 to 0, the hexadecimal
// digits from 3 to 0; no shape, each value once, in its name. Every build
// has the order; the one whose reader reads so (SeLeeComoDocumento) shows it.
TEST_F(Partes, ReadAsADocumentTheWindowReadsAsTheNumberIsWritten)
{
    v->TeEntrada->SetText("13");
    Pulsa(v->BtnConvierte);
    std::vector<std::string> Esperados = {"Número a convertir", "Convierte a Binario", "Siguiente Etapa",
                                          "Convierte a Hexadecimal", "BORRA", "Cociente: 6", "Divisor: 2",
                                          "Dividendo: 13", "Residuo: 1"};
    for (int k = 15; k > 0; --k)
        Esperados.push_back("Posición " + std::to_string(k) + ": en blanco");
    Esperados.push_back("Posición 0: 1, el nuevo");
    for (int g = 3; g >= 0; --g)
        Esperados.push_back("Dígito hexadecimal " + std::to_string(g) + ": en blanco");
    std::vector<std::string> Orden;
    for (const TControl* c : OrdenDeLectura(*v)) {
        const auto* Boton = dynamic_cast<const TButton*>(c);
        Orden.push_back(Boton ? Boton->Caption() : c->AccessibleName());
    }
    EXPECT_EQ(Orden, Esperados);
    if (!SeLeeComoDocumento())
        return;
    std::vector<std::string> Leido;
    for (const TParteLeida& p : PartesLeidas(*v)) {
        Leido.push_back(p.Nombre);
        EXPECT_EQ(p.Valor, "") << p.Nombre;
    }
    EXPECT_EQ(Leido, Esperados);
}

} // namespace
