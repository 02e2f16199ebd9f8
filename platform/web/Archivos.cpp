// Files in the browser. The page carries its pictures itself, by name
// (pagina/imagenes.js): each is a normal file of its bytes in the page's one
// folder, the current one, "/", and what it does not hold is not there. A
// page that carries no files (a test's own, whose fixtures are made as it
// runs) has emscripten's file system instead, through the POSIX calls.
#include "Interno.h"
#include "Nativo.h"
#include "Posix.h"
#include "Puente.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool ArchivosPropios()
{
    static const bool Propios = cv_archivos_propios() != 0;
    return Propios;
}

// The name in the page's folder: as it is, or after "/" or "./".
std::string EnLaCarpeta(const std::string& Nombre)
{
    std::string n = Nombre;
    if (!n.empty() && n.front() == '/')
        n.erase(0, 1);
    while (n.compare(0, 2, "./") == 0)
        n.erase(0, 2);
    return n;
}

EFalloDelSistema NoExiste() { return {std::strerror(ENOENT)}; }

class TArchivoDeLaPagina : public TArchivoAbierto {
public:
    explicit TArchivoDeLaPagina(std::string Bytes) : Datos(std::move(Bytes)) {}

    TFicha Ficha() const override { return {TClaseDeArchivo::Normal, Datos.size()}; }

    std::size_t Lee(char* Destino, std::size_t Cuantos) override
    {
        const std::size_t n = std::min(Cuantos, Datos.size() - Leidos);
        std::memcpy(Destino, Datos.data() + Leidos, n);
        Leidos += n;
        return n;
    }

private:
    std::string Datos;
    std::size_t Leidos = 0;
};

} // namespace

TFicha FichaDelNombre(const std::string& Nombre)
{
    if (!ArchivosPropios())
        return Posix::FichaDelNombre(Nombre);
    const std::string n = EnLaCarpeta(Nombre);
    if (n.empty() || n == ".")
        return {TClaseDeArchivo::Carpeta, 0};
    const int Bytes = cv_tamano_de_archivo(n.c_str());
    if (Bytes < 0)
        throw NoExiste();
    return {TClaseDeArchivo::Normal, std::uintmax_t(Bytes)};
}

std::unique_ptr<TArchivoAbierto> AbreSinEsperar(const std::string& Nombre)
{
    if (!ArchivosPropios())
        return Posix::AbreSinEsperar(Nombre);
    const std::string n = EnLaCarpeta(Nombre);
    if (n.empty() || n == ".")
        throw EFalloDelSistema{std::strerror(EISDIR)};
    int Bytes = -1;
    unsigned char* Datos = cv_archivo(n.c_str(), &Bytes);
    if (Bytes < 0)
        throw NoExiste();
    std::string s(reinterpret_cast<const char*>(Datos), std::size_t(Bytes));
    std::free(Datos);
    return std::make_unique<TArchivoDeLaPagina>(std::move(s));
}

std::string CarpetaActualParaMensajes() { return ArchivosPropios() ? "/" : Posix::CarpetaActualParaMensajes(); }

const char* const SeparadoresDeRuta = "/";

std::vector<std::string> NombresDeLaCarpeta()
{
    if (!ArchivosPropios())
        return Posix::NombresDeLaCarpeta();
    std::vector<std::string> Nombres;
    const std::string Todos = Texto(cv_nombres_de_archivos());
    for (std::size_t Desde = 0; Desde < Todos.size();) {
        const std::size_t Hasta = std::min(Todos.find('\n', Desde), Todos.size());
        Nombres.push_back(Todos.substr(Desde, Hasta - Desde));
        Desde = Hasta + 1;
    }
    return Nombres;
}
