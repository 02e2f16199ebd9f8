#include "Narracion.h"

#include "Imagenes.h"
#include "SysUtils.h"

namespace {

// The figures the boxes show, last box first, each on its own between
// commas and the groups of four between semicolons, so that a voice says
// every digit by itself: run together, "1101" is read as a number ("mil
// ciento uno") and a run of letters as an abbreviation, with some of them
// lost. A box showing no figure reads "en blanco", as the box itself does.
std::string Cifras(const std::vector<std::string>& Archivos)
{
    std::string Texto;
    for (std::size_t i = Archivos.size(); i-- > 0;) {
        const char Cifra = CifraDe(Archivos[i]);
        Texto += Cifra ? std::string(1, Cifra) : DescripcionDe(ArchivoBlanco);
        if (i > 0)
            Texto += i % 4 == 0 ? "; " : ", ";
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
