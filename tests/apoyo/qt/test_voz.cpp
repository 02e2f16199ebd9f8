// How a speech voice reads what the window tells at the end of a lesson:
// every binary and hexadecimal digit said by itself, never numbers or
// abbreviations made of several of them. Heard through espeak-ng's Spanish
// voice (the one Debian's screen reader speaks with), by its phonemes.
#include "Imagenes.h"
#include "Narracion.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// The phonemes espeak-ng says for Texto, word by word.
std::vector<std::string> Fonemas(const std::string& Texto)
{
    char Nombre[] = "/tmp/conversor-vozXXXXXX";
    const int Descriptor = mkstemp(Nombre);
    if (Descriptor < 0)
        throw std::runtime_error("mkstemp");
    close(Descriptor);
    std::ofstream(Nombre) << Texto;
    const std::string Orden = std::string("espeak-ng -v es -q -x -f ") + Nombre + " 2>&1";
    std::string Salida;
    if (FILE* Tubo = popen(Orden.c_str(), "r")) {
        char Bloque[4096];
        std::size_t n;
        while ((n = std::fread(Bloque, 1, sizeof Bloque, Tubo)) > 0)
            Salida.append(Bloque, n);
        const int Estado = pclose(Tubo);
        std::remove(Nombre);
        if (Estado != 0)
            throw std::runtime_error("espeak-ng: " + Salida);
    }
    std::istringstream Palabras(Salida);
    std::vector<std::string> Dichas;
    for (std::string Palabra; Palabras >> Palabra;)
        Dichas.push_back(Palabra);
    return Dichas;
}

std::vector<std::string> Archivos(const std::string& Figuras, bool Binario)
{
    // Figuras is written high to low, as on screen; Archivos[0] is the lowest.
    std::vector<std::string> a;
    for (auto c = Figuras.rbegin(); c != Figuras.rend(); ++c) {
        if (*c == '_')
            a.push_back(ArchivoBlanco);
        else if (Binario)
            a.push_back(ArchivoBit(*c - '0', false));
        else
            a.push_back(ArchivoHex(*c <= '9' ? *c - '0' : *c - 'A' + 10));
    }
    return a;
}

TEST(Voz, EachDigitIsSaidByItself)
{
    const struct {
        bool Binario;
        const char* Figuras;
    } Casos[] = {
        {true, "0000000000001101"}, {true, "1111111111111111"}, {true, "1000000000000001"},
        {true, "000000000000000_"}, {false, "000D"},             {false, "FFFF"},
        {false, "ABCE"},            {false, "1000"},             {false, "_F0D"},
    };
    for (const auto& Caso : Casos) {
        const std::string Texto = Caso.Binario ? DiceTerminado(Archivos(Caso.Figuras, true))
                                               : DiceHexadecimal(Archivos(Caso.Figuras, false));
        SCOPED_TRACE(Texto);
        // The title, then each figure as the voice says it alone.
        std::vector<std::string> Esperadas = Fonemas(Caso.Binario ? "Terminado" : "Hexadecimal");
        for (const char* c = Caso.Figuras; *c; ++c)
            for (const std::string& f : Fonemas(*c == '_' ? DescripcionDe(ArchivoBlanco) : std::string(1, *c)))
                Esperadas.push_back(f);
        EXPECT_EQ(Fonemas(Texto), Esperadas);
    }
}

} // namespace
