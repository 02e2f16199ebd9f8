// Arbitrary bytes written as an icon file and loaded into an image box: the
// box either shows a picture, or the load fails with "Icon image is not
// valid" and the box keeps the picture it had. The files live in a
// temporary folder named by its full path, so the current directory (and
// with it relative corpus and reproducer paths) stays as it was.
#include "Formas.h"
#include "Graficos.h"
#include "Nativo.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

struct Banco {
    QTemporaryDir Dir;
    const std::string Base = Dir.filePath("Base.ico").toStdString();
    const QString Entrada = Dir.filePath("Entrada.ico");
    TForm Forma;
    TImage* Bits = new TImage(&Forma, "Bits", {0, 0, 48, 48}, true);
    TImage* Hex = new TImage(&Forma, "Hex", {0, 60, 57, 57}, false);

    Banco()
    {
        QImage Imagen(16, 16, QImage::Format_ARGB32);
        Imagen.fill(Qt::red);
        QImageWriter(QString::fromStdString(Base), "ico").write(Imagen);
    }
};

Banco* Prueba;

[[noreturn]] void Falla(const char* Que)
{
    std::fprintf(stderr, "%s\n", Que);
    std::abort();
}

void Carga(TImage* Caja, const QByteArray& Datos)
{
    Caja->Picture->LoadFromFile(Prueba->Base);
    const QImage Antes = Caja->Picture->Grafico().Imagen;
    QFile f(Prueba->Entrada);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(Datos) != Datos.size())
        Falla("cannot write the input file");
    f.close();
    try {
        Caja->Picture->LoadFromFile(Prueba->Entrada.toStdString());
        if (Caja->Picture->Empty() || Caja->Picture->Width() <= 0 || Caja->Picture->Height() <= 0)
            Falla("a load that succeeded shows no picture");
    } catch (const EInvalidGraphic& e) {
        if (e.Message != "Icon image is not valid")
            Falla("unexpected message");
        if (Caja->Picture->Grafico().Imagen != Antes)
            Falla("the previous picture was not kept");
    }
}

void Cierra()
{
    delete Prueba;
    Application->Finalize();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    // Qt's own warnings about broken images would flood the run's output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    Application->Initialize();
    Prueba = new Banco;
    std::atexit(Cierra);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Datos, std::size_t Tam)
{
    const QByteArray Bytes(reinterpret_cast<const char*>(Datos), static_cast<qsizetype>(Tam));
    Carga(Prueba->Bits, Bytes);
    Carga(Prueba->Hex, Bytes);
    return 0;
}
