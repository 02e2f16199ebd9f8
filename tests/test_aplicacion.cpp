// The application's error reporting: every failure of a handler ends in an
// error box and the program goes on.
#include "Apoyo.h"
#include "Unidad1.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Whether the bytes are well-formed UTF-8.
bool EsUtf8(const std::string& t)
{
    // i stands on the first byte of a character at each turn; an empty text passes.
    for (std::size_t i = 0; i < t.size();) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        // The length comes from the lead byte's high bits: 0xC3, which begins "ñ", gives 6 when
        // shifted by 5, so 2 bytes; 0xE2 of "€" gives 14, so 3; 0xF0 of "𝟙" gives 30, so 4. A
        // continuation byte in this place gives 0 and is refused.
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > t.size())
            return false;
        // Continuation bytes have the form 10xxxxxx. The check above has made sure that t[i + j]
        // lies within the text.
        for (std::size_t j = 1; j < n; ++j)
            if ((static_cast<unsigned char>(t[i + j]) & 0xC0) != 0x80)
                return false;
        i += n;
    }
    return true;
}

// The last byte decides: comma (0x2C), dash (0x2D) and the period itself (0x2E) get nothing, while
// "?" (0x3F) does, hence "Question?.". The "ó" ends in 0xB3, which is negative as a signed char,
// so this case holds only if the byte counts as above the period. An empty message stays empty.
TEST(ErrorBox, AddsAPeriodOnlyAfterCharactersThatSortAfterIt)
{
    RegistroDeCuadros r;
    const struct {
        const char* Mensaje;
        const char* Mostrado;
    } Casos[] = {
        {"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
        {"Ends with a period.", "Ends with a period."},
        {"Ends with a comma,", "Ends with a comma,"},
        {"Ends with a dash -", "Ends with a dash -"},
        {"Question?", "Question?."},
        {"Número ó", "Número ó."},
        {"", ""},
    };
    for (const auto& c : Casos)
        Application->ShowException(Exception(c.Mensaje));
    // Must stop the test on a mismatch, since the loop below indexes both lists with the same i.
    ASSERT_EQ(r.Cuadros.size(), std::size(Casos));
    for (std::size_t i = 0; i < std::size(Casos); ++i) {
        EXPECT_EQ(r.Cuadros[i].Texto, Casos[i].Mostrado);
        EXPECT_EQ(r.Cuadros[i].Tipo, TTipoCuadro::Error);
        EXPECT_EQ(r.Cuadros[i].Titulo, "conversor");
    }
}

TEST(ErrorBox, EveryExceptionFromAHandlerIsReported)
{
    CarpetaDeIconos Iconos;
    RegistroDeCuadros r;
    auto v = CreaVentana();
    int Veces = 0;
    // Each click throws a different kind: the library's own exception, a standard one, and from
    // the third on an int, which carries no message and so must get the generic text.
    v->BtnBorra->OnClick = [&](TObject*) {
        ++Veces;
        switch (Veces) {
        case 1:
            throw EConvertError("first");
        case 2:
            throw std::runtime_error("second");
        default:
            throw 42;
        }
    };
    for (int i = 0; i < 3; ++i)
        Pulsa(v->BtnBorra);
    ASSERT_EQ(r.Cuadros.size(), 3u);
    EXPECT_EQ(r.Cuadros[0].Texto, "first.");
    EXPECT_EQ(r.Cuadros[1].Texto, "second.");
    EXPECT_EQ(r.Cuadros[2].Texto, "Error inesperado.");

    // OnException, when set, takes the failures instead of the box.
    std::string Visto;
    // The fourth click throws 42 again. The message arrives here without the final period, which
    // belongs to the box.
    Application->OnException = [&](TObject* Sender, const Exception& e) {
        Visto = e.Message;
        EXPECT_EQ(Sender, v->BtnBorra);
    };
    Pulsa(v->BtnBorra);
    // The handler holds references to locals of this test, and Application is shared with the
    // other tests, so it must be cleared before they go out of scope.
    Application->OnException = nullptr;
    EXPECT_EQ(Visto, "Error inesperado");
    EXPECT_EQ(r.Cuadros.size(), 3u);
}

// A window the system would not make: told in the error box, and the end.
struct FormaQueNoSeHace : TForm {
    FormaQueNoSeHace() { throw Exception("No se puede crear la ventana: sin memoria"); }
};

TEST(ErrorBox, AWindowThatCannotBeMadeIsShownAndTheProgramEnds)
{
#if !GTEST_HAS_DEATH_TEST
    GTEST_SKIP() << "a page has no second process to watch end";
#else
    // This style runs the test binary again for the child process instead of continuing from a
    // bare fork, which matters once other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // EXPECT_EXIT matches its pattern against the child's stderr; boxes recorded in the child's
    // memory would never reach this process.
    const TPresentador Anterior =
        EstablecePresentador([](const TCuadro& c) { std::fprintf(stderr, "[%s] %s\n", c.Titulo.c_str(), c.Texto.c_str()); });
    FormaQueNoSeHace* f = nullptr;
    EXPECT_EXIT(Application->CreateForm(f), testing::ExitedWithCode(1),
                "\\[conversor\\] No se puede crear la ventana: sin memoria\\.");
    EstablecePresentador(Anterior);
#endif
}

TEST(ErrorBox, AFailedFormCreateIsShownAndTheWindowStillOpens)
{
    CarpetaDeIconos Iconos;
    RegistroDeCuadros r;
    // Removed before CreaVentana, because the pictures are loaded while the window is being
    // created.
    Iconos.Quita("Blanco.ico");
    auto v = CreaVentana();
    ASSERT_EQ(r.Cuadros.size(), 1u);
    EXPECT_EQ(r.Cuadros[0].Tipo, TTipoCuadro::Error);
    EXPECT_EQ(r.Cuadros[0].Texto, CuadroDeInexistente(Iconos.Ruta("Blanco.ico")));
    // FormCreate stopped at the first picture it loads: the shapes were
    // already hidden, the button keeps its built state.
    EXPECT_TRUE(v->BtnSiguiente->Enabled());
    EXPECT_EQ(v->BtnSiguiente->Caption(), "Siguiente Etapa");
    EXPECT_FALSE(v->Shape10->Visible());
    EXPECT_TRUE(v->Image0->Picture->Empty());
    EXPECT_TRUE(MuestraActiva(*v));
}

TEST(MessageBox, HasNoIconAndTheGivenTitle)
{
    RegistroDeCuadros r;
    EXPECT_EQ(MessageBoxA("Texto", "Título"), mrOk);
    ASSERT_EQ(r.Cuadros.size(), 1u);
    EXPECT_EQ(r.Cuadros[0].Tipo, TTipoCuadro::Mensaje);
    EXPECT_EQ(r.Cuadros[0].Titulo, "Título");
    EXPECT_EQ(r.Cuadros[0].Texto, "Texto");
}

// The expected text is the name of this test's executable, so renaming that target changes the
// result.
TEST(Title, DefaultsToTheProgramFileName)
{
    TApplication Otra;
    Otra.Initialize();
    EXPECT_EQ(Otra.Title, "test_aplicacion");
}

} // namespace

namespace {

TEST(LongEntry, GetsItsErrorBoxShortenedAroundTheMiddle)
{
    CarpetaDeIconos Iconos;
    RegistroDeCuadros r;
    auto v = CreaVentana();
    // The field keeps all 100000 digits, as the next check shows, so the shortening seen below is
    // the box's work and not the field's.
    v->TeEntrada->SetText(std::string(100000, '9'));
    EXPECT_EQ(v->TeEntrada->Text().size(), 100000u);
    Pulsa(v->BtnConvierte);
    ASSERT_EQ(r.Cuadros.size(), 1u);
    const std::string& t = r.Cuadros[0].Texto;
    // The small margin leaves room for the mark put at the cut: "…" alone takes 3 bytes in UTF-8.
    EXPECT_LE(t.size(), LongitudMaximaCuadro + 8);
    EXPECT_EQ(t.rfind("'999", 0), 0u);
    EXPECT_NE(t.find("…"), std::string::npos);
    const std::string Cola = "9' is not a valid integer value.";
    EXPECT_EQ(t.substr(t.size() - Cola.size()), Cola);
}

// The bound counts UTF-16 units, as the systems' fields do: a character
// beyond the first plane takes two, and a cut that falls between them leaves
// that character out whole.
TEST(LongEntry, BeyondTheFieldsBoundKeepsItsBeginningAndIsStillRefused)
{
    // Needed because std::string's repeating constructor takes a single char, and "𝟕" is four
    // bytes.
    const auto Veces = [](std::size_t n, const std::string& s) {
        std::string r;
        for (std::size_t i = 0; i < n; ++i)
            r += s;
        return r;
    };
    // How many two-unit characters fit. With a bound of 10 it is 5: the leading "7" and 4 pairs
    // take 9 units, and the tenth could hold only half a pair, so Pares - 1 of them remain.
    const std::size_t Pares = LongitudMaximaEntrada / 2;
    const struct {
        std::string Texto, Queda, Ultimo;
    } Casos[] = {
        {std::string(1000000, '7'), std::string(LongitudMaximaEntrada, '7'), "7"},
        {"7" + Veces(Pares + 10, "𝟕"), "7" + Veces(Pares - 1, "𝟕"), "𝟕"},
    };
    CarpetaDeIconos Iconos;
    RegistroDeCuadros r;
    auto v = CreaVentana();
    for (const auto& c : Casos) {
        r.Cuadros.clear();
        v->TeEntrada->SetText(c.Texto);
        const std::string Texto = v->TeEntrada->Text();
        EXPECT_EQ(Texto.size(), c.Queda.size());
        // Compared inside EXPECT_TRUE so that a failure prints the last 8 bytes rather than the
        // whole long text.
        EXPECT_TRUE(Texto == c.Queda) << "ends in " << Texto.substr(Texto.size() - std::min<std::size_t>(Texto.size(), 8));
        Pulsa(v->BtnConvierte);
        ASSERT_EQ(r.Cuadros.size(), 1u);
        EXPECT_EQ(r.Cuadros[0].Texto.rfind("'7", 0), 0u);
        // The last whole character must still stand right before the closing quote, so neither the
        // field's cut nor the box's shortening has damaged the end.
        EXPECT_NE(r.Cuadros[0].Texto.find(c.Ultimo + "' is not a valid integer value."), std::string::npos);
    }
}

TEST(ErrorBox, ShowsDirectionControlsByTheirCodeSoTheyReorderNothing)
{
    CarpetaDeIconos Iconos;
    RegistroDeCuadros r;
    auto v = CreaVentana();
    const struct {
        const char* Entrada;
        const char* Mostrado;
    } Casos[] = {
        {"12\u202E", "'12<U+202E>' is not a valid integer value."},
        {"\u2067" "5", "'<U+2067>5' is not a valid integer value."},
        {"\u2069\u202E" "1\u202C", "'<U+2069><U+202E>1<U+202C>' is not a valid integer value."},
        {"\u200F\u061C\u200E\u202A\u202B\u202D\u2066\u2068", "'<U+200F><U+061C><U+200E><U+202A><U+202B><U+202D><U+2066><U+2068>' is not a valid integer value."},
        // Letters read right to left are no control: they stay as typed.
        {"\u05E9\u05DC\u05D5\u05DD", "'\u05E9\u05DC\u05D5\u05DD' is not a valid integer value."},
        {"ñ€𝟙", "'ñ€𝟙' is not a valid integer value."},
    };
    for (const auto& c : Casos) {
        v->TeEntrada->SetText(c.Entrada);
        Pulsa(v->BtnConvierte);
    }
    // One box for each click, in order, lets the loop below pair them by index.
    ASSERT_EQ(r.Cuadros.size(), std::size(Casos));
    for (std::size_t i = 0; i < std::size(Casos); ++i)
        EXPECT_EQ(r.Cuadros[i].Texto, Casos[i].Mostrado);
    // A new paragraph would take its own direction: separators show their code too.
    EXPECT_EQ(TextoDeCuadro("a\nb\rc\u2029d\x1c" "e"), "a<U+000A>b<U+000D>c<U+2029>d<U+001C>e");
}

TEST(LongEntry, IsCutOnCharacterBoundaries)
{
    const std::string Largo(3000, 'a');
    // Characters of 2, 3 and 4 bytes put the boundaries at different offsets, so a cut made at a
    // fixed byte count would risk splitting one of them.
    for (const std::string& Relleno : {std::string("ñ"), std::string("€"), std::string("𝟙")}) {
        std::string t;
        while (t.size() < 5000)
            t += Relleno;
        const std::string c = TextoDeCuadro(t);
        EXPECT_TRUE(EsUtf8(c)) << "not valid UTF-8";
        EXPECT_NE(c.find("…"), std::string::npos);
    }
    EXPECT_EQ(TextoDeCuadro("corto"), "corto");
    // The limit is inclusive: a text of exactly that length comes back unchanged.
    EXPECT_EQ(TextoDeCuadro(std::string(LongitudMaximaCuadro, 'x')), std::string(LongitudMaximaCuadro, 'x'));
    EXPECT_NE(TextoDeCuadro(Largo), Largo);
}

} // namespace
