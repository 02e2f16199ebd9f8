// The icon writer fed with Qt's images, for the generator and the Qt-only tests.
#pragma once

#include "EscritorIco.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <climits>

inline TMapaDeBits MapaDe(const QImage& Imagen)
{
    const QImage img = Imagen.convertToFormat(QImage::Format_ARGB32);
    TMapaDeBits m{img.width(), img.height(), {}};
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            m.Argb.push_back(img.pixel(x, y));
    return m;
}

// The image as a PNG file, compressed by Qt's writer.
inline std::string PngDe(const QImage& Imagen)
{
    QByteArray b;
    QBuffer Buffer(&b);
    Buffer.open(QIODevice::WriteOnly);
    Imagen.convertToFormat(QImage::Format_ARGB32).save(&Buffer, "PNG", 0);
    return b.toStdString();
}

// The images as an icon file: those at least DesdeLado pixels wide stored as
// PNG, the others as bitmaps.
inline QByteArray ArchivoIco(const std::vector<QImage>& Imagenes, int DesdeLado = INT_MAX)
{
    std::vector<TImagenIco> m;
    for (const QImage& i : Imagenes)
        m.push_back({MapaDe(i), i.width() >= DesdeLado ? PngDe(i) : std::string()});
    const std::string b = ArchivoIco(m);
    return QByteArray(b.data(), qsizetype(b.size()));
}
