// Compares a screenshot of the Windows program's window with the native
// window's own picture of the same moment of the lesson: pixel for pixel,
// except where text is drawn (the prompt, the entry, the buttons' captions
// and the numbers of the division), since the two builds' text rasterisers
// differ, and the outlines of the byte bands and the group frames, which are
// drawn with each system's own dotted and dash-dot patterns (GDI's dots are
// three pixels long, Qt's one; the hatches inside are the same). The
// bracket and the arrow, drawn over the numbers, are compared.
//
//   pantalla SCREENSHOT.png OX OY REFERENCE.png
//
// OX, OY: where the window's client area lies in the screenshot. Exits 0
// when they match; otherwise says where the first differences are.
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>

namespace {

bool Dentro(int x, int y, int l, int t, int w, int h) { return x >= l && x < l + w && y >= t && y < t + h; }

// On the outline of a shape, or in a rounded corner of Esquina pixels.
bool EnElBorde(int x, int y, int l, int t, int w, int h, int Esquina)
{
    if (!Dentro(x, y, l, t, w, h))
        return false;
    if (x == l || y == t || x == l + w - 1 || y == t + h - 1)
        return true;
    const bool Izquierda = x < l + Esquina, Derecha = x >= l + w - Esquina;
    const bool Arriba = y < t + Esquina, Abajo = y >= t + h - Esquina;
    return (Izquierda || Derecha) && (Arriba || Abajo);
}

// Whether the pixel is compared.
bool Comparado(int x, int y)
{
    for (const int l : {8, 392})  // the byte bands
        if (EnElBorde(x, y, l, 136, 385, 65, 0))
            return false;
    for (const int l : {8, 200, 392, 584})  // the group frames, corners 34 across
        if (EnElBorde(x, y, l, 136, 193, 137, 18))
            return false;
    if (y < 45)
        return false;  // the prompt, the entry field and the buttons
    if (y < 118 && x < 352)  // the numbers of the division and the divisor
        return Dentro(x, y, 272, 72, 2, 20) || Dentro(x, y, 272, 72, 15, 2) || Dentro(x, y, 340, 104, 12, 3);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "uso: pantalla CAPTURA.png OX OY REFERENCIA.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QGuiApplication App(argc, argv);
    const QImage Captura = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const int ox = std::atoi(argv[2]);
    const int oy = std::atoi(argv[3]);
    const QImage Referencia = QImage(QString::fromLocal8Bit(argv[4])).convertToFormat(QImage::Format_RGB32);
    if (Captura.isNull() || Referencia.isNull()) {
        std::fprintf(stderr, "pantalla: cannot read the pictures\n");
        return 2;
    }
    if (Captura.width() < ox + Referencia.width() || Captura.height() < oy + Referencia.height()) {
        std::fprintf(stderr, "pantalla: the screenshot does not hold the window\n");
        return 1;
    }
    int Distintos = 0;
    for (int y = 0; y < Referencia.height(); ++y)
        for (int x = 0; x < Referencia.width(); ++x) {
            if (!Comparado(x, y))
                continue;
            const QRgb a = Captura.pixel(ox + x, oy + y) & 0xFFFFFF;
            const QRgb b = Referencia.pixel(x, y) & 0xFFFFFF;
            if (a != b && ++Distintos <= 10)
                std::printf("%d,%d: %06x on Windows, %06x on Linux\n", x, y, a, b);
        }
    if (Distintos)
        std::printf("%d pixels differ\n", Distintos);
    return Distintos ? 1 : 0;
}
