// Compares a screenshot of the Windows program's window with the native
// window's own picture of the same moment of the lesson: pixel for pixel,
// except where text is drawn (the prompt, the entry, the buttons' captions
// and the numbers of the division), since the two builds' text rasterisers
// differ, and the outlines of the byte bands and the group frames, which are
// drawn with each system's own dotted and dash-dot patterns (GDI's dots are
// three pixels long, Qt's one; the hatches inside are the same): their
// pixels alone, one device pixel wide at any density, and in a frame's
// rounded corner only the curve itself, so that a thicker line or a corner
// of another size shows. The
// bracket and the arrow, drawn over the numbers, are compared.
//
// The labels' text is held to its weight instead: the ink of each line (the
// sum of each pixel's darkness, 1 for black) must match within 10 %. The
// Windows program draws them in DejaVu Sans Bold here (tests/apoyo/windows/
// leccion.sh says why), so glyph by glyph the two builds' ink differs: in
// the lessons of 13 and 65535 the Linux labels carry 92 % to 109 % of the
// Windows ink, line by line. Drawn at the bold Tahoma's own weight, as
// before, they carried about two thirds of it (the prompt 66 %).
//
//   pantalla SCREENSHOT.png OX OY REFERENCE.png [SCALE [PICTURES.png [LEVELS [INK]]]]
//
// OX, OY: where the window's client area lies in the screenshot. SCALE: how
// many device pixels a design pixel takes in both (2 on a screen of 192
// dots per inch; 1 when left out); the places named here are the design's.
// Exits 0 when they match; otherwise says where the first differences are.
//
// PICTURES: the native window's image boxes alone at that moment, on a
// transparent ground (capturas --dibujos). Where a picture's pixel is partly
// transparent (alpha a of 255), what lies beneath shows through it: Qt adds
// beneath × (255 − a) / 255, rounded, to the picture's own share, and the
// page's canvas (Chromium's Skia) beneath × (256 − a) / 256, rounded down.
// Over white both come to 255 − a; over a hatch a channel may come out one
// level of 255 away (in the hexadecimal moment of the lesson of 13, 175
// pixels at the pictures' rounded corners, each one level off, none
// further). There, and only there, a difference of one level in a channel
// is taken as the same colour; a pixel a picture covers wholly, or not at
// all, must still match exactly.
//
// LEVELS (1 when left out): how many levels a partly transparent pixel of a
// picture may be off; INK (10 when left out): the tolerance of the labels'
// ink, in percent. The page's lessons give each engine its own
// (tests/apoyo/web/leccion.py says why).
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

bool Dentro(int x, int y, int l, int t, int w, int h) { return x >= l && x < l + w && y >= t && y < t + h; }

// On the straight outline of a shape (design place and size), in device
// pixels at s per design pixel: the line of one device pixel through the
// design's first and last pixels, where the screen puts them.
bool EnElBorde(int x, int y, int l, int t, int w, int h, int s)
{
    const int Izquierda = l * s, Derecha = (l + w - 1) * s, Arriba = t * s, Abajo = (t + h - 1) * s;
    return x >= Izquierda && x <= Derecha && y >= Arriba && y <= Abajo &&
           (x == Izquierda || y == Arriba || x == Derecha || y == Abajo);
}

// In a corner of a rounded shape (design place and size), on its quarter
// circle Diametro design pixels across: the device pixels (at s per design
// pixel) within a pixel and a half of the curve through the pixels'
// centres, where each system's pattern runs its own way. The rest of the
// corner, the hatch inside the curve and the ground outside it, is compared.
bool EnLaCurva(int x, int y, int l, int t, int w, int h, int Diametro, int s)
{
    const double r = Diametro * s / 2.0;
    const int Izquierda = l * s, Derecha = (l + w - 1) * s, Arriba = t * s, Abajo = (t + h - 1) * s;
    const double cx = x < Izquierda + r ? Izquierda + r : x > Derecha - r ? Derecha - r : -1;
    const double cy = y < Arriba + r ? Arriba + r : y > Abajo - r ? Abajo - r : -1;
    if (cx < 0 || cy < 0 || x < Izquierda || y < Arriba || x > Derecha || y > Abajo)
        return false;
    return std::fabs(std::hypot(x - cx, y - cy) - r) <= 1.5;
}

// Whether the device pixel is compared, at s device pixels per design pixel.
bool Comparado(int xs, int ys, int s)
{
    const int x = xs / s, y = ys / s;
    for (const int l : {8, 392})  // the byte bands
        if (EnElBorde(xs, ys, l, 136, 385, 65, s))
            return false;
    for (const int l : {8, 200, 392, 584})  // the group frames, corners 34 across
        if (EnElBorde(xs, ys, l, 136, 193, 137, s) || EnLaCurva(xs, ys, l, 136, 193, 137, 34, s))
            return false;
    if (y < 45)
        return false;  // the prompt, the entry field and the buttons
    if (y < 118 && x < 352)  // the numbers of the division and the divisor
        return Dentro(x, y, 272, 72, 2, 20) || Dentro(x, y, 272, 72, 15, 2) || Dentro(x, y, 340, 104, 12, 3);
    return true;
}

// The lines of the labels' text, each measured in a box that holds it: the
// prompt (up to the entry field, which covers what the Windows text runs
// on), and the quotient, the dividend with the divisor, and the remainder,
// wherever the division box stands.
const struct {
    const char* Nombre;
    int l, t, w, h;
} Renglones[] = {
    {"the prompt", 8, 16, 176, 19},
    {"the quotient", 230, 48, 122, 19},
    {"the dividend and the divisor", 230, 72, 122, 19},
    {"the remainder", 230, 96, 122, 19},
};
double Tolerancia = 0.10;
int Niveles = 1;

// What the shapes drawn over the numbers take, which is no text: the
// bracket's bar (rows 72 and 73) and side (columns 272 and 273), and the
// arrow, the only blue there.
bool EsFigura(int x, int y, QRgb a, QRgb b)
{
    return y == 72 || y == 73 || ((x == 272 || x == 273) && y >= 72 && y < 92) || a == 0x0000FF || b == 0x0000FF;
}

double Oscuridad(QRgb c) { return 1 - (qRed(c) + qGreen(c) + qBlue(c)) / 765.0; }

// Whether each line of text carries the same ink in both, within the
// tolerance; says which do not.
bool MismoPeso(const QImage& Captura, int ox, int oy, const QImage& Referencia, int s)
{
    bool Igual = true;
    for (const auto& r : Renglones) {
        double Windows = 0, Linux = 0;
        for (int y = r.t * s; y < (r.t + r.h) * s; ++y)
            for (int x = r.l * s; x < (r.l + r.w) * s; ++x) {
                const QRgb a = Captura.pixel(ox + x, oy + y) & 0xFFFFFF;
                const QRgb b = Referencia.pixel(x, y) & 0xFFFFFF;
                if (!EsFigura(x / s, y / s, a, b)) {
                    Windows += Oscuridad(a);
                    Linux += Oscuridad(b);
                }
            }
        if (Windows < 1 && Linux < 1)
            continue;  // no text on either
        if (std::fabs(Linux - Windows) > Tolerancia * Windows) {
            std::printf("%s: ink %.1f on Windows, %.1f on Linux (%.0f %%)\n", r.Nombre, Windows, Linux,
                        100 * Linux / std::max(Windows, 1.0));
            Igual = false;
        }
    }
    return Igual;
}

// A partly transparent pixel of a picture, mixed with what lies beneath
// Niveles levels away in some channel at the most.
bool MezclaRedondeada(QRgb Dibujo, QRgb a, QRgb b)
{
    const int Alfa = qAlpha(Dibujo);
    return Alfa > 0 && Alfa < 255 && std::abs(qRed(a) - qRed(b)) <= Niveles &&
           std::abs(qGreen(a) - qGreen(b)) <= Niveles && std::abs(qBlue(a) - qBlue(b)) <= Niveles;
}

} // namespace

int main(int argc, char* argv[])
{
    const int s = argc >= 6 ? std::atoi(argv[5]) : 1;
    if (argc >= 8)
        Niveles = std::atoi(argv[7]);
    if (argc >= 9)
        Tolerancia = std::atoi(argv[8]) / 100.0;
    if (argc < 5 || argc > 9 || s < 1 || Niveles < 0 || Tolerancia < 0) {
        std::fprintf(stderr, "uso: pantalla CAPTURA.png OX OY REFERENCIA.png [ESCALA [DIBUJOS.png [NIVELES [TINTA]]]]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QGuiApplication App(argc, argv);
    const QImage Captura = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const int ox = std::atoi(argv[2]);
    const int oy = std::atoi(argv[3]);
    const QImage Referencia = QImage(QString::fromLocal8Bit(argv[4])).convertToFormat(QImage::Format_RGB32);
    const QImage Dibujos = argc >= 7 ? QImage(QString::fromLocal8Bit(argv[6])).convertToFormat(QImage::Format_ARGB32)
                                     : QImage();
    if (Captura.isNull() || Referencia.isNull() || (argc >= 7 && Dibujos.size() != Referencia.size())) {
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
            if (!Comparado(x, y, s))
                continue;
            const QRgb a = Captura.pixel(ox + x, oy + y) & 0xFFFFFF;
            const QRgb b = Referencia.pixel(x, y) & 0xFFFFFF;
            if (a == b || (!Dibujos.isNull() && MezclaRedondeada(Dibujos.pixel(x, y), a, b)))
                continue;
            if (++Distintos <= 10)
                std::printf("%d,%d: %06x on Windows, %06x on Linux\n", x, y, a, b);
        }
    if (Distintos)
        std::printf("%d pixels differ\n", Distintos);
    // At a larger scale the text is left aside altogether: the two systems
    // hint their fonts at 32 pixels each its own way (the remainder's "1"
    // came to 90 % of the Windows ink at 192 dots per inch).
    const bool Peso = s > 1 || MismoPeso(Captura, ox, oy, Referencia, s);
    return Distintos || !Peso ? 1 : 0;
}
