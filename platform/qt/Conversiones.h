// Inside the Qt backend: the platform layer's colours, fonts and texts as Qt's.
#pragma once

#include "Graficos.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <string>

QColor ColorQt(TColor Color);
QFont FuenteQt(const TFont& Font);

inline QString Qs(const std::string& s)
{
    return QString::fromStdString(s);
}
