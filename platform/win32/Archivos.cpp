// Files on Windows: the system's wide-character calls, on names converted
// from UTF-8.
#include "Interno.h"
#include "win32/Sistema.h"

#include <algorithm>

namespace {

// Reads files and finds the paths the program needs. AbreSinEsperar gives its handle to a
// TArchivoWindows, which serves Ficha and Lee and closes it when destroyed; FichaDelNombre asks by
// name without opening. Their failures throw Fallo, which reads the thread's last error and so
// must directly follow the failed call.
EFalloDelSistema Fallo() { return {TextoDelSistema(GetLastError())}; }

class TArchivoWindows : public TArchivoAbierto {
public:
    explicit TArchivoWindows(HANDLE h) : Archivo(h) {}

    TFicha Ficha() const override
    {
        // A device (NUL, CON, COM1…) or a pipe under a picture's name is not a file.
        switch (GetFileType(Archivo.get())) {
        case FILE_TYPE_DISK:
            break;
        case FILE_TYPE_PIPE:
            return {TClaseDeArchivo::Tuberia, 0};
        case FILE_TYPE_CHAR:
            return {TClaseDeArchivo::Dispositivo, 0};
        default:
            return {TClaseDeArchivo::Otra, 0};
        }
        LARGE_INTEGER Tam{};
        if (!GetFileSizeEx(Archivo.get(), &Tam))
            throw Fallo();
        return {TClaseDeArchivo::Normal, std::uintmax_t(Tam.QuadPart)};
    }

    std::size_t Lee(char* Destino, std::size_t Cuantos) override
    {
        DWORD Leidos = 0;
        // ReadFile counts in 32 bits, so one call asks for at most 1 GiB and may return less than
        // Cuantos; 0 marks the end.
        const DWORD Pide = DWORD(std::min<std::size_t>(Cuantos, 1u << 30));
        if (!ReadFile(Archivo.get(), Destino, Pide, &Leidos, nullptr))
            throw Fallo();
        return Leidos;
    }

private:
    TArchivoWin Archivo;
};

} // namespace

TFicha FichaDelNombre(const std::string& Nombre)
{
    WIN32_FILE_ATTRIBUTE_DATA a{};
    if (!GetFileAttributesExW(Utf16(Nombre).c_str(), GetFileExInfoStandard, &a))
        throw Fallo();
    if (a.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return {TClaseDeArchivo::Carpeta, 0};
    // Widened before the shift, or the high half would be lost: high 1 and low 5 make 4294967301.
    return {TClaseDeArchivo::Normal, std::uintmax_t(a.nFileSizeHigh) << 32 | a.nFileSizeLow};
}

std::unique_ptr<TArchivoAbierto> AbreSinEsperar(const std::string& Nombre)
{
    const HANDLE h = CreateFileW(Utf16(Nombre).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        throw Fallo();
    return std::make_unique<TArchivoWindows>(h);
}

std::string CarpetaActualParaMensajes()
{
    std::wstring d(GetCurrentDirectoryW(0, nullptr), L'\0');
    // The first call counts the terminator and the second does not: C:\a gives 5, then 4.
    d.resize(GetCurrentDirectoryW(DWORD(d.size()), d.data()));
    if (d.empty())
        return "";
    if (d.back() != L'\\')
        d += L'\\';
    return Utf8(d);
}

const char* const SeparadoresDeRuta = "\\/";

std::string RutaDelEjecutable()
{
    std::wstring Ruta(MAX_PATH, L'\0');
    DWORD n;
    // A result equal to the size means a cut path, so 260 grows to 520; a failure gives 0 and ends
    // the loop.
    while ((n = GetModuleFileNameW(nullptr, Ruta.data(), DWORD(Ruta.size()))) >= Ruta.size())
        Ruta.resize(Ruta.size() * 2);
    Ruta.resize(n);
    return Utf8(Ruta);
}
