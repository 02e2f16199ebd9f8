// Draws the program's icon set: the blank, the binary digits plain and
// highlighted, and the sixteen hexadecimal digits, each as a real .ico file
// holding a 1× image (a bitmap) and a 2× one (PNG but for the blank); and
// the application's own icon.
//
//   generador_iconos DIR
#include "IcoQt.h"
#include "Imagenes.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <climits>
#include <cstdio>
#include <vector>

namespace {

constexpr int LadoBit = 48;
constexpr int LadoHex = 57;

struct Estilo {
    QColor Fondo, Borde, Tinta;
    double GruesoBorde;
    double TamLetra;  // fraction of the side
};

const Estilo BitNormal{QColor(0xF4, 0xF4, 0xF4), QColor(0x9A, 0x9A, 0x9A), QColor(0x30, 0x30, 0x30), 2, 0.62};
const Estilo BitResaltado{QColor(0xFF, 0xD2, 0x1F), QColor(0xD3, 0x2F, 0x2F), QColor(0xB7, 0x1C, 0x1C), 4, 0.72};
const Estilo Hexadecimal{QColor(0xE3, 0xF2, 0xFD), QColor(0x15, 0x65, 0xC0), QColor(0x0D, 0x47, 0xA1), 3, 0.66};

QString FamiliaNegrita()
{
    for (const char* f : {"/usr/share/wine/fonts/tahomabd.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(f));
        if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty())
            return QFontDatabase::applicationFontFamilies(id).first();
    }
    return QStringLiteral("Sans Serif");
}

// One rendition of a tile with a character, drawn at `escala` device pixels per logical pixel.
QImage Dibuja(int Lado, int Escala, const Estilo* e, const QString& Letra, const QString& Familia)
{
    QImage img(Lado * Escala, Lado * Escala, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    if (!e)
        return img;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(Escala, Escala);
    const double m = e->GruesoBorde / 2 + 1;
    const QRectF Caja(m, m, Lado - 2 * m, Lado - 2 * m);
    p.setPen(QPen(e->Borde, e->GruesoBorde));
    p.setBrush(e->Fondo);
    p.drawRoundedRect(Caja, Lado * 0.16, Lado * 0.16);

    QFont f(Familia);
    f.setBold(true);
    f.setPixelSize(int(Lado * e->TamLetra));
    QPainterPath Trazo;
    if (Letra.size() > 1)
        f.setPixelSize(int(Lado * e->TamLetra / Letra.size() * 1.2));
    Trazo.addText(0, 0, f, Letra);
    const QRectF b = Trazo.boundingRect();
    Trazo.translate(Lado / 2.0 - b.center().x(), Lado / 2.0 - b.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(e->Tinta);
    p.drawPath(Trazo);
    return img;
}

bool Guarda(const QDir& Dir, const std::string& Nombre, int Lado, const Estilo* e, const QString& Letra,
            const QString& Familia)
{
    QFile f(Dir.filePath(QString::fromStdString(Nombre)));
    if (!f.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "generador_iconos: %s: %s\n", qPrintable(f.fileName()), qPrintable(f.errorString()));
        return false;
    }
    // The 1× image, the one every click reads on ordinary screens, stays a
    // bitmap, which reads in a quarter of the time; the 2× one, four times
    // its size, is stored as PNG (4 to 7 % of the bitmap's bytes).
    // But the blank's stays a bitmap too: a PNG without one opaque pixel is
    // shown opaque by Wine's icon reader, which finds no transparency in it
    // (a bitmap carries its own mask).
    const int DesdeLado = e ? 2 * Lado : INT_MAX;
    f.write(ArchivoIco({Dibuja(Lado, 1, e, Letra, Familia), Dibuja(Lado, 2, e, Letra, Familia)}, DesdeLado));
    return f.error() == QFileDevice::NoError;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: generador_iconos CARPETA\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    int n = 1;
    QGuiApplication App(n, argv);
    const QDir Dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(Dir.path()))
        return 1;
    const QString Familia = FamiliaNegrita();

    bool Bien = Guarda(Dir, ArchivoBlanco, LadoBit, nullptr, QString(), Familia);
    for (const int d : {0, 1}) {
        const QString Letra = QString::number(d);
        Bien = Guarda(Dir, ArchivoBit(d, false), LadoBit, &BitNormal, Letra, Familia) && Bien;
        Bien = Guarda(Dir, ArchivoBit(d, true), LadoBit, &BitResaltado, Letra, Familia) && Bien;
    }
    for (int v = 0; v < 16; ++v) {
        const QString Letra = QFileInfo(QString::fromStdString(ArchivoHex(v))).completeBaseName();
        Bien = Guarda(Dir, ArchivoHex(v), LadoHex, &Hexadecimal, Letra, Familia) && Bien;
    }
    // The application's own icon: a highlighted digit tile reading "01".
    QDir().mkpath(Dir.filePath(QStringLiteral("aplicacion")));
    for (const int Lado : {48, 128, 256}) {
        const QImage img = Dibuja(Lado, 1, &BitResaltado, QString::fromLatin1("01"), Familia);
        Bien = img.save(Dir.filePath(QStringLiteral("aplicacion/%1.png").arg(Lado)), "PNG") && Bien;
    }
    // The same as an icon file, for the Windows program's resources: the
    // 256 × 256 image as PNG, as Windows stores its own (6 KB instead of
    // 264 KB); the small ones, which the title bar, the taskbar and Explorer's
    // lists show, as bitmaps, which every reader of icons reads.
    std::vector<QImage> Tamanos;
    for (const int Lado : {16, 32, 48, 256})
        Tamanos.push_back(Dibuja(Lado, 1, &BitResaltado, QString::fromLatin1("01"), Familia));
    QFile Ico(Dir.filePath(QStringLiteral("aplicacion/conversor.ico")));
    Bien = Ico.open(QIODevice::WriteOnly) && Ico.write(ArchivoIco(Tamanos, 256)) > 0 && Bien;
    return Bien ? 0 : 1;
}
