#include "Graficos.h"

#include "Controles.h"
#include "Interno.h"
#include "Nativo.h"
#include "QtPuente.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cmath>
#include <vector>

namespace {

TTamano Tamano(const QSize& t)
{
    return t.isValid() ? TTamano{t.width(), t.height()} : TTamano{};
}

// The sizes of an icon's images, in file order (invalid where unreadable).
std::vector<TTamano> Tamanos(QImageReader& Lector)
{
    std::vector<TTamano> t;
    const int Cuantas = std::max(Lector.imageCount(), 1);
    for (int i = 0; i < Cuantas; ++i)
        t.push_back(Lector.jumpToImage(i) || i == 0 ? Tamano(Lector.size()) : TTamano{});
    return t;
}

} // namespace

TPicture::TPicture(TImage* B) : Box(B), Graphic(std::make_unique<TGrafico>()) {}
TPicture::~TPicture() = default;

bool TPicture::Empty() const { return Graphic->Imagen.isNull(); }
int TPicture::Width() const { return LogicalWidth; }
int TPicture::Height() const { return LogicalHeight; }

void TPicture::LoadFromFile(const std::string& FileName)
{
    const QString Nombre = Qs(FileName);
    const QString Ruta = QDir::current().absoluteFilePath(Nombre);
    const QString Extension = QFileInfo(Nombre).suffix().toLower();
    if (Extension != QLatin1String("ico"))
        throw EInvalidGraphic("Unknown picture file extension (." + Extension.toStdString() + ")");

    QFile Archivo(Ruta);
    const auto NoSeAbre = [&] {
        return EFOpenError("Cannot open file \"" + Ruta.toStdString() + "\". " + Archivo.errorString().toStdString());
    };
    if (!Archivo.open(QIODevice::ReadOnly))
        throw NoSeAbre();
    QByteArray Datos = Archivo.readAll();
    if (Archivo.error() != QFileDevice::NoError)
        throw NoSeAbre();
    Archivo.close();

    QBuffer Buffer(&Datos);
    Buffer.open(QIODevice::ReadOnly);
    QImageReader Lector(&Buffer, "ico");

    // The smallest image gives the size on screen; larger ones are sharper
    // renditions of it for high-density screens.
    const std::vector<TTamano> t = Tamanos(Lector);
    const TTamano Logico = TamanoLogico(t);
    if (!Logico.Valido())
        throw EInvalidGraphic("Icon image is not valid");
    const double Escala = Box->DevicePixelRatio();
    // The image that covers the pixels the picture takes on screen.
    const TTamano Base = TamanoEnLaCaja(Logico, {Box->Width(), Box->Height()}, Box->Stretch());
    const TTamano Deseado{int(std::ceil(Base.Ancho * Escala)), int(std::ceil(Base.Alto * Escala))};
    const int Indice = MejorImagen(t, Deseado);
    if (t.size() > 1 && !Lector.jumpToImage(Indice))
        throw EInvalidGraphic("Icon image is not valid");

    QImage Nueva;
    if (!Lector.read(&Nueva) || Nueva.isNull())
        throw EInvalidGraphic("Icon image is not valid");

    Graphic->Imagen = Nueva.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    LogicalWidth = Logico.Ancho;
    LogicalHeight = Logico.Alto;
    Box->PictureChanged();
}
