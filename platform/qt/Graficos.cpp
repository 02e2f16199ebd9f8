// Pictures on Qt: Qt's own icon reader decodes the image the shared load
// chose (platform/CargaDeImagen.cpp).
#include "Graficos.h"

#include "Interno.h"
#include "Nativo.h"
#include "SinSalidaDeErrores.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace {

// Qt's icon reader warns on standard error about some broken files; a bad
// picture is told in its error box and nowhere else.
class SinAvisos {
public:
    SinAvisos() : Anterior(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
    ~SinAvisos() { qInstallMessageHandler(Anterior); }
    SinAvisos(const SinAvisos&) = delete;
    SinAvisos& operator=(const SinAvisos&) = delete;

private:
    QtMessageHandler Anterior;
};

} // namespace

// Qt decodes a picture as it is loaded, in no time: nothing to do ahead.
void AnticipaImagen(const std::string&) {}

bool DecodificaImagen(const std::string& Datos, const TEntradaIcono& e, TGrafico& Destino)
{
    // Qt's reader takes whole icon files: one that holds this image alone,
    // its directory record as the file has it, pointing past the header.
    constexpr char Cabecera[] = {0, 0, 1, 0, 1, 0};
    constexpr std::size_t Desde = sizeof Cabecera + 16;
    QByteArray Una;
    Una.reserve(qsizetype(Desde + e.Bytes));
    Una.append(Cabecera, sizeof Cabecera);
    Una.append(Datos.data() + e.Registro, 12);
    for (int b = 0; b < 4; ++b)
        Una.append(char(Desde >> (8 * b)));
    Una.append(Datos.data() + e.Desde, qsizetype(e.Bytes));

    const SinAvisos Silencio;
    const SinSalidaDeErrores NiLibpng;
    QBuffer Buffer(&Una);
    Buffer.open(QIODevice::ReadOnly);
    QImageReader Lector(&Buffer, "ico");
    QImage Nueva;
    if (!Lector.read(&Nueva) || Nueva.isNull())
        return false;
    Destino.Imagen = Nueva.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return true;
}
