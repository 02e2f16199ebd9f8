/*
 * Scans the arguments after the program name, compares each one whole and case-sensitively, and
 * stops at the first match, so repeated flags print the line once.
 */
#include "Ayuda.h"

#include <cstdio>
#include <cstring>

bool ContestaAyuda(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0 || std::strcmp(a, "--version") == 0) {
            std::printf("conversor " CONVERSOR_VERSION ": muestra paso a paso cómo un número decimal se convierte "
                        "en binario y en hexadecimal. No tiene opciones; el manual: man conversor.\n");
            return true;
        }
    }
    return false;
}
