// A POSIX system's files are reached through its calls as they are.
#include "Posix.h"

TFicha FichaDelNombre(const std::string& Nombre) { return Posix::FichaDelNombre(Nombre); }

std::unique_ptr<TArchivoAbierto> AbreSinEsperar(const std::string& Nombre) { return Posix::AbreSinEsperar(Nombre); }

std::string CarpetaActualParaMensajes() { return Posix::CarpetaActualParaMensajes(); }

const char* const SeparadoresDeRuta = "/";
