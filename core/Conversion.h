// The conversion core: the state of one conversion and its arithmetic.
//
// A conversion starts from an accepted entry (ValidaEntrada), then runs one
// division by 2 per step (DivideNumero); each remainder becomes the binary
// digit of the position the step stands at (RegistraDigito), from the least
// significant end. The sixteen digits read as four hexadecimal digits
// (ValorHex, SimboloHex). The window drives the steps and shows them; this
// module draws nothing and knows no control.
#pragma once

#include <cstdint>

#include <string>

constexpr int NumeroDeDigitos = 16;  // binary positions 0 (weight 1) to 15
constexpr int NumeroDeGruposHex = 4;  // hexadecimal digit g covers positions 4g to 4g+3
constexpr std::int32_t ValorMaximo = 65535;

struct TEstadoConversion {
    std::int32_t Numero = 0;    // dividend of the current step
    std::int32_t Cociente = 0;  // quotient of the last step
    std::int32_t Residuo = 0;   // remainder of the last step
    std::int32_t Etapa = 0;     // steps done since the start; the position the next step fills
    std::int32_t Digitos[NumeroDeDigitos] = {};  // Digitos[k] has weight 2^k
};

// The one conversion of the program, alive from start to end.
extern TEstadoConversion EstadoConversion;

enum class TEntrada {
    Vacia,     // nothing typed
    Excede,    // above 65535
    Negativa,  // below 0
    Valida,
};

struct TResultadoEntrada {
    TEntrada Tipo;
    std::int32_t Valor;  // the value read; 0 for Vacia
};

// Classifies the entry text. A text that is not a whole number throws
// EConvertError (see StrToInt); only the empty text is Vacia.
TResultadoEntrada ValidaEntrada(const std::string& Texto);

// Cociente := Numero / 2, truncated toward zero; Residuo := Numero - 2 * Cociente.
void DivideNumero();

// Digitos[k] := 1 when Residuo is 1, else 0. Positions outside 0..15 store nothing.
void RegistraDigito(int k);

// The value 0..15 of hexadecimal digit g (0 = least significant).
int ValorHex(int g);

// '0'..'9', 'A'..'F' for the values 0..15.
char SimboloHex(int v);
