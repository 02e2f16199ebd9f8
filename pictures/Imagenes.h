// The icon files that supply every picture the window shows, by role, and
// the load of one of them into an image box.
//
// The files are read by bare name from the current directory, afresh at
// every load; the program carries none of them (the build draws a set).
#pragma once

#include <string>
#include <vector>

class TImage;

// The blank shown by every image box after clearing.
inline constexpr const char* ArchivoBlanco = "Blanco.ico";

// Binary digit 0 or 1; highlighted for the digit of the step just shown.
std::string ArchivoBit(int Digito, bool Resaltado);

// Hexadecimal digit value 0..15: "0.ico" … "9.ico", "A.ico" … "F.ico".
std::string ArchivoHex(int Valor);

// All twenty-one names.
std::vector<std::string> TodosLosArchivos();

// The figure a picture shows: '0' or '1' for a binary digit, highlighted or
// not, '0' … '9', 'A' … 'F' for a hexadecimal digit; '\0' for the blank and
// any other name.
char CifraDe(const std::string& Archivo);

// What a picture shows, in words, for a screen reader: "1, el nuevo", "D", "en blanco".
std::string DescripcionDe(const std::string& Archivo);

// Loads the named file into the box, and tells a screen reader what it now
// shows; failures propagate (see TPicture) and leave both as they were.
void CargaImagen(TImage* Caja, const std::string& Archivo);
