/*
 * Turns colours and fonts into Qt's; the two named system colours follow the application's current
 * palette.
 */
#include "Conversiones.h"

#include <QApplication>
#include <QPalette>

QColor ColorQt(TColor Color)
{
    switch (Color) {
    case clWindowText:
        return QApplication::palette().color(QPalette::WindowText);
    case clMenuText:
        return QApplication::palette("QMenu").color(QPalette::WindowText);
    default:
        // Red is the highest of the three bytes: 0xFF8000 gives 255, 128, 0.
        return QColor((Color >> 16) & 0xFF, (Color >> 8) & 0xFF, Color & 0xFF);
    }
}

QFont FuenteQt(const TFont& Font)
{
    QFont f(Qs(Font.Name));
    f.setPixelSize(Font.Height);
    f.setBold(Font.Bold);
    f.setItalic(Font.Italic);
    f.setStyleHint(QFont::SansSerif);
    return f;
}
