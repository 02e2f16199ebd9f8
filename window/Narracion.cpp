#include "Narracion.h"

#include "Imagenes.h"
#include "SysUtils.h"

namespace {

// The figures the boxes show, last box first, in groups of four.
std::string Cifras(const std::vector<std::string>& Archivos)
{
    std::string Texto;
    for (std::size_t i = Archivos.size(); i-- > 0;) {
        const char Cifra = CifraDe(Archivos[i]);
        Texto += Cifra ? Cifra : '_';
        if (i > 0 && i % 4 == 0)
            Texto += ' ';
    }
    return Texto;
}

} // namespace

std::string DiceEtapa(const TEtapaMostrada& Etapa)
{
    std::string Texto = IntToStr(Etapa.Numero) + " entre 2: cociente " + IntToStr(Etapa.Cociente) + ", residuo " +
                        IntToStr(Etapa.Residuo) + ".";
    if (Etapa.ConDigito)
        Texto += " Posición " + IntToStr(Etapa.Posicion) + ": " + IntToStr(Etapa.Digito) + ".";
    return Texto;
}

std::string DiceTerminado(const std::vector<std::string>& Archivos)
{
    return "Terminado: " + Cifras(Archivos) + ".";
}

std::string DiceHexadecimal(const std::vector<std::string>& Archivos)
{
    return "Hexadecimal: " + Cifras(Archivos) + ".";
}

std::string DiceBorrado()
{
    return "Ventana borrada.";
}
