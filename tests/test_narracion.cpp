// What a screen reader is told after each command, word for word, on every
// build (test_accesibilidad and tests/lector hear it on Linux).
#include "Narracion.h"

#include <gtest/gtest.h>

namespace {

TEST(Narracion, TellsTheFiguresShown)
{
    EXPECT_EQ(DiceEtapa({13, 6, 1, true, 0, 1}), "13 entre 2: cociente 6, residuo 1. Posición 0: 1.");
    EXPECT_EQ(DiceEtapa({6, 3, 0}), "6 entre 2: cociente 3, residuo 0.");
    EXPECT_EQ(DiceEtapa({-65536, -32768, 0}), "-65536 entre 2: cociente -32768, residuo 0.");
    std::vector<std::string> Bits(16, "Num0.ico");
    Bits[0] = "Blanco.ico";
    Bits[1] = "Num1_On.ico";
    Bits[15] = "Num1.ico";
    EXPECT_EQ(DiceTerminado(Bits), "Terminado: 1, 0, 0, 0; 0, 0, 0, 0; 0, 0, 0, 0; 0, 0, 1, en blanco.");
    EXPECT_EQ(DiceHexadecimal({"D.ico", "0.ico", "F.ico", "Blanco.ico"}), "Hexadecimal: en blanco, F, 0, D.");
    EXPECT_EQ(DiceBorrado(), "Ventana borrada.");
}

} // namespace
