#include "EscritorIco.h"

static void Escribe16(QByteArray& b, quint16 v) { b.append(char(v & 0xFF)).append(char(v >> 8)); }
static void Escribe32(QByteArray& b, quint32 v)
{
    Escribe16(b, quint16(v & 0xFFFF));
    Escribe16(b, quint16(v >> 16));
}

// A 32-bit uncompressed icon image: header, BGRA rows bottom-up, then the
// 1-bit transparency mask.
static QByteArray ImagenIco(const QImage& img)
{
    const int w = img.width();
    const int h = img.height();
    const int BytesMascara = ((w + 31) / 32) * 4;
    QByteArray b;
    Escribe32(b, 40);
    Escribe32(b, quint32(w));
    Escribe32(b, quint32(2 * h));
    Escribe16(b, 1);
    Escribe16(b, 32);
    Escribe32(b, 0);
    Escribe32(b, quint32(w * h * 4 + BytesMascara * h));
    for (int i = 0; i < 4; ++i)
        Escribe32(b, 0);
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = img.pixel(x, y);
            b.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append(char(qAlpha(c)));
        }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray Fila(BytesMascara, '\0');
        for (int x = 0; x < w; ++x)
            if (qAlpha(img.pixel(x, y)) == 0)
                Fila[x / 8] = char(Fila[x / 8] | (0x80 >> (x % 8)));
        b.append(Fila);
    }
    return b;
}

QByteArray ArchivoIco(const std::vector<QImage>& Imagenes)
{
    QByteArray Cabecera;
    Escribe16(Cabecera, 0);
    Escribe16(Cabecera, 1);
    Escribe16(Cabecera, quint16(Imagenes.size()));
    QByteArray Cuerpo;
    quint32 Desplazamiento = quint32(6 + 16 * Imagenes.size());
    for (const QImage& img : Imagenes) {
        const QByteArray Datos = ImagenIco(img);
        Cabecera.append(char(img.width() >= 256 ? 0 : img.width()));
        Cabecera.append(char(img.height() >= 256 ? 0 : img.height()));
        Cabecera.append('\0').append('\0');
        Escribe16(Cabecera, 1);
        Escribe16(Cabecera, 32);
        Escribe32(Cabecera, quint32(Datos.size()));
        Escribe32(Cabecera, Desplazamiento);
        Desplazamiento += quint32(Datos.size());
        Cuerpo.append(Datos);
    }
    return Cabecera + Cuerpo;
}
