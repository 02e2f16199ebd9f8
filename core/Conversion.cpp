/*
 * Keeps one conversion in a shared global: DivideNumero leaves the remainder that RegistraDigito
 * then stores, and ValorHex reads the stored digits back four at a time.
 */
#include "Conversion.h"

#include "SysUtils.h"

TEstadoConversion EstadoConversion;

TResultadoEntrada ValidaEntrada(const std::string& Texto)
{
    if (Texto.empty())
        return {TEntrada::Vacia, 0};
    const std::int32_t Valor = StrToInt(Texto);
    if (Valor > ValorMaximo)
        return {TEntrada::Excede, Valor};
    if (Valor < 0)
        return {TEntrada::Negativa, Valor};
    return {TEntrada::Valida, Valor};
}

void DivideNumero()
{
    EstadoConversion.Cociente = EstadoConversion.Numero / 2;
    EstadoConversion.Residuo = EstadoConversion.Numero - 2 * EstadoConversion.Cociente;
}

void RegistraDigito(int k)
{
    if (k < 0 || k >= NumeroDeDigitos)
        return;
    EstadoConversion.Digitos[k] = EstadoConversion.Residuo == 1 ? 1 : 0;
}

int ValorHex(int g)
{
    // g must be 0 to 3. Digits 0, 1, 0, 1 from the lowest position up give 8 + 2 = 10, 'A'.
    const std::int32_t* d = &EstadoConversion.Digitos[4 * g];
    return 8 * d[3] + 4 * d[2] + 2 * d[1] + d[0];
}

char SimboloHex(int v)
{
    return "0123456789ABCDEF"[v & 0xF];
}
