// The real boxes, on every build: what they show, wrapping included, where
// and in which direction, and the window they interrupt, which gets back
// its activation and its focused control when each closes, so a lesson goes
// on from the keyboard alone.
#include "VentanaDePrueba.h"
#include "Conversion.h"
#include "Formas.h"
#include "Unidad1.h"

#include <gtest/gtest.h>

namespace {

class CuadrosReales : public VentanaDePrueba {
protected:
    // Presses Tab until the control has the focus; false if it never gets it.
    bool TabHasta(TControl* Control)
    {
        for (int i = 0; i < 6 && ConFoco(*v) != Control; ++i)
            PulsaTecla(TTecla::Tab);
        return ConFoco(*v) == Control;
    }

    // Enter on "Convierte a Binario" with the entry's text replaced by Texto,
    // all from the keyboard.
    void ConvierteDesdeElTeclado(const std::string& Texto)
    {
        ASSERT_TRUE(TabHasta(v->TeEntrada));
        Teclea(v->TeEntrada, Texto);  // over the text Tab selected
        ASSERT_EQ(v->TeEntrada->Text(), Texto);
        ASSERT_TRUE(TabHasta(v->BtnConvierte));
        PulsaTecla(TTecla::Enter);
    }
};

// Characters a font may draw as a box of its own where a text only wants a
// break or a direction: none may reach a box.
bool SinMarcasInvisibles(const std::string& t)
{
    for (const char* m : {"\u200B", "\u200C", "\u200D", "\u200E", "\u200F", "\u2060", "\uFEFF"})
        if (t.find(m) != std::string::npos)
            return false;
    return true;
}

TEST_F(CuadrosReales, AKeyboardLessonGoesOnAfterEachKindOfBox)
{
    const std::vector<TCuadroVisto> Vistos = ConCuadrosReales([&] {
        const auto Sigue = [&](const char* Paso, TControl* Foco) {
            SCOPED_TRACE(Paso);
            EXPECT_TRUE(LlegaASerActiva(*v));
            EXPECT_EQ(ConFoco(*v), Foco);
        };
        ASSERT_EQ(ConFoco(*v), v->BtnConvierte);
        ConvierteDesdeElTeclado("abc");  // the error box
        Sigue("after the error box", v->BtnConvierte);
        ConvierteDesdeElTeclado("65536");  // a refusal
        Sigue("after the refusal", v->BtnConvierte);
        ConvierteDesdeElTeclado("13");
        Sigue("the lesson begun", v->BtnSiguiente);
        Iconos.Quita("Num0_On.ico");  // the step on 6 needs it
        PulsaTecla(TTecla::Enter);
        Sigue("after the missing picture", v->BtnSiguiente);
        Iconos.Restaura("Num0_On.ico");
        for (int i = 0; i < 8 && v->BtnSiguiente->Caption() != "¡Se Terminó!"; ++i)
            PulsaTecla(TTecla::Espacio);
        ASSERT_EQ(v->BtnSiguiente->Caption(), "¡Se Terminó!");
        ASSERT_TRUE(TabHasta(v->BtnHexadecimal));
        PulsaTecla(TTecla::Enter);
    });
    const std::vector<std::string> Mostrados = ArchivosMostrados(*v);
    EXPECT_EQ(std::vector<std::string>(Mostrados.begin() + 16, Mostrados.end()),
              std::vector<std::string>({"D.ico", "0.ico", "0.ico", "0.ico"}));
    ASSERT_EQ(Vistos.size(), 3u);
    EXPECT_EQ(Vistos[0].Titulo, "conversor");
    EXPECT_EQ(Vistos[1].Titulo, "Valor de Entrada");
    EXPECT_EQ(Vistos[1].Texto, "Un número menor a 65536");
    EXPECT_EQ(Vistos[2].Titulo, "conversor");
}

// Another program or a script clicks the window's buttons over and over:
// the first click's box opens, and what comes while it is open is dropped,
// as a modal box drops the mouse's clicks. When it closes, the window takes
// the mouse and the keyboard again, from where it was, and answers the
// next click.
TEST_F(CuadrosReales, ClicksFromOutsideWhileABoxIsOpenAreDropped)
{
    v->TeEntrada->SetText("abc");
    const std::vector<TCuadroVisto> Vistos = ConCuadrosReales([&] {
        for (int i = 0; i < 12; ++i)
            for (TControl* b : {v->BtnConvierte, v->BtnBorra, v->BtnHexadecimal})
                PulsaDesdeFuera(b);
        ProcesaEventos();
    });
    ASSERT_EQ(Vistos.size(), 1u);
    EXPECT_EQ(Vistos[0].Texto, "'abc' is not a valid integer value.");
    EXPECT_TRUE(LlegaASerActiva(*v));
    EXPECT_TRUE(AceptaEntrada(*v));
    EXPECT_EQ(ConFoco(*v), v->BtnConvierte);
    // Nothing else ran: BORRA would have disabled "Siguiente Etapa".
    EXPECT_TRUE(v->BtnSiguiente->Enabled());
    v->TeEntrada->SetText("13");
    Pulsa(v->BtnConvierte);
    EXPECT_EQ(v->Lbl01->Caption(), "13");
    EXPECT_TRUE(AceptaEntrada(*v));
}

// A box closed by someone other than the user (a script, an extension,
// another program) ends as if its OK was pressed: the lesson goes on.
TEST_F(CuadrosReales, ABoxTakenAwayByAnotherEndsAsIfOKWasPressed)
{
    v->TeEntrada->SetText("abc");
    const std::vector<TCuadroVisto> Vistos = ConCuadrosReales([&] { Pulsa(v->BtnConvierte); }, TCierre::Quitado);
    ASSERT_EQ(Vistos.size(), 1u);
    EXPECT_TRUE(LlegaASerActiva(*v));
    EXPECT_TRUE(AceptaEntrada(*v));
    EXPECT_EQ(ConFoco(*v), v->BtnConvierte);
    v->TeEntrada->SetText("13");
    Pulsa(v->BtnConvierte);
    EXPECT_EQ(v->Lbl01->Caption(), "13");
}

// The entry's text reaches the program as the field holds it: a surrogate
// on its own or a NUL is neither joined to what follows nor an end, and
// the number is refused with the ordinary message, the character shown by
// its code, as no font draws it.
TEST_F(CuadrosReales, WhatNoFontDrawsInTheEntryIsRefusedAndShownByItsCode)
{
    const struct {
        std::u16string Pegado;
        std::string Mostrado;
    } Casos[] = {
        {u"\xD800", "'<U+D800>' is not a valid integer value."},
        {u"1\xD800" u"5", "'1<U+D800>5' is not a valid integer value."},
        {u"4\xDC00", "'4<U+DC00>' is not a valid integer value."},
        {std::u16string(u"37\0", 3), "'37<U+0000>' is not a valid integer value."},
        {std::u16string(u"\0" u"5", 2), "'<U+0000>5' is not a valid integer value."},
        // A pair is one character, read as the digits around it are not.
        {u"1\xD83D\xDE00", "'1\U0001F600' is not a valid integer value."},
    };
    for (const auto& c : Casos) {
        SCOPED_TRACE(c.Mostrado);
        if (!PegaEnLaEntrada(v->TeEntrada, c.Pegado))
            continue;  // the toolkit's field cannot hold it
        const std::vector<TCuadroVisto> Vistos = ConCuadrosReales([&] { Pulsa(v->BtnConvierte); });
        ASSERT_EQ(Vistos.size(), 1u);
        EXPECT_EQ(Vistos[0].Texto, c.Mostrado);
    }
}

TEST_F(CuadrosReales, ALongTextWrapsTheSameOnEveryBuildWithNothingDrawnForTheBreaks)
{
    struct TCaso {
        std::string Entrada, Mostrado;
    };
    const std::string Nueves(40, '9');
    const std::vector<TCaso> Casos{
        {"abc", "'abc' is not a valid integer value."},
        // Lines of forty characters at the most.
        {std::string(200, '9'), "'" + Nueves.substr(1) + "\n" + Nueves + "\n" + Nueves + "\n" + Nueves + "\n" +
                                    Nueves + "\n9' is not a valid integer value."},
        // After a "/", a "\" or a "-" in a line's second half.
        {"12345678901234567890-1234567890/12345678901234567890",
         "'12345678901234567890-1234567890/\n12345678901234567890' is not a valid integer value."},
        {"1234567890123456789012345\\12345678901234567890",
         "'1234567890123456789012345\\\n12345678901234567890' is not a valid integer value."},
    };
    for (const TCaso& c : Casos) {
        SCOPED_TRACE(c.Entrada.substr(0, 60));
        v->TeEntrada->SetText(c.Entrada);
        const std::vector<TCuadroVisto> Vistos = ConCuadrosReales([&] { Pulsa(v->BtnConvierte); });
        ASSERT_EQ(Vistos.size(), 1u);
        EXPECT_EQ(Vistos[0].Texto, c.Mostrado);
        EXPECT_TRUE(SinMarcasInvisibles(Vistos[0].Texto));
    }

    // A missing picture's path, as the system names the folder.
    v->TeEntrada->SetText("1");
    Iconos.Quita("Num1_On.ico");
    const std::vector<TCuadroVisto> Vistos = ConCuadrosReales([&] { Pulsa(v->BtnConvierte); });
    ASSERT_EQ(Vistos.size(), 1u);
    std::string Unido;
    std::size_t Linea = 0, MasLarga = 0;
    for (const char c : Vistos[0].Texto) {
        Linea = c == '\n' || c == ' ' ? 0 : Linea + 1;
        MasLarga = std::max(MasLarga, Linea);
        if (c != '\n')
            Unido += c;
    }
    EXPECT_EQ(Unido, CuadroDeInexistente(Iconos.Ruta("Num1_On.ico")));
    EXPECT_LE(MasLarga, 40u);
    EXPECT_TRUE(SinMarcasInvisibles(Vistos[0].Texto));
}

// The message box and the error box as they really open: the title, the
// text as given, plain however it looks like markup, and the error icon
// on the error box alone; on the screen.
TEST_F(CuadrosReales, TheMessageAndTheErrorBoxShowTheirTitleTextAndIcon)
{
    std::vector<TCuadroVisto> Vistos =
        ConCuadrosReales([] { MessageBoxA("Un número menor a 65536", "Valor de Entrada"); });
    ASSERT_EQ(Vistos.size(), 1u);
    EXPECT_EQ(Vistos[0].Titulo, "Valor de Entrada");
    EXPECT_EQ(Vistos[0].Texto, "Un número menor a 65536");
    EXPECT_FALSE(Vistos[0].ConIcono);
    EXPECT_TRUE(Vistos[0].EnPantalla);
    EXPECT_TRUE(LlegaASerActiva(*v));
    EXPECT_TRUE(AceptaEntrada(*v));

    for (const std::string Entrada : {"<b>%s</b>", "&abc"}) {
        SCOPED_TRACE(Entrada);
        Vistos = ConCuadrosReales(
            [&] { Application->ShowException(EConvertError("'" + Entrada + "' is not a valid integer value")); });
        ASSERT_EQ(Vistos.size(), 1u);
        EXPECT_EQ(Vistos[0].Titulo, "conversor");
        EXPECT_EQ(Vistos[0].Texto, "'" + Entrada + "' is not a valid integer value.");
        EXPECT_TRUE(Vistos[0].ConIcono);
        EXPECT_TRUE(Vistos[0].EnPantalla);
        EXPECT_TRUE(Vistos[0].TextoEntero);
        EXPECT_TRUE(Vistos[0].DeIzquierdaADerecha);
    }
}

// A pasted number's box stays on the screen with all its lines; a text
// that starts right to left leaves the box's own words in their order.
TEST_F(CuadrosReales, AHugeEntrysBoxStaysOnTheScreenAndRightToLeftTextKeepsTheBoxLeftToRight)
{
    const auto AcabaEn = [](const std::string& Texto, const std::string& Final) {
        return Texto.size() >= Final.size() && Texto.compare(Texto.size() - Final.size(), Final.size(), Final) == 0;
    };
    std::vector<TCuadroVisto> Vistos = ConCuadrosReales([] {
        Application->ShowException(EConvertError("'" + std::string(LongitudMaximaEntrada, '9') + "' is not a valid integer value"));
    });
    ASSERT_EQ(Vistos.size(), 1u);
    EXPECT_TRUE(Vistos[0].EnPantalla);
    EXPECT_TRUE(Vistos[0].TextoEntero);
    EXPECT_TRUE(AcabaEn(Vistos[0].Texto, "9' is not a valid integer value.")) << Vistos[0].Texto;

    Vistos = ConCuadrosReales(
        [] { Application->ShowException(EConvertError("'\u05E9\u05DC\u05D5\u05DD' is not a valid integer value")); });
    ASSERT_EQ(Vistos.size(), 1u);
    EXPECT_TRUE(Vistos[0].DeIzquierdaADerecha);
    EXPECT_TRUE(Vistos[0].TextoEntero);
    EXPECT_TRUE(AcabaEn(Vistos[0].Texto, "\u05E9\u05DC\u05D5\u05DD' is not a valid integer value.")) << Vistos[0].Texto;
}

} // namespace
