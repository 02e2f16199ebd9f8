#include "Graficos.h"

#include "Controles.h"
#include "Interno.h"
#include "Nativo.h"

#include <algorithm>
#include <cctype>

namespace {

std::wstring CarpetaActual()
{
    std::wstring d(GetCurrentDirectoryW(0, nullptr), L'\0');
    d.resize(GetCurrentDirectoryW(DWORD(d.size()), d.data()));
    return d;
}

std::string Extension(const std::string& Nombre)
{
    const auto Barra = Nombre.find_last_of("\\/");
    const auto Punto = Nombre.rfind('.');
    if (Punto == std::string::npos || (Barra != std::string::npos && Punto < Barra))
        return "";
    std::string e = Nombre.substr(Punto + 1);
    for (char& c : e)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return e;
}

// The sizes an icon file lists for its images, in file order; empty when
// the bytes are not an icon file's.
std::vector<TTamano> Tamanos(const std::string& d)
{
    const auto Byte = [&](std::size_t i) { return static_cast<unsigned char>(d[i]); };
    const auto Palabra = [&](std::size_t i) { return Byte(i) | Byte(i + 1) << 8; };
    std::vector<TTamano> t;
    if (d.size() < 6 || Palabra(0) != 0 || Palabra(2) != 1)
        return t;
    const std::size_t Cuantas = std::size_t(Palabra(4));
    for (std::size_t i = 0; i < Cuantas && 6 + 16 * (i + 1) <= d.size(); ++i) {
        const std::size_t e = 6 + 16 * i;
        t.push_back({Byte(e) ? Byte(e) : 256, Byte(e + 1) ? Byte(e + 1) : 256});
    }
    return t;
}

// A picture file never needs more than this; a larger one is not read.
constexpr LONGLONG TamanoMaximoDeArchivo = 64 << 20;

} // namespace

TPicture::TPicture(TImage* B) : Box(B), Graphic(std::make_unique<TGrafico>()) {}
TPicture::~TPicture() = default;

bool TPicture::Empty() const { return !Graphic->Icono; }
int TPicture::Width() const { return LogicalWidth; }
int TPicture::Height() const { return LogicalHeight; }

void TPicture::LoadFromFile(const std::string& FileName)
{
    const std::wstring Ruta = CarpetaActual() + L"\\" + Ancho(FileName);
    const std::string Ext = Extension(FileName);
    if (Ext != "ico")
        throw EInvalidGraphic("Unknown picture file extension (." + Ext + ")");

    const auto NoSeAbre = [&](DWORD Codigo) {
        return EFOpenError("Cannot open file \"" + Utf8(Ruta) + "\". " + TextoDelSistema(Codigo));
    };
    const HANDLE h = CreateFileW(Ruta.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        throw NoSeAbre(GetLastError());
    const TArchivoWin Archivo(h);
    // A device (NUL, CON, COM1…) under a picture's name is not a file.
    if (GetFileType(Archivo.get()) != FILE_TYPE_DISK)
        throw NoSeAbre(ERROR_BAD_FILE_TYPE);
    LARGE_INTEGER Tam{};
    if (!GetFileSizeEx(Archivo.get(), &Tam))
        throw NoSeAbre(GetLastError());
    if (Tam.QuadPart > TamanoMaximoDeArchivo)
        throw EInvalidGraphic("Icon image is not valid");
    // Only the list of images is read here; the system's reader reads the rest.
    std::string Datos(std::size_t(std::min<LONGLONG>(Tam.QuadPart, 6 + 16 * 65535)), '\0');
    DWORD Leidos = 0;
    if (!Datos.empty() && (!ReadFile(Archivo.get(), Datos.data(), DWORD(Datos.size()), &Leidos, nullptr)))
        throw NoSeAbre(GetLastError());
    Datos.resize(Leidos);

    const std::vector<TTamano> t = Tamanos(Datos);
    const TTamano Logico = TamanoLogico(t);
    if (!Logico.Valido())
        throw EInvalidGraphic("Icon image is not valid");
    // The image that covers the pixels the picture takes on screen.
    const TTamano Deseado = TamanoEnLaCaja(Logico, {Box->Width(), Box->Height()}, Box->Stretch());
    const TTamano Elegido = t[std::size_t(MejorImagen(t, Deseado))];

    // The system's icon reader decodes the image of that size, unscaled.
    TIconoGdi Nuevo(static_cast<HICON>(
        LoadImageW(nullptr, Ruta.c_str(), IMAGE_ICON, Elegido.Ancho, Elegido.Alto, LR_LOADFROMFILE)));
    if (!Nuevo)
        throw EInvalidGraphic("Icon image is not valid");

    Graphic->Icono = std::move(Nuevo);
    Graphic->Ancho = Elegido.Ancho;
    Graphic->Alto = Elegido.Alto;
    LogicalWidth = Logico.Ancho;
    LogicalHeight = Logico.Alto;
    Box->PictureChanged();
}
