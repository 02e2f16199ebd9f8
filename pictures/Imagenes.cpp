/*
 * Ties each picture's file name to what it shows, in both directions: ArchivoBit and ArchivoHex
 * make the names, and CifraDe recognises one by making them again and comparing, so a change of
 * naming is needed in one place only.
 */
#include "Imagenes.h"

#include "Controles.h"
#include "Conversion.h"

std::string ArchivoBit(int Digito, bool Resaltado)
{
    return std::string(Digito == 1 ? "Num1" : "Num0") + (Resaltado ? "_On.ico" : ".ico");
}

std::string ArchivoHex(int Valor)
{
    return std::string(1, SimboloHex(Valor)) + ".ico";
}

std::vector<std::string> TodosLosArchivos()
{
    // One blank, four binary and sixteen hexadecimal pictures make 21.
    std::vector<std::string> Todos{ArchivoBlanco};
    for (const bool Resaltado : {true, false})
        for (const int d : {0, 1})
            Todos.push_back(ArchivoBit(d, Resaltado));
    for (int v = 0; v < 16; ++v)
        Todos.push_back(ArchivoHex(v));
    return Todos;
}

char CifraDe(const std::string& Archivo)
{
    for (const int d : {0, 1})
        if (Archivo == ArchivoBit(d, true) || Archivo == ArchivoBit(d, false))
            return char('0' + d);
    for (int v = 0; v < 16; ++v)
        if (Archivo == ArchivoHex(v))
            return SimboloHex(v);
    return '\0';
}

std::string DescripcionDe(const std::string& Archivo)
{
    if (Archivo == ArchivoBlanco)
        return "en blanco";
    const char Cifra = CifraDe(Archivo);
    if (!Cifra)
        return Archivo;
    const bool Nuevo = Archivo == ArchivoBit(0, true) || Archivo == ArchivoBit(1, true);
    return std::string(1, Cifra) + (Nuevo ? ", el nuevo" : "");
}

void CargaImagen(TImage* Caja, const std::string& Archivo)
{
    // The load goes first: if it throws, the description is not touched and still matches the old
    // picture.
    Caja->Picture->LoadFromFile(Archivo);
    Caja->SetAccessibleValue(DescripcionDe(Archivo));
}
