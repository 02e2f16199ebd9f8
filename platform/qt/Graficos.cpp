#include "Graficos.h"

#include "ArchivoIcono.h"
#include "Controles.h"
#include "Interno.h"
#include "Nativo.h"
#include "QtPuente.h"
#include "SinSalidaDeErrores.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why a path that is not a plain file cannot be read as one.
std::string RazonNoEsArchivo(mode_t Modo)
{
    if (S_ISDIR(Modo))
        return std::strerror(EISDIR);
    if (S_ISFIFO(Modo))
        return "Is a named pipe, not a file";
    if (S_ISCHR(Modo) || S_ISBLK(Modo))
        return "Is a device, not a file";
    if (S_ISSOCK(Modo))
        return "Is a socket, not a file";
    return "Is not a regular file";
}

// The whole file, which must be a regular one of at most TamanoMaximoIcono
// bytes. Nothing here waits: what is not a regular file (a pipe, a device, a
// directory, also through a link) is refused before it is opened, and again
// after, in case it was swapped in between; a larger file is refused unread.
QByteArray LeeArchivo(const QString& Ruta)
{
    const QByteArray Local = QFile::encodeName(Ruta);
    const auto NoSeAbre = [&](const std::string& Razon) {
        return EFOpenError(MensajeNoSeAbre(Ruta.toStdString(), Razon));
    };
    const auto Comprueba = [&](const struct stat& Info) {
        if (!S_ISREG(Info.st_mode))
            throw NoSeAbre(RazonNoEsArchivo(Info.st_mode));
        if (std::uintmax_t(Info.st_size) > TamanoMaximoIcono)
            throw EInvalidGraphic(MensajeIconoNoValido);
    };
    struct stat Info;
    if (::stat(Local.constData(), &Info) != 0)
        throw NoSeAbre(std::strerror(errno));
    Comprueba(Info);

    const int fd = ::open(Local.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw NoSeAbre(std::strerror(errno));
    struct Cierra {
        int fd;
        ~Cierra() { ::close(fd); }
    } Cerrado{fd};
    if (::fstat(fd, &Info) != 0)
        throw NoSeAbre(std::strerror(errno));
    Comprueba(Info);

    // One byte more than the bound tells a file that grew past it.
    QByteArray Datos(qsizetype(std::min<std::uintmax_t>(Info.st_size, TamanoMaximoIcono) + 1), Qt::Uninitialized);
    qsizetype Leidos = 0;
    while (Leidos < Datos.size()) {
        const ssize_t n = ::read(fd, Datos.data() + Leidos, std::size_t(Datos.size() - Leidos));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw NoSeAbre(std::strerror(errno));
        if (n == 0)
            break;
        Leidos += n;
        if (Leidos == Datos.size() && std::size_t(Leidos) <= TamanoMaximoIcono)
            Datos.resize(std::min<qsizetype>(Datos.size() * 2, qsizetype(TamanoMaximoIcono) + 1));
    }
    if (std::size_t(Leidos) > TamanoMaximoIcono)
        throw EInvalidGraphic(MensajeIconoNoValido);
    Datos.resize(Leidos);
    return Datos;
}

// Qt's icon reader warns on standard error about some broken files; a bad
// picture is told in its error box and nowhere else.
class SinAvisos {
public:
    SinAvisos() : Anterior(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
    ~SinAvisos() { qInstallMessageHandler(Anterior); }
    SinAvisos(const SinAvisos&) = delete;
    SinAvisos& operator=(const SinAvisos&) = delete;

private:
    QtMessageHandler Anterior;
};

TTamano Tamano(const QSize& t)
{
    return t.isValid() ? TTamano{t.width(), t.height()} : TTamano{};
}

// The sizes of the first Cuantas images of an icon, in file order (invalid
// where unreadable).
std::vector<TTamano> Tamanos(QImageReader& Lector, int Cuantas)
{
    std::vector<TTamano> t;
    for (int i = 0; i < Cuantas; ++i)
        t.push_back(Lector.jumpToImage(i) || i == 0 ? Tamano(Lector.size()) : TTamano{});
    return t;
}

struct TLeida {
    QImage Imagen;
    TTamano Logico;  // the size on screen, in logical pixels
};

// The image of the icon in Datos that suits the box.
TLeida Decodifica(QByteArray Datos, const TImage& Box)
{
    const int Posibles = int(ImagenesPosibles(reinterpret_cast<const unsigned char*>(Datos.constData()),
                                              std::size_t(Datos.size()))
                                 .size());
    if (Posibles == 0)
        throw EInvalidGraphic(MensajeIconoNoValido);

    const SinAvisos Silencio;
    const SinSalidaDeErrores NiLibpng;
    QBuffer Buffer(&Datos);
    Buffer.open(QIODevice::ReadOnly);
    QImageReader Lector(&Buffer, "ico");

    // The smallest image gives the size on screen; larger ones are sharper
    // renditions of it for high-density screens.
    const std::vector<TTamano> t = Tamanos(Lector, std::min(std::max(Lector.imageCount(), 1), Posibles));
    const TTamano Logico = TamanoLogico(t);
    if (!Logico.Valido())
        throw EInvalidGraphic(MensajeIconoNoValido);
    const double Escala = Box.DevicePixelRatio();
    // The image that covers the pixels the picture takes on screen.
    const TTamano Base = TamanoEnLaCaja(Logico, {Box.Width(), Box.Height()}, Box.Stretch());
    const TTamano Deseado{int(std::ceil(Base.Ancho * Escala)), int(std::ceil(Base.Alto * Escala))};
    const int Indice = MejorImagen(t, Deseado);
    if (t.size() > 1 && !Lector.jumpToImage(Indice))
        throw EInvalidGraphic(MensajeIconoNoValido);

    QImage Nueva;
    if (!Lector.read(&Nueva) || Nueva.isNull())
        throw EInvalidGraphic(MensajeIconoNoValido);

    return {Nueva.convertToFormat(QImage::Format_ARGB32_Premultiplied), Logico};
}

} // namespace

TPicture::TPicture(TImage* B) : Box(B), Graphic(std::make_unique<TGrafico>()) {}
TPicture::~TPicture() = default;

bool TPicture::Empty() const { return Graphic->Imagen.isNull(); }
int TPicture::Width() const { return LogicalWidth; }
int TPicture::Height() const { return LogicalHeight; }

void TPicture::LoadFromFile(const std::string& FileName)
{
    CompruebaExtension(FileName);
    const QString Ruta = QDir::current().absoluteFilePath(Qs(FileName));

    // Whatever else goes wrong (memory, say) is a picture that cannot be
    // shown: the user sees one of the two failures and never an internal text.
    TLeida Nueva;
    try {
        Nueva = Decodifica(LeeArchivo(Ruta), *Box);
    } catch (const Exception&) {
        throw;
    } catch (...) {
        throw EInvalidGraphic(MensajeIconoNoValido);
    }
    Graphic->Imagen = std::move(Nueva.Imagen);
    LogicalWidth = Nueva.Logico.Ancho;
    LogicalHeight = Nueva.Logico.Alto;
    NombreDeArchivo = FileName;
    Box->PictureChanged();
}
