// Loading a picture into an image box: from the current directory, afresh
// every time, scaled or not, and what happens when the file is missing or
// not an icon.
#include "Apoyo.h"
#include "ArchivoIcono.h"
#include "EscritorIco.h"
#include "Formas.h"
#include "Imagenes.h"
#include "Unidad1.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

// A PNG file of one opaque pixel: the signature, then IHDR from byte 8, IDAT
// from byte 33 (its data from 41, its CRC at 53) and IEND.
std::string PngDeUnPixel()
{
    static const unsigned char Bytes[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52,
        0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53,
        0xDE, 0x00, 0x00, 0x00, 0x0C, 0x49, 0x44, 0x41, 0x54, 0x08, 0xD7, 0x63, 0xF8, 0xCF, 0xC0, 0x00,
        0x00, 0x03, 0x01, 0x01, 0x00, 0x18, 0xDD, 0x8D, 0xB0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E,
        0x44, 0xAE, 0x42, 0x60, 0x82};
    return std::string(reinterpret_cast<const char*>(Bytes), sizeof Bytes);
}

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
        const TCaptura img = Captura(*v);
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
    EXPECT_EQ(Mensaje("Num0.ico", v->Image5), MensajeDeInexistente(Iconos.Ruta("Num0.ico")));
    EXPECT_EQ(ArchivoMostrado(Captura(*v), v->Image5), "Num1.ico");
}

TEST_F(Imagenes, FileThatIsNotAnIconIsRefused)
{
    CargaImagen(v->Image5, "Num1.ico");
    for (const std::string& Datos : {std::string(), std::string("not an icon at all"), std::string(4096, '\xff')}) {
        Iconos.Escribe("Num0.ico", Datos);
        EXPECT_EQ(Mensaje("Num0.ico", v->Image5), "Icon image is not valid");
        EXPECT_EQ(ArchivoMostrado(Captura(*v), v->Image5), "Num1.ico");
    }
    // A PNG named .ico is still read by the icon reader, which refuses it.
    Iconos.Escribe("Num0.ico", PngDeUnPixel());
    EXPECT_EQ(Mensaje("Num0.ico", v->Image5), "Icon image is not valid");
}

TEST_F(Imagenes, WhatIsNotAPlainFileFailsAtOnceAndTheBoxKeepsItsPicture)
{
    // A pipe would block the load for good, a device would be read without end.
    CargaImagen(v->Image5, "Num1.ico");
    for (const TNoEsArchivo& c : LoQueNoEsArchivo()) {
        SCOPED_TRACE(c.Que);
        Iconos.Quita("Num0.ico");
        c.Crea(Iconos.Ruta("Num0.ico"));
        EXPECT_EQ(Mensaje("Num0.ico", v->Image5), "Cannot open file \"" + Iconos.Ruta("Num0.ico") + "\". " + c.Razon);
        EXPECT_EQ(ArchivoMostrado(Captura(*v), v->Image5), "Num1.ico");
        Iconos.Quita("Num0.ico");
    }
}

TEST_F(Imagenes, AFileLargerThanAnyIconIsRefusedUnread)
{
    CargaImagen(v->Image5, "Num1.ico");
    const auto Alarga = [&](std::uintmax_t Tam) {
        Iconos.Restaura("Num0.ico");
        // Sparse where the system can: reading it would be quick, but it is not read.
        std::filesystem::resize_file(std::filesystem::u8path(Iconos.Ruta("Num0.ico")), Tam);
    };
    // The bound the README promises, written out: not the program's constant.
    const std::uintmax_t DieciseisMiB = 16 * 1024 * 1024;
    Alarga(DieciseisMiB + 1);
    EXPECT_EQ(Mensaje("Num0.ico", v->Image5), "Icon image is not valid");
    EXPECT_EQ(ArchivoMostrado(Captura(*v), v->Image5), "Num1.ico");
    // At the bound the icon is read and shown.
    Alarga(DieciseisMiB);
    EXPECT_EQ(Mensaje("Num0.ico", v->Image5), "");
    EXPECT_EQ(ArchivoMostrado(Captura(*v), v->Image5), "Num0.ico");
}

TEST_F(Imagenes, ADirectoryClaimingMoreImagesThanTheFileHoldsIsReadUpToTheFirstImpossibleOne)
{
    const std::string Vacia("\0\0\1\0\xff\xff", 6);  // 65,535 images and not one of them there
    std::string Una = IcoSolido(48, ColorDeArchivo("Num0.ico"));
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

// An icon file whose one image, of Lado × Lado pixels, is the PNG given.
std::string IcoDePng(const std::string& Png, int Lado)
{
    std::string Ico("\0\0\1\0\1\0", 6);
    const auto Pon = [&](std::uint32_t Valor, int Bytes) {
        for (int i = 0; i < Bytes; ++i)
            Ico += char((Valor >> (8 * i)) & 0xFF);
    };
    Pon(std::uint32_t(Lado), 1);
    Pon(std::uint32_t(Lado), 1);
    Pon(0, 2);   // no palette
    Pon(1, 2);   // planes
    Pon(32, 2);  // bits per pixel
    Pon(std::uint32_t(Png.size()), 4);
    Pon(22, 4);  // where the image starts: after this one entry
    return Ico + Png;
}

// The CRC-32 that closes a PNG chunk, over its type and data.
std::uint32_t CrcPng(const std::string& Bytes)
{
    std::uint32_t c = 0xFFFFFFFF;
    for (unsigned char b : Bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
}

TEST_F(Imagenes, ABrokenPngImageInAnIconFailsWithoutAWordOnStandardError)
{
    const std::string Png = PngDeUnPixel();
    std::string CrcMala = Png;
    CrcMala[29] ^= 0x01;  // IHDR's CRC
    std::string DatosMalos = Png;
    DatosMalos[43] ^= char(0xFF);  // compressed data that cannot be inflated, under a right CRC
    const std::uint32_t Crc = CrcPng(DatosMalos.substr(37, 4 + 12));
    for (int i = 0; i < 4; ++i)
        DatosMalos[std::size_t(53 + i)] = char((Crc >> (24 - 8 * i)) & 0xFF);

    CargaImagen(v->Image5, "Num1.ico");
    Iconos.Escribe("Num0.ico", IcoDePng(Png, 1));
    EXPECT_EQ(Mensaje("Num0.ico", v->Image5), "");  // the image itself is sound

    // Data that cannot be inflated fails on every system. A header whose CRC
    // is wrong but whose fields are sound is refused by Qt's reader and shown
    // by the Windows one: either way the box is left as a load leaves it.
    const struct {
        const char* Que;
        std::string Png;
        bool Falla;
    } Casos[] = {{"a header with a bad CRC", CrcMala, false}, {"image data that does not inflate", DatosMalos, true}};
    for (const auto& c : Casos) {
        SCOPED_TRACE(c.Que);
        CargaImagen(v->Image5, "Num1.ico");
        Iconos.Escribe("Num0.ico", IcoDePng(c.Png, 1));
        testing::internal::CaptureStderr();
        const std::string Dicho = Mensaje("Num0.ico", v->Image5);
        const std::string Escrito = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Escrito, "");
        if (c.Falla || !Dicho.empty()) {
            EXPECT_EQ(Dicho, "Icon image is not valid");
            EXPECT_EQ(ArchivoMostrado(Captura(*v), v->Image5), "Num1.ico");
        }
    }
}

TEST_F(Imagenes, EachLoadReadsTheFileAgainFromTheCurrentDirectory)
{
    CargaImagen(v->Image0, "Num1.ico");
    Iconos.Escribe("Num1.ico", IcoSolido(48, 0x0C2238));
    CargaImagen(v->Image0, "Num1.ico");
    EXPECT_EQ(Captura(*v).Pixel(v->Image0->Left() + 24, 168), 0x0C2238u);

    // The name is taken relative to the directory current at the call.
    {
        CarpetaDeIconos Otra;
        Otra.Escribe("Num1.ico", IcoSolido(48, 0xC86400));
        CargaImagen(v->Image0, "Num1.ico");
    }
    EXPECT_EQ(Captura(*v).Pixel(v->Image0->Left() + 24, 168), 0xC86400u);
}

TEST_F(Imagenes, BitBoxesScaleToFitAndHexBoxesDoNot)
{
    // A 24 × 24 picture fills a 48 × 48 bit box but stays 24 × 24 in a hexadecimal box.
    const TColor Verde = 0x008000;
    Iconos.Escribe("Num1.ico", IcoSolido(24, Verde));
    CargaImagen(v->Image2, "Num1.ico");
    CargaImagen(v->Image16, "Num1.ico");
    const TCaptura img = Captura(*v);
    const int x2 = v->Image2->Left();
    EXPECT_EQ(img.Pixel(x2 + 1, 145), Verde);
    EXPECT_EQ(img.Pixel(x2 + 46, 190), Verde);
    EXPECT_EQ(img.Pixel(657, 209), Verde);
    EXPECT_EQ(img.Pixel(679, 231), Verde);
    EXPECT_NE(img.Pixel(684, 236), Verde);

    // A wide picture keeps its proportions, from the top-left corner.
    const TColor Marino = 0x000080;
    TMapaDeBits Ancha{96, 48, std::vector<std::uint32_t>(96 * 48, 0xFF000000u | Marino)};
    Iconos.Escribe("Num0.ico", ArchivoIco({Ancha}));
    CargaImagen(v->Image2, "Num0.ico");
    const TCaptura img2 = Captura(*v);
    EXPECT_EQ(img2.Pixel(x2 + 40, 150), Marino);
    EXPECT_NE(img2.Pixel(x2 + 40, 180), Marino);

    // The 49-pixel-wide leftmost box shows a 48 × 48 picture from its left edge.
    CargaImagen(v->Image15, "Blanco.ico");
    const TCaptura img3 = Captura(*v);
    EXPECT_EQ(img3.Pixel(8, 144), ColorDeArchivo("Blanco.ico"));
    EXPECT_EQ(img3.Pixel(55, 191), ColorDeArchivo("Blanco.ico"));
}

TEST_F(Imagenes, AnUnknownExtensionIsRefused)
{
    EXPECT_EQ(Mensaje("Num1.bmp", v->Image0), "Unknown picture file extension (.bmp)");
}


TEST_F(Imagenes, AnIconWithSeveralImagesShowsTheOneThatFitsItsBox)
{
    const TColor Rojo = 0xC80000, Verde = 0x00A000, Azul = 0x0000A0;
    // Listed out of size order on purpose.
    Iconos.Escribe("Num1.ico", ArchivoIco({Solida(96, Azul), Solida(16, Rojo), Solida(48, Verde)}));

    // A bit box scales: the image of its own size is drawn.
    CargaImagen(v->Image4, "Num1.ico");
    // A hexadecimal box does not: the smallest image gives the size on
    // screen, the larger ones are sharper renditions for dense screens.
    CargaImagen(v->Image18, "Num1.ico");
    const TCaptura img = Captura(*v);
    const int x = v->Image4->Left();
    EXPECT_EQ(img.Pixel(x, 144), Verde);
    EXPECT_EQ(img.Pixel(x + 47, 191), Verde);
    EXPECT_EQ(img.Pixel(272, 208), Rojo);
    EXPECT_EQ(img.Pixel(287, 223), Rojo);
    EXPECT_NE(img.Pixel(289, 225), Rojo);
    EXPECT_EQ(v->Image18->Picture->Width(), 16);
}

TEST_F(Imagenes, AnImageStoredAsPngIsShownAsABitmapIs)
{
    // As the icons the build draws are stored: the 1× image a bitmap, the 2× one PNG.
    const TColor Verde = 0x00A000, Azul = 0x0000A0;
    const TMapaDeBits Doble = Solida(96, Azul);
    const std::string Archivo = ArchivoIco(std::vector<TImagenIco>{{Solida(48, Verde), {}}, {Doble, PngSinComprimir(Doble)}});
    const auto Entradas = ImagenesPosibles(reinterpret_cast<const unsigned char*>(Archivo.data()), Archivo.size());
    ASSERT_EQ(Entradas.size(), 2u);
    ASSERT_EQ(Archivo.substr(Entradas[1].Desde, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    Iconos.Escribe("Num1.ico", Archivo);
    TForm f;
    f.SetClientSize(200, 100);
    TImage* Grande = new TImage(&f, "Grande", {0, 0, 96, 96}, true);
    CargaImagen(Grande, "Num1.ico");
    CargaImagen(v->Image4, "Num1.ico");
    const TCaptura Suya = Captura(f);
    EXPECT_EQ(Suya.Pixel(0, 0), Azul);
    EXPECT_EQ(Suya.Pixel(95, 95), Azul);
    EXPECT_EQ(Grande->Picture->Width(), 48);
    EXPECT_EQ(Captura(*v).Pixel(v->Image4->Left() + 47, 191), Verde);
}

#ifdef CONVERSOR_ICONOS_DIR
// The icons the build draws, as the program reads them: in a box of its size
// each file shows its 1× image, and in a box twice as large its 2× image,
// the same drawing twice as fine: wherever the 1× picture is flat (its
// colour the same all around), the 2× one shows that colour.
TEST(IconosDibujados, EveryImageOfEveryIconIsShownByTheSystemsReader)
{
    RegistroDeCuadros Cuadros;
    const std::filesystem::path Antes = std::filesystem::current_path();
    std::filesystem::current_path(CONVERSOR_ICONOS_DIR);
    for (const std::string& a : NombresDeIconos()) {
        SCOPED_TRACE(a);
        const int Lado = a.size() == 5 ? 57 : 48;  // "A.ico" and the other hexadecimal digits
        TForm f;
        f.SetClientSize(3 * Lado, 2 * Lado);
        f.SetColor(clWhite);
        TImage* Uno = new TImage(&f, "Uno", {0, 0, Lado, Lado}, true);
        TImage* Dos = new TImage(&f, "Dos", {Lado, 0, 2 * Lado, 2 * Lado}, true);
        CargaImagen(Uno, a);
        CargaImagen(Dos, a);
        const TCaptura img = Captura(f);
        int Planos = 0, Iguales = 0;
        for (int y = 1; y < Lado - 1; ++y)
            for (int x = 1; x < Lado - 1; ++x) {
                const TColor c = img.Pixel(x, y);
                bool Plano = true;
                for (int j = -1; j <= 1; ++j)
                    for (int i = -1; i <= 1; ++i)
                        Plano = Plano && img.Pixel(x + i, y + j) == c;
                if (!Plano)
                    continue;
                ++Planos;
                bool Igual = true;
                for (int j = 0; j < 2; ++j)
                    for (int i = 0; i < 2; ++i)
                        Igual = Igual && img.Pixel(Lado + 2 * x + i, 2 * y + j) == c;
                Iguales += Igual;
            }
        EXPECT_GT(Planos, Lado * Lado / 3);
        EXPECT_EQ(Iguales, Planos);
    }
    EXPECT_TRUE(Cuadros.Cuadros.empty());
    std::filesystem::current_path(Antes);
}
#endif

} // namespace

// The pictures are opened by their names in the current folder, whatever
// the system can or cannot tell of that folder's path; the path is built
// only for a message, from the folder's own name.
class ImagenesEnCarpetasRaras : public Imagenes {
protected:
    std::string Falta(const std::string& Archivo) { return Mensaje(Archivo, v->Image5); }
};

TEST_F(ImagenesEnCarpetasRaras, AFolderWhoseNameIsNotUtf8GivesItsPicturesAndNamesItReadably)
{
    const TNombreRaro r = NombreQueNoEsUtf8();
    CarpetaDeIconos Rara(r.Nombre);
    EXPECT_EQ(Falta("Num1.ico"), "");
    EXPECT_EQ(ArchivoMostrado(Captura(*v), v->Image5), "Num1.ico");

    Rara.Quita("Num0.ico");
    std::string Ruta = Rara.Ruta("Num0.ico");
    const auto Donde = Ruta.find(r.Bytes);
    ASSERT_NE(Donde, std::string::npos) << Ruta;
    Ruta.replace(Donde, r.Bytes.size(), r.EnMensajes);
    EXPECT_EQ(Falta("Num0.ico"), MensajeDeInexistente(Ruta));
}

TEST_F(ImagenesEnCarpetasRaras, ACurrentFolderDeletedWhileRunningOpensNothingElsewhere)
{
    const std::string Antes = ArchivoMostrado(Captura(*v), v->Image5);
    std::filesystem::path Borrada;
    {
        CarpetaDeIconos Efimera;
        Borrada = std::filesystem::current_path();
        std::error_code e;
        std::filesystem::remove_all(Borrada, e);
        if (std::filesystem::exists(Borrada)) {
            // The system keeps, emptied, a folder that is current (Wine
            // does): it is named as it stands.
            EXPECT_EQ(Falta("Blanco.ico"), MensajeDeInexistente(Efimera.Ruta("Blanco.ico")));
            return;
        }
        // Named by itself: not "/Blanco.ico", nor anything under another folder.
        EXPECT_EQ(Falta("Blanco.ico"), "Cannot open file \"Blanco.ico\". " + TextoDeArchivoInexistente());
    }
    EXPECT_EQ(ArchivoMostrado(Captura(*v), v->Image5), Antes);
}

TEST_F(ImagenesEnCarpetasRaras, ACurrentPathLongerThanTheSystemsPathLimitStillGivesThePictures)
{
    // Folders of 200 bytes, one inside the other, each entered by its own
    // name, until the path is as long as the system allows.
    const std::filesystem::path Arriba = std::filesystem::current_path();
    const std::string Nivel(200, 'c');
    std::size_t Largo = Arriba.u8string().size(), Niveles = 0;
    for (; Largo + Nivel.size() + 1 <= RutaActualMasLarga; Largo += Nivel.size() + 1, ++Niveles) {
        std::filesystem::create_directory(Nivel);
        std::filesystem::current_path(Nivel);
    }
    SCOPED_TRACE(std::to_string(Largo) + " bytes deep");
    for (const char* n : {"Num1.ico", "Num0.ico"}) {
        std::ofstream f(n, std::ios::binary);
        const std::string Datos = IcoSolido(48, ColorDeArchivo(n));
        f.write(Datos.data(), std::streamsize(Datos.size()));
    }
    EXPECT_EQ(Falta("Num1.ico"), "");
    const std::string SinArchivo = Falta("Blanco.ico");
    EXPECT_EQ(SinArchivo.find("\"/Blanco.ico\""), std::string::npos) << SinArchivo;
    EXPECT_EQ(Falta("Num0.ico"), "");
    EXPECT_EQ(ArchivoMostrado(Captura(*v), v->Image5), "Num0.ico");

    // Back up, removing each level by its own name.
    for (std::size_t i = 0; i < Niveles; ++i) {
        for (const char* n : {"Num1.ico", "Num0.ico"})
            std::filesystem::remove(n);
        std::filesystem::current_path("..");
        std::filesystem::remove(Nivel);
    }
    EXPECT_EQ(std::filesystem::current_path(), Arriba);
}
