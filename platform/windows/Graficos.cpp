#include "Graficos.h"

#include "ArchivoIcono.h"
#include "Controles.h"
#include "Interno.h"
#include "Nativo.h"

#include <algorithm>

namespace {

std::wstring CarpetaActual()
{
    std::wstring d(GetCurrentDirectoryW(0, nullptr), L'\0');
    d.resize(GetCurrentDirectoryW(DWORD(d.size()), d.data()));
    return d;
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
    CompruebaExtension(FileName);
    const std::wstring Ruta = CarpetaActual() + L"\\" + Ancho(FileName);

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
    const std::vector<TEntradaIcono> Entradas =
        ImagenesPosibles(reinterpret_cast<const unsigned char*>(Datos.data()), Datos.size());
    if (Entradas.empty())
        throw EInvalidGraphic(MensajeIconoNoValido);
    std::vector<TTamano> t;
    for (const TEntradaIcono& e : Entradas)
        t.push_back({e.Ancho, e.Alto});
    const TTamano Logico = TamanoLogico(t);
    if (!Logico.Valido())
        throw EInvalidGraphic(MensajeIconoNoValido);
    // The image that covers the pixels the picture takes on screen.
    const TTamano Deseado = TamanoEnLaCaja(Logico, {Box->Width(), Box->Height()}, Box->Stretch());
    const TEntradaIcono& Elegida = Entradas[std::size_t(MejorImagen(t, Deseado))];

    // The system's icon reader decodes that image, unscaled, from the bytes
    // the directory gives it (which lie inside the file).
    auto* Imagen = reinterpret_cast<BYTE*>(Datos.data() + Elegida.Desde);
    TIconoGdi Nuevo(CreateIconFromResourceEx(Imagen, DWORD(Elegida.Bytes), TRUE, 0x00030000, Elegida.Ancho,
                                             Elegida.Alto, LR_DEFAULTCOLOR));
    if (!Nuevo)
        throw EInvalidGraphic(MensajeIconoNoValido);

    Graphic->Icono = std::move(Nuevo);
    Graphic->Ancho = Elegida.Ancho;
    Graphic->Alto = Elegida.Alto;
    LogicalWidth = Logico.Ancho;
    LogicalHeight = Logico.Alto;
    NombreDeArchivo = FileName;
    Box->PictureChanged();
}
