// Files through the POSIX calls, by the bytes of each name (Posix.h).
#include "Posix.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Describes, opens and reads files through POSIX calls, turning a failed call into a thrown
// EFalloDelSistema with errno's text, taken before another call can change errno. A lookup by name
// and one on an open descriptor share one translation, so both classify alike. The two folder
// functions instead give an empty result when their call fails.
EFalloDelSistema Fallo() { return {std::strerror(errno)}; }

TFicha FichaDe(const struct stat& s)
{
    const TClaseDeArchivo c = S_ISREG(s.st_mode)                        ? TClaseDeArchivo::Normal
                              : S_ISDIR(s.st_mode)                      ? TClaseDeArchivo::Carpeta
                              : S_ISFIFO(s.st_mode)                     ? TClaseDeArchivo::Tuberia
                              : S_ISCHR(s.st_mode) || S_ISBLK(s.st_mode) ? TClaseDeArchivo::Dispositivo
                              : S_ISSOCK(s.st_mode)                     ? TClaseDeArchivo::Conector
                                                                        : TClaseDeArchivo::Otra;
    // The size measures the content of a normal file; for a pipe or device it does not tell how
    // much can be read.
    return {c, std::uintmax_t(s.st_size)};
}

class TArchivoPosix : public TArchivoAbierto {
public:
    explicit TArchivoPosix(int Descriptor) : fd(Descriptor) {}
    ~TArchivoPosix() override { ::close(fd); }
    // The object owns its descriptor: a copy would close the same number twice, perhaps after
    // another file had taken it.
    TArchivoPosix(const TArchivoPosix&) = delete;
    TArchivoPosix& operator=(const TArchivoPosix&) = delete;

    TFicha Ficha() const override
    {
        struct stat s;
        if (::fstat(fd, &s) != 0)
            throw Fallo();
        return FichaDe(s);
    }

    std::size_t Lee(char* Destino, std::size_t Cuantos) override
    {
        for (;;) {
            // May give fewer bytes than asked; 0 means the end. A read interrupted by a signal is
            // retried, while an empty pipe that still has a writer throws, since the descriptor
            // does not block.
            const ssize_t n = ::read(fd, Destino, Cuantos);
            if (n >= 0)
                return std::size_t(n);
            if (errno != EINTR)
                throw Fallo();
        }
    }

private:
    int fd;
};

} // namespace

namespace Posix {

TFicha FichaDelNombre(const std::string& Nombre)
{
    struct stat s;
    // Follows symbolic links, so a dangling one throws.
    if (::stat(Nombre.c_str(), &s) != 0)
        throw Fallo();
    return FichaDe(s);
}

std::unique_ptr<TArchivoAbierto> AbreSinEsperar(const std::string& Nombre)
{
    // O_NONBLOCK lets a pipe with no writer open at once instead of hanging; O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    const int fd = ::open(Nombre.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw Fallo();
    return std::make_unique<TArchivoPosix>(fd);
}

std::string CarpetaActualParaMensajes()
{
    // glibc names folders longer than the kernel's page of a path too.
    char* c = ::getcwd(nullptr, 0);
    if (!c)
        return "";
    std::string r(c);
    std::free(c);
    if (r.empty() || r.front() != '/')
        return "";  // "(unreachable)…": not a path
    // A name can be appended directly: "/home/ana" becomes "/home/ana/", while the root stays "/".
    if (r.back() != '/')
        r += '/';
    return r;
}

std::vector<std::string> NombresDeLaCarpeta()
{
    std::vector<std::string> Nombres;
    if (DIR* d = ::opendir(".")) {
        while (const dirent* e = ::readdir(d))
            Nombres.emplace_back(e->d_name);
        ::closedir(d);
    }
    // Includes "." and ".." where readdir reports them.
    return Nombres;
}

} // namespace Posix
