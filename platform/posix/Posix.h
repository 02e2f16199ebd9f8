// The file functions of Interno.h through the POSIX calls, by the bytes of
// each name: a POSIX system's own (Sistema.cpp), and the browser's in a page
// that carries no files of its own (emscripten's file system:
// platform/web/Archivos.cpp).
#pragma once

#include "Interno.h"

#include <memory>
#include <string>
#include <vector>

namespace Posix {

TFicha FichaDelNombre(const std::string& Nombre);
std::unique_ptr<TArchivoAbierto> AbreSinEsperar(const std::string& Nombre);
std::string CarpetaActualParaMensajes();
// The names in the current folder, in no order; none when it cannot be read.
std::vector<std::string> NombresDeLaCarpeta();

} // namespace Posix
