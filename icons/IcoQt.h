// The icon writer fed with Qt's images, for the generator and the Qt-only tests.
#pragma once

#include "EscritorIco.h"

#include <QByteArray>
#include <QImage>

inline TMapaDeBits MapaDe(const QImage& Imagen)
{
    const QImage img = Imagen.convertToFormat(QImage::Format_ARGB32);
    TMapaDeBits m{img.width(), img.height(), {}};
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            m.Argb.push_back(img.pixel(x, y));
    return m;
}

inline QByteArray ArchivoIco(const std::vector<QImage>& Imagenes)
{
    std::vector<TMapaDeBits> m;
    for (const QImage& i : Imagenes)
        m.push_back(MapaDe(i));
    const std::string b = ArchivoIco(m);
    return QByteArray(b.data(), qsizetype(b.size()));
}
