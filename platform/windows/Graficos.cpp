#include "Graficos.h"

#include "ArchivoIcono.h"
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

// The sizes the first Cuantas entries of an icon file's directory list, in
// file order.
std::vector<TTamano> Tamanos(const std::string& d, int Cuantas)
{
    const auto Byte = [&](std::size_t i) { return static_cast<unsigned char>(d[i]); };
    std::vector<TTamano> t;
    for (std::size_t i = 0; i < std::size_t(Cuantas); ++i) {
        const std::size_t e = 6 + 16 * i;
        t.push_back({Byte(e) ? Byte(e) : 256, Byte(e + 1) ? Byte(e + 1) : 256});
    }
    return t;
}

// Why what the name leads to is not a file, in the words the Linux build uses.
std::string RazonNoEsArchivo(DWORD Tipo)
{
    return Tipo == FILE_TYPE_PIPE ? "Is a named pipe, not a file"
           : Tipo == FILE_TYPE_CHAR ? "Is a device, not a file"
                                    : "Is not a regular file";
}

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

    const auto NoSeAbre = [&](const std::string& Razon) { return EFOpenError(MensajeNoSeAbre(Utf8(Ruta), Razon)); };
    // Opened without waiting on anything: a pipe's other end is not awaited.
    const HANDLE h = CreateFileW(Ruta.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        throw NoSeAbre(TextoDelSistema(GetLastError()));
    const TArchivoWin Archivo(h);
    // A device (NUL, CON, COM1…) or a pipe under a picture's name is not a file.
    const DWORD Tipo = GetFileType(Archivo.get());
    if (Tipo != FILE_TYPE_DISK)
        throw NoSeAbre(RazonNoEsArchivo(Tipo));
    LARGE_INTEGER Tam{};
    if (!GetFileSizeEx(Archivo.get(), &Tam))
        throw NoSeAbre(TextoDelSistema(GetLastError()));
    if (std::uintmax_t(Tam.QuadPart) > TamanoMaximoIcono)
        throw EInvalidGraphic(MensajeIconoNoValido);
    std::string Datos(std::size_t(Tam.QuadPart), '\0');
    DWORD Leidos = 0;
    if (!Datos.empty() && !ReadFile(Archivo.get(), Datos.data(), DWORD(Datos.size()), &Leidos, nullptr))
        throw NoSeAbre(TextoDelSistema(GetLastError()));
    Datos.resize(Leidos);

    // Only the images that lie inside the file are looked at.
    const int Posibles = ImagenesPosibles(reinterpret_cast<const unsigned char*>(Datos.data()), Datos.size());
    if (Posibles == 0)
        throw EInvalidGraphic(MensajeIconoNoValido);
    const std::vector<TTamano> t = Tamanos(Datos, Posibles);
    const TTamano Logico = TamanoLogico(t);
    if (!Logico.Valido())
        throw EInvalidGraphic(MensajeIconoNoValido);
    // The image that covers the pixels the picture takes on screen.
    const TTamano Deseado = TamanoEnLaCaja(Logico, {Box->Width(), Box->Height()}, Box->Stretch());
    const std::size_t Indice = std::size_t(MejorImagen(t, Deseado));
    const TTamano Elegido = t[Indice];

    // The system's icon reader decodes that image, unscaled, from the bytes
    // the directory gives it (which lie inside the file).
    const auto Doble = [&](std::size_t i) {
        const auto b = [&](std::size_t k) { return DWORD(static_cast<unsigned char>(Datos[i + k])); };
        return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
    };
    const std::size_t Entrada = 6 + 16 * Indice;
    auto* Imagen = reinterpret_cast<BYTE*>(Datos.data() + Doble(Entrada + 12));
    TIconoGdi Nuevo(CreateIconFromResourceEx(Imagen, Doble(Entrada + 8), TRUE, 0x00030000, Elegido.Ancho,
                                             Elegido.Alto, LR_DEFAULTCOLOR));
    if (!Nuevo)
        throw EInvalidGraphic(MensajeIconoNoValido);

    Graphic->Icono = std::move(Nuevo);
    Graphic->Ancho = Elegido.Ancho;
    Graphic->Alto = Elegido.Alto;
    LogicalWidth = Logico.Ancho;
    LogicalHeight = Logico.Alto;
    NombreDeArchivo = FileName;
    Box->PictureChanged();
}
