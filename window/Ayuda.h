// conversor --help and --version: the one line that the program says of
// itself on a terminal, before any window. The program takes no options; any
// other argument is ignored and the window opens as usual.
#pragma once

// Writes the line to standard output and returns true when an argument asks
// for it (--help, -h or --version); returns false otherwise.
bool ContestaAyuda(int argc, char* argv[]);
