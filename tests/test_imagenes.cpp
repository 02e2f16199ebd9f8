// Loading a picture into an image box: from the current directory, afresh
// every time, scaled or not, and what happens when the file is missing or
// not an icon.
#include "Apoyo.h"
#include "ArchivoIcono.h"
#include "Imagenes.h"
#include "Unidad1.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class Imagenes : public ::testing::Test {
protected:
    CarpetaDeIconos Iconos;
    RegistroDeCuadros Cuadros;
    std::unique_ptr<TForm1> v = CreaVentana();

    std::string Mensaje(const std::string& Archivo, TImage* Caja)
    {
        try {
            CargaImagen(Caja, Archivo);
        } catch (const Exception& e) {
            return e.Message;
        }
        return "";
    }
};

TEST_F(Imagenes, EveryNamedFileLoadsIntoABox)
{
    // The program names exactly the files the fixture folder holds.
    std::vector<std::string> DelPrograma = TodosLosArchivos();
    std::vector<std::string> Todos = NombresDeIconos();
    std::sort(DelPrograma.begin(), DelPrograma.end());
    std::sort(Todos.begin(), Todos.end());
    ASSERT_EQ(DelPrograma, Todos);
    for (const std::string& n : Todos) {
        CargaImagen(v->Image3, n);
        CargaImagen(v->Image17, n);
        const QImage img = Captura(*v);
        EXPECT_EQ(ArchivoMostrado(img, v->Image3), n);
        EXPECT_EQ(ArchivoMostrado(img, v->Image17), n);
    }
    EXPECT_EQ(ArchivoHex(10), "A.ico");
    EXPECT_EQ(ArchivoHex(15), "F.ico");
    EXPECT_EQ(ArchivoBit(1, true), "Num1_On.ico");
    EXPECT_EQ(ArchivoBit(0, false), "Num0.ico");
}

TEST_F(Imagenes, MissingFileKeepsThePreviousPicture)
{
    CargaImagen(v->Image5, "Num1.ico");
    Iconos.Quita("Num0.ico");
    EXPECT_EQ(Mensaje("Num0.ico", v->Image5),
              "Cannot open file \"" + Iconos.Ruta("Num0.ico").toStdString() + "\". No such file or directory");
    EXPECT_EQ(ArchivoMostrado(Captura(*v), v->Image5), "Num1.ico");
}

TEST_F(Imagenes, FileThatIsNotAnIconIsRefused)
{
    CargaImagen(v->Image5, "Num1.ico");
    for (const QByteArray& Datos : {QByteArray(), QByteArray("not an icon at all"), QByteArray(4096, '\xff')}) {
        Iconos.Escribe("Num0.ico", Datos);
        EXPECT_EQ(Mensaje("Num0.ico", v->Image5), "Icon image is not valid");
        EXPECT_EQ(ArchivoMostrado(Captura(*v), v->Image5), "Num1.ico");
    }
    // A PNG named .ico is still read by the icon reader, which refuses it.
    const QImage png = Solida(48, Qt::red);
    QByteArray Datos;
    QBuffer b(&Datos);
    b.open(QIODevice::WriteOnly);
    png.save(&b, "PNG");
    Iconos.Escribe("Num0.ico", Datos);
    EXPECT_EQ(Mensaje("Num0.ico", v->Image5), "Icon image is not valid");
}

TEST_F(Imagenes, WhatIsNotAPlainFileFailsAtOnceAndTheBoxKeepsItsPicture)
{
    // A pipe would block the load for good, a device would be read without end.
    const struct {
        const char* Que;
        std::function<bool(const QString&)> Crea;
        const char* Razon;
    } Casos[] = {
        {"folder", [](const QString& r) { return QDir().mkdir(r); }, "Is a directory"},
        {"pipe", [](const QString& r) { return ::mkfifo(QFile::encodeName(r).constData(), 0600) == 0; },
         "Is a named pipe, not a file"},
        {"link to /dev/zero", [](const QString& r) { return QFile::link("/dev/zero", r); }, "Is a device, not a file"},
    };
    CargaImagen(v->Image5, "Num1.ico");
    for (const auto& c : Casos) {
        SCOPED_TRACE(c.Que);
        Iconos.Quita("Num0.ico");
        ASSERT_TRUE(c.Crea(Iconos.Ruta("Num0.ico")));
        EXPECT_EQ(Mensaje("Num0.ico", v->Image5),
                  "Cannot open file \"" + Iconos.Ruta("Num0.ico").toStdString() + "\". " + c.Razon);
        EXPECT_EQ(ArchivoMostrado(Captura(*v), v->Image5), "Num1.ico");
        QDir().rmdir(Iconos.Ruta("Num0.ico"));
    }
}

TEST_F(Imagenes, AFileLargerThanAnyIconIsRefusedUnread)
{
    CargaImagen(v->Image5, "Num1.ico");
    const auto Alarga = [&](qint64 Tam) {
        Iconos.Restaura("Num0.ico");
        // Sparse: the file takes no room and reading it would be quick, but it is not read.
        ASSERT_EQ(::truncate(QFile::encodeName(Iconos.Ruta("Num0.ico")).constData(), Tam), 0);
    };
    Alarga(qint64(TamanoMaximoIcono) + 1);
    EXPECT_EQ(Mensaje("Num0.ico", v->Image5), "Icon image is not valid");
    EXPECT_EQ(ArchivoMostrado(Captura(*v), v->Image5), "Num1.ico");
    // At the bound the icon is read and shown.
    Alarga(qint64(TamanoMaximoIcono));
    EXPECT_EQ(Mensaje("Num0.ico", v->Image5), "");
    EXPECT_EQ(ArchivoMostrado(Captura(*v), v->Image5), "Num0.ico");
}

TEST_F(Imagenes, ADirectoryClaimingMoreImagesThanTheFileHoldsIsReadUpToTheFirstImpossibleOne)
{
    QByteArray Vacia("\0\0\1\0\xff\xff", 6);  // 65,535 images and not one of them there
    QByteArray Una = IcoSolido(48, ColorDeArchivo("Num0.ico"));
    Una[4] = '\xff';
    Una[5] = '\xff';
    CargaImagen(v->Image5, "Num1.ico");
    testing::internal::CaptureStderr();
    Iconos.Escribe("Num0.ico", Vacia);
    const std::string DeVacia = Mensaje("Num0.ico", v->Image5);
    const std::string Mostrado = ArchivoMostrado(Captura(*v), v->Image5);
    Iconos.Escribe("Num0.ico", Una);
    const std::string DeUna = Mensaje("Num0.ico", v->Image5);
    const std::string Avisos = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Avisos.empty()) << Avisos.substr(0, 200);  // not a warning per claimed image
    EXPECT_EQ(DeVacia, "Icon image is not valid");
    EXPECT_EQ(Mostrado, "Num1.ico");
    EXPECT_EQ(DeUna, "");
    EXPECT_EQ(ArchivoMostrado(Captura(*v), v->Image5), "Num0.ico");
}

TEST_F(Imagenes, EachLoadReadsTheFileAgainFromTheCurrentDirectory)
{
    CargaImagen(v->Image0, "Num1.ico");
    Iconos.Escribe("Num1.ico", IcoSolido(48, QColor(12, 34, 56)));
    CargaImagen(v->Image0, "Num1.ico");
    EXPECT_EQ(Captura(*v).pixelColor(v->Image0->Left() + 24, 168), QColor(12, 34, 56));

    // The name is taken relative to the directory current at the call.
    QTemporaryDir Otra;
    QFile f(Otra.filePath("Num1.ico"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(IcoSolido(48, QColor(200, 100, 0)));
    f.close();
    const QString Antes = QDir::currentPath();
    QDir::setCurrent(Otra.path());
    CargaImagen(v->Image0, "Num1.ico");
    QDir::setCurrent(Antes);
    EXPECT_EQ(Captura(*v).pixelColor(v->Image0->Left() + 24, 168), QColor(200, 100, 0));
}

TEST_F(Imagenes, BitBoxesScaleToFitAndHexBoxesDoNot)
{
    // A 24 × 24 picture fills a 48 × 48 bit box but stays 24 × 24 in a hexadecimal box.
    Iconos.Escribe("Num1.ico", IcoSolido(24, QColor(0, 128, 0)));
    CargaImagen(v->Image2, "Num1.ico");
    CargaImagen(v->Image16, "Num1.ico");
    const QImage img = Captura(*v);
    const int x2 = v->Image2->Left();
    EXPECT_EQ(img.pixelColor(x2 + 1, 145), QColor(0, 128, 0));
    EXPECT_EQ(img.pixelColor(x2 + 46, 190), QColor(0, 128, 0));
    EXPECT_EQ(img.pixelColor(657, 209), QColor(0, 128, 0));
    EXPECT_EQ(img.pixelColor(679, 231), QColor(0, 128, 0));
    EXPECT_NE(img.pixelColor(684, 236), QColor(0, 128, 0));

    // A wide picture keeps its proportions, from the top-left corner.
    QImage Ancha(96, 48, QImage::Format_ARGB32);
    Ancha.fill(QColor(0, 0, 128));
    QByteArray Datos;
    QBuffer b(&Datos);
    b.open(QIODevice::WriteOnly);
    QImageWriter(&b, "ico").write(Ancha);
    Iconos.Escribe("Num0.ico", Datos);
    CargaImagen(v->Image2, "Num0.ico");
    const QImage img2 = Captura(*v);
    EXPECT_EQ(img2.pixelColor(x2 + 40, 150), QColor(0, 0, 128));
    EXPECT_NE(img2.pixelColor(x2 + 40, 180), QColor(0, 0, 128));

    // The 49-pixel-wide leftmost box shows a 48 × 48 picture from its left edge.
    CargaImagen(v->Image15, "Blanco.ico");
    const QImage img3 = Captura(*v);
    EXPECT_EQ(img3.pixelColor(8, 144), ColorDeArchivo("Blanco.ico"));
    EXPECT_EQ(img3.pixelColor(55, 191), ColorDeArchivo("Blanco.ico"));
}

TEST_F(Imagenes, AnUnknownExtensionIsRefused)
{
    EXPECT_EQ(Mensaje("Num1.bmp", v->Image0), "Unknown picture file extension (.bmp)");
}

} // namespace

#include "EscritorIco.h"

namespace {

TEST_F(Imagenes, AnIconWithSeveralImagesShowsTheOneThatFitsItsBox)
{
    const QColor Rojo(200, 0, 0), Verde(0, 160, 0), Azul(0, 0, 160);
    // Listed out of size order on purpose.
    Iconos.Escribe("Num1.ico", ArchivoIco({Solida(96, Azul), Solida(16, Rojo), Solida(48, Verde)}));

    // A bit box scales: the image of its own size is drawn.
    CargaImagen(v->Image4, "Num1.ico");
    // A hexadecimal box does not: the smallest image gives the size on
    // screen, the larger ones are sharper renditions for dense screens.
    CargaImagen(v->Image18, "Num1.ico");
    const QImage img = Captura(*v);
    const int x = v->Image4->Left();
    EXPECT_EQ(img.pixelColor(x, 144), Verde);
    EXPECT_EQ(img.pixelColor(x + 47, 191), Verde);
    EXPECT_EQ(img.pixelColor(272, 208), Rojo);
    EXPECT_EQ(img.pixelColor(287, 223), Rojo);
    EXPECT_NE(img.pixelColor(289, 225), Rojo);
    EXPECT_EQ(v->Image18->Picture->Width(), 16);
}

} // namespace
