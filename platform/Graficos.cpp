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

namespace {

// Of an icon's images, the smallest one that covers the wanted size, or else
// the largest.
int MejorImagen(QImageReader& Lector, const QSize& Deseado, QSize& Elegido)
{
    const int Cuantas = std::max(Lector.imageCount(), 1);
    int Mejor = 0;
    Elegido = QSize();
    for (int i = 0; i < Cuantas; ++i) {
        if (i > 0 && !Lector.jumpToImage(i))
            break;
        const QSize t = Lector.size();
        if (!t.isValid())
            continue;
        const bool Cubre = t.width() >= Deseado.width() && t.height() >= Deseado.height();
        const bool ElegidoCubre = Elegido.isValid() && Elegido.width() >= Deseado.width()
                                  && Elegido.height() >= Deseado.height();
        const qint64 Area = qint64(t.width()) * t.height();
        const qint64 AreaElegida = qint64(Elegido.width()) * Elegido.height();
        bool Mejora;
        if (!Elegido.isValid())
            Mejora = true;
        else if (Cubre != ElegidoCubre)
            Mejora = Cubre;
        else
            Mejora = Cubre ? Area < AreaElegida : Area > AreaElegida;
        if (Mejora) {
            Mejor = i;
            Elegido = t;
        }
    }
    return Mejor;
}

QSize MenorImagen(QImageReader& Lector)
{
    QSize Menor;
    const int Cuantas = std::max(Lector.imageCount(), 1);
    for (int i = 0; i < Cuantas; ++i) {
        if (i > 0 && !Lector.jumpToImage(i))
            break;
        const QSize t = Lector.size();
        if (t.isValid() && (!Menor.isValid() || qint64(t.width()) * t.height() < qint64(Menor.width()) * Menor.height()))
            Menor = t;
    }
    return Menor;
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
    const QString Extension = QFileInfo(Nombre).suffix().toLower();
    if (Extension != QLatin1String("ico"))
        throw EInvalidGraphic("Unknown picture file extension (." + Extension.toStdString() + ")");

    QFile Archivo(Ruta);
    if (!Archivo.open(QIODevice::ReadOnly))
        throw EFOpenError("Cannot open file \"" + Ruta.toStdString() + "\". " + Archivo.errorString().toStdString());
    QByteArray Datos = Archivo.readAll();
    if (Archivo.error() != QFileDevice::NoError)
        throw EFOpenError("Cannot open file \"" + Ruta.toStdString() + "\". " + Archivo.errorString().toStdString());
    Archivo.close();

    QBuffer Buffer(&Datos);
    Buffer.open(QIODevice::ReadOnly);
    QImageReader Lector(&Buffer, "ico");

    // The smallest image gives the size on screen; larger ones are sharper
    // renditions of it for high-density screens.
    const QSize Logico = MenorImagen(Lector);
    if (!Logico.isValid())
        throw EInvalidGraphic("Icon image is not valid");
    const double Escala = Box->DevicePixelRatio();
    const QSize Base = Box->Stretch() ? QSize(Box->Width(), Box->Height()) : Logico;
    const QSize Deseado(int(std::ceil(Base.width() * Escala)), int(std::ceil(Base.height() * Escala)));
    QSize Elegido;
    const int Indice = MejorImagen(Lector, Deseado, Elegido);
    if (Indice > 0)
        Lector.jumpToImage(Indice);
    else if (Lector.currentImageNumber() != 0)
        Lector.jumpToImage(0);

    QImage Nueva;
    if (!Lector.read(&Nueva) || Nueva.isNull())
        throw EInvalidGraphic("Icon image is not valid");

    *Graphic = Nueva.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    LogicalWidth = Logico.width();
    LogicalHeight = Logico.height();
    Box->PictureChanged();
}
