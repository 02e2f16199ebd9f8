// Writes .ico files holding several images, each stored as an uncompressed
// 32-bit image with its transparency mask (Qt's own writer stores only one).
#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

QByteArray ArchivoIco(const std::vector<QImage>& Imagenes);
