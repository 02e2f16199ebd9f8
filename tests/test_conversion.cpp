// The conversion core driven on its own: the entry check and whole
// conversions stepped until the quotient is 0.
#include "Conversion.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Drives the conversion core through the global EstadoConversion, which the core's functions and
// these helpers share, and compares the results with worked tables. Each step divides Numero into
// Cociente and Residuo, stores a digit and moves Etapa on; the caller then copies the quotient
// back into Numero before the next step. The text helpers only read the finished state. SetUp
// resets that state, so no test depends on the one before it.
class Nucleo : public ::testing::Test {
protected:
    void SetUp() override { EstadoConversion = TEstadoConversion{}; }

    // One step, as the window takes it: divide, store the digit of the
    // position, move on.
    static void Paso()
    {
        DivideNumero();
        // Goes after the division, whose remainder it stores, and before the increment, so that
        // the first step fills position 0, the lowest bit.
        RegistraDigito(EstadoConversion.Etapa);
        ++EstadoConversion.Etapa;
    }

    // Starts from an accepted value and steps until the quotient is 0;
    // returns the number of steps.
    static int ConvierteTodo(std::int32_t valor)
    {
        EstadoConversion.Etapa = 0;
        EstadoConversion.Numero = valor;
        // A short conversion writes its low positions only: 13 takes four steps and leaves 4 to 15
        // as they were.
        for (int& d : EstadoConversion.Digitos)
            d = 0;
        // Taken outside the loop because Cociente means nothing for this value until a division
        // has run; it also gives 0 its one step.
        Paso();
        int pasos = 1;
        while (EstadoConversion.Cociente != 0) {
            // Paso leaves Numero alone, so without this copy the same number would be divided
            // forever.
            EstadoConversion.Numero = EstadoConversion.Cociente;
            Paso();
            ++pasos;
        }
        return pasos;
    }

    static std::string DigitosComoTexto()
    {
        std::string s;
        // Runs from the highest position down: 13 is stored as 1, 0, 1, 1 from position 0 and
        // reads 1101 at the end.
        for (int k = NumeroDeDigitos - 1; k >= 0; --k)
            s += static_cast<char>('0' + EstadoConversion.Digitos[k]);
        return s;
    }

    static std::string Hex()
    {
        std::string s;
        for (int g = NumeroDeGruposHex - 1; g >= 0; --g)
            s += SimboloHex(ValorHex(g));
        return s;
    }
};

TEST_F(Nucleo, StartsAtZero)
{
    // A fresh object, so the type's own initial values are checked and not what SetUp left.
    const TEstadoConversion inicial;
    EXPECT_EQ(inicial.Numero, 0);
    EXPECT_EQ(inicial.Cociente, 0);
    EXPECT_EQ(inicial.Residuo, 0);
    EXPECT_EQ(inicial.Etapa, 0);
    for (const int d : inicial.Digitos)
        EXPECT_EQ(d, 0);
}

TEST_F(Nucleo, ClassifiesTheEntry)
{
    // 65535 is the last value accepted. A refused number still comes back in Valor, and $FFFFFFFF
    // is taken as 32 signed bits, so it counts as -1 and not as too large.
    struct {
        const char* texto;
        TEntrada tipo;
        std::int32_t valor;
    } const casos[] = {
        {"", TEntrada::Vacia, 0},
        {"0", TEntrada::Valida, 0},
        {"-0", TEntrada::Valida, 0},
        {" 12", TEntrada::Valida, 12},
        {"+7", TEntrada::Valida, 7},
        {"65535", TEntrada::Valida, 65535},
        {"$FFFF", TEntrada::Valida, 65535},
        {"65536", TEntrada::Excede, 65536},
        {"2147483647", TEntrada::Excede, 2147483647},
        {"-1", TEntrada::Negativa, -1},
        {"$FFFFFFFF", TEntrada::Negativa, -1},
        {"-65536", TEntrada::Negativa, -65536},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const TResultadoEntrada r = ValidaEntrada(c.texto);
        EXPECT_EQ(r.Tipo, c.tipo);
        EXPECT_EQ(r.Valor, c.valor);
    }
}

TEST_F(Nucleo, RefusesWhatIsNotANumber)
{
    // Blanks alone throw, though an empty text is classified; a blank is accepted before a number
    // but not after it.
    for (const char* texto : {"   ", "12 ", "1.5", "-", "abc", "0x"}) {
        SCOPED_TRACE(texto);
        EXPECT_THROW(ValidaEntrada(texto), EConvertError);
    }
}

TEST_F(Nucleo, ConvertsWholeNumbers)
{
    // The steps equal the number's binary length, 8 for 255 and 9 for 256, except that 0 takes
    // one.
    struct {
        std::int32_t valor;
        int pasos;
        const char* binario;
        const char* hex;
    } const casos[] = {
        {0, 1, "0000000000000000", "0000"},
        {1, 1, "0000000000000001", "0001"},
        {13, 4, "0000000000001101", "000D"},
        {255, 8, "0000000011111111", "00FF"},
        {256, 9, "0000000100000000", "0100"},
        {4096, 13, "0001000000000000", "1000"},
        {32768, 16, "1000000000000000", "8000"},
        {43981, 16, "1010101111001101", "ABCD"},
        {65535, 16, "1111111111111111", "FFFF"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        // A previous conversion's digits must not leak into this one.
        for (int& d : EstadoConversion.Digitos)
            d = 1;
        EXPECT_EQ(ConvierteTodo(c.valor), c.pasos);
        EXPECT_EQ(EstadoConversion.Etapa, c.pasos);
        EXPECT_EQ(EstadoConversion.Cociente, 0);
        EXPECT_EQ(DigitosComoTexto(), c.binario);
        EXPECT_EQ(Hex(), c.hex);
    }
}

TEST_F(Nucleo, StepsOnThirteenAsByHand)
{
    EstadoConversion.Numero = 13;
    // Each row is the number, its quotient and its remainder; a row's quotient is the next row's
    // number.
    const std::array<std::array<int, 3>, 4> esperado = {{{13, 6, 1}, {6, 3, 0}, {3, 1, 1}, {1, 0, 1}}};
    for (const auto& [numero, cociente, residuo] : esperado) {
        EXPECT_EQ(EstadoConversion.Numero, numero);
        Paso();
        EXPECT_EQ(EstadoConversion.Cociente, cociente);
        EXPECT_EQ(EstadoConversion.Residuo, residuo);
        EstadoConversion.Numero = EstadoConversion.Cociente;
    }
    // Positions 0 to 3 hold 1, 0, 1, 1, which weigh 1 + 4 + 8.
    EXPECT_EQ(ValorHex(0), 13);
    EXPECT_EQ(SimboloHex(ValorHex(0)), 'D');
}

TEST_F(Nucleo, NegativeNumbersDrivenDirectlyTruncateTowardZero)
{
    // The window refuses negative entries; the arithmetic itself still
    // divides them with truncation and stores a remainder of -1 as 0.
    EstadoConversion.Numero = -5;
    DivideNumero();
    EXPECT_EQ(EstadoConversion.Cociente, -2);
    EXPECT_EQ(EstadoConversion.Residuo, -1);
    RegistraDigito(0);
    EXPECT_EQ(EstadoConversion.Digitos[0], 0);

    // The quotients are -2, -1 and 0; the remainders -1, 0 and -1 all end up as 0 digits.
    EXPECT_EQ(ConvierteTodo(-5), 3);
    EXPECT_EQ(DigitosComoTexto(), "0000000000000000");
}

TEST_F(Nucleo, StepsBeyondPositionFifteenStoreNothing)
{
    // Sixteen halvings reach -1 and the seventeenth reaches 0, so the last step asks for position
    // 16.
    EXPECT_EQ(ConvierteTodo(-65536), 17);
    EXPECT_EQ(EstadoConversion.Etapa, 17);
    EXPECT_EQ(DigitosComoTexto(), "0000000000000000");

    // With a remainder of 1, a digit wrongly stored in one of the sixteen positions would show in
    // the text.
    EstadoConversion.Residuo = 1;
    for (int k : {-1, 16, 17, 1000})
        RegistraDigito(k);
    EXPECT_EQ(DigitosComoTexto(), "0000000000000000");
}

TEST_F(Nucleo, HexSymbols)
{
    // 9 and 10 lie on either side of the change from digits to letters.
    EXPECT_EQ(std::string(1, SimboloHex(0)), "0");
    EXPECT_EQ(std::string(1, SimboloHex(9)), "9");
    EXPECT_EQ(std::string(1, SimboloHex(10)), "A");
    EXPECT_EQ(std::string(1, SimboloHex(15)), "F");
}

} // namespace
