/*
 * Loads an icon file into the picture of an image box. LoadFromFile reads the whole file into
 * memory, measures its images, picks one for the box and the screen's density, and decodes only
 * that one. The members change after the last check that can throw, so a failed load leaves the
 * former picture, sizes and name standing.
 */
#include "Graficos.h"

#include "Controles.h"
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

qint64 Area(const QSize& t)
{
    // The width is widened first, so the product is computed in 64 bits.
    return qint64(t.width()) * t.height();
}

// The sizes of an icon's images, in file order (invalid where unreadable).
std::vector<QSize> Tamanos(QImageReader& Lector)
{
    std::vector<QSize> t;
    const int Cuantas = std::max(Lector.imageCount(), 1);
    // The first image is measured even when the jump to it fails, and even when the reader counts
    // none.
    for (int i = 0; i < Cuantas; ++i)
        t.push_back(Lector.jumpToImage(i) || i == 0 ? Lector.size() : QSize());
    return t;
}

// Of the images, the smallest one that covers the wanted size, or else the largest.
int MejorImagen(const std::vector<QSize>& t, const QSize& Deseado)
{
    int Mejor = -1;
    bool MejorCubre = false;
    for (int i = 0; i < int(t.size()); ++i) {
        if (!t[i].isValid())
            continue;
        const bool Cubre = t[i].width() >= Deseado.width() && t[i].height() >= Deseado.height();
        // With images of 16, 32 and 48 pixels and 20 wanted, 16 is taken as the first, 32 replaces
        // it because it covers, and 48 loses for being larger. With 64 wanted none covers, so 48
        // wins. Equal areas keep the earlier image.
        const bool Mejora = Mejor < 0 || (Cubre != MejorCubre ? Cubre
                                          : Cubre ? Area(t[i]) < Area(t[Mejor])
                                                  : Area(t[i]) > Area(t[Mejor]));
        if (Mejora) {
            Mejor = i;
            MejorCubre = Cubre;
        }
    }
    return Mejor;
}

} // namespace

TPicture::TPicture(TImage* B) : Box(B), Graphic(std::make_unique<QImage>()) {}
TPicture::~TPicture() = default;

bool TPicture::Empty() const { return Graphic->isNull(); }
const QImage& TPicture::Image() const { return *Graphic; }
int TPicture::Width() const { return LogicalWidth; }
int TPicture::Height() const { return LogicalHeight; }

void TPicture::LoadFromFile(const std::string& FileName)
{
    const QString Nombre = Qs(FileName);
    const QString Ruta = QDir::current().absoluteFilePath(Nombre);
    // Judged before the file is opened, so a wrong extension is reported even when the file does
    // not exist.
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
    // readAll returns what it got even after a failure; only the error state tells a partial read.
    if (Archivo.error() != QFileDevice::NoError)
        throw NoSeAbre();
    Archivo.close();

    QBuffer Buffer(&Datos);
    Buffer.open(QIODevice::ReadOnly);
    QImageReader Lector(&Buffer, "ico");

    // The smallest image gives the size on screen; larger ones are sharper
    // renditions of it for high-density screens.
    const std::vector<QSize> t = Tamanos(Lector);
    QSize Logico;
    for (const QSize& Una : t)
        if (Una.isValid() && (!Logico.isValid() || Area(Una) < Area(Logico)))
            Logico = Una;
    if (!Logico.isValid())
        throw EInvalidGraphic("Icon image is not valid");
    const double Escala = Box->DevicePixelRatio();
    const QSize Base = Box->Stretch() ? QSize(Box->Width(), Box->Height()) : Logico;
    // Rounded up, so that the chosen image is not a fraction short: 33 pixels at 1.25 ask for 42.
    const QSize Deseado(int(std::ceil(Base.width() * Escala)), int(std::ceil(Base.height() * Escala)));
    const int Indice = MejorImagen(t, Deseado);
    // Measuring left the reader on another image, so it must go back. A valid Logico guarantees
    // that Indice is not -1.
    if (t.size() > 1 && !Lector.jumpToImage(Indice))
        throw EInvalidGraphic("Icon image is not valid");

    QImage Nueva;
    if (!Lector.read(&Nueva) || Nueva.isNull())
        throw EInvalidGraphic("Icon image is not valid");

    *Graphic = Nueva.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    LogicalWidth = Logico.width();
    LogicalHeight = Logico.height();
    NombreDeArchivo = FileName;
    // Called last, when the image and its logical size already agree.
    Box->PictureChanged();
}
