// What a screen reader is told after each command (TForm::Anuncia), all the
// wording in one place. Each text says what the window shows at that moment,
// with the figures on the screen, and nothing that did not happen.
#pragma once

#include <string>
#include <vector>

// What one division step showed: the division, and the digit it put in its
// position unless it put none (past position 15, or its picture failed).
struct TEtapaMostrada {
    int Numero = 0;  // the dividend
    int Cociente = 0;
    int Residuo = 0;
    bool ConDigito = false;
    int Posicion = 0;
    int Digito = 0;
};

// "13 entre 2: cociente 6, residuo 1. Posición 0: 1.", without the second
// sentence when the step showed no digit.
std::string DiceEtapa(const TEtapaMostrada& Etapa);

// The sixteen binary positions as their image boxes show them (Archivos[k]
// is the picture of position k), high to low, one by one in groups of four:
// "Terminado: 0, 0, 0, 0; 0, 0, 0, 0; 0, 0, 0, 0; 1, 1, 0, 1."; a box
// showing no digit reads "en blanco".
std::string DiceTerminado(const std::vector<std::string>& Archivos);

// The four hexadecimal digits as their boxes show them (Archivos[g] for
// digit g), high to low, one by one: "Hexadecimal: 0, 0, 0, D.".
std::string DiceHexadecimal(const std::vector<std::string>& Archivos);

// "Ventana borrada."
std::string DiceBorrado();
