// What only the Qt build has its own way of doing: the runtime folder's
// variables, a paste into the entry cut to the room left, and bold text of
// a font whose bold outlines are its regular ones.
#include "Apoyo.h"
#include "Controles.h"
#include "Formas.h"
#include "Nativo.h"
#include "Unidad1.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

// The runtime folder's variables once the application object is made (the
// test's main makes it as the program does) are as the process was started
// with them, which /proc keeps: unset ones still unset, set ones unchanged.
// CTest runs this also with both unset and with both naming folders that are
// not there (pruebas.cmake), where the program changes them while Qt starts.
TEST(Entorno, TheRuntimeFolderVariablesStayAsTheProgramWasGivenThem)
{
    std::ifstream f("/proc/self/environ", std::ios::binary);
    const std::string Inicial((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(Inicial.empty());
    for (const std::string Nombre : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        std::optional<std::string> Dada;
        for (std::size_t i = 0; i < Inicial.size();) {
            const std::size_t Fin = std::min(Inicial.find('\0', i), Inicial.size());
            if (Inicial.compare(i, Nombre.size() + 1, Nombre + "=") == 0)
                Dada = Inicial.substr(i + Nombre.size() + 1, Fin - i - Nombre.size() - 1);
            i = Fin + 1;
        }
        const char* Ahora = std::getenv(Nombre.c_str());
        EXPECT_EQ(Ahora ? std::optional<std::string>(Ahora) : std::nullopt, Dada) << Nombre;
    }
}

TEST(LongEntry, APasteKeepsWhatFitsAfterTheTextAlreadyThere)
{
    CarpetaDeIconos Iconos;
    auto v = CreaVentana();
    QWidget* Campo = Widget(v->TeEntrada);
    v->TeEntrada->SetText("12");
    QTest::keyClick(Campo, Qt::Key_End);
    QGuiApplication::clipboard()->setText(QString(1000000, QLatin1Char('7')));
    QTest::keyClick(Campo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(v->TeEntrada->Text(), "12" + std::string(LongitudMaximaEntrada - 2, '7'));
    // A selection makes room: it is replaced.
    QTest::keyClick(Campo, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText("345");
    QTest::keyClick(Campo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(v->TeEntrada->Text(), "345");
    // A character of two units that the room left would split is left out whole.
    const std::string Casi(LongitudMaximaEntrada - 2, '1');
    v->TeEntrada->SetText(Casi);
    QTest::keyClick(Campo, Qt::Key_End);
    QGuiApplication::clipboard()->setText(QStringLiteral("7\U0001F600"));
    QTest::keyClick(Campo, Qt::Key_V, Qt::ControlModifier);
    const std::string Queda = v->TeEntrada->Text();
    EXPECT_EQ(Queda.substr(0, Casi.size()), Casi);
    EXPECT_EQ(Queda.substr(std::min(Queda.size(), Casi.size())), "7");
}

} // namespace

namespace {

// Where the ink of a line of text lies: its amount (each pixel's darkness,
// 1 for black), its centre across, and its first and last rows.
struct TTinta {
    double Cantidad = 0, CentroX = 0;
    int Primera = -1, Ultima = -1;
};

template <class Oscuridad>
TTinta Tinta(int Ancho, int Alto, Oscuridad Pixel)
{
    TTinta t;
    for (int y = 0; y < Alto; ++y)
        for (int x = 0; x < Ancho; ++x) {
            const double o = Pixel(x, y);
            t.Cantidad += o;
            t.CentroX += o * x;
            if (o > 0.4) {
                t.Primera = t.Primera < 0 ? y : t.Primera;
                t.Ultima = y;
            }
        }
    t.CentroX /= t.Cantidad > 0 ? t.Cantidad : 1;
    return t;
}

double Oscuridad(unsigned Rgb) { return 1 - ((Rgb >> 16 & 0xFF) + (Rgb >> 8 & 0xFF) + (Rgb & 0xFF)) / 765.0; }

// The bold Tahoma here (Wine's) has the regular outlines: a bold label draws
// them a pixel wider, sideways only, with its glyphs where the font's own
// text puts them. A font with bold outlines of its own is drawn as it is.
TEST(BoldLabels, AFontWithoutBoldOutlinesIsWidenedWhereItsTextStands)
{
    const struct {
        const char* Familia;
        const char* Texto;
        bool Cursiva, Derecha;
        double Minimo, Maximo;  // the label's ink over the font's own text's
    } Casos[] = {
        {"Tahoma", "N\u00famero a convertir: ", true, false, 1.3, 1.8},
        {"Tahoma", "65535", false, true, 1.3, 1.8},
        {"DejaVu Sans", "65535", false, true, 0.98, 1.02},
    };
    for (const auto& c : Casos) {
        SCOPED_TRACE(std::string(c.Familia) + ", " + c.Texto);
        TForm f;
        f.SetClientSize(200, 19);
        f.SetColor(clWhite);
        const TFont Fuente{c.Familia, 16, true, c.Cursiva, clBlack};
        new TLabel(&f, "Etiqueta", {0, 0, 200, 19}, c.Texto, {Fuente, false, c.Derecha, clWhite});
        const TCaptura img = Captura(f);
        const TTinta Dibujada = Tinta(200, 19, [&](int x, int y) { return Oscuridad(img.Pixel(x, y)); });

        // The font's own text, on the label's baseline (16 pixels down for Tahoma at 16).
        QFont q(QString::fromLatin1(c.Familia));
        q.setPixelSize(16);
        q.setBold(true);
        q.setItalic(c.Cursiva);
        const QString Texto = QString::fromUtf8(c.Texto);
        QImage Propia(200, 19, QImage::Format_RGB32);
        Propia.fill(Qt::white);
        {
            QPainter p(&Propia);
            p.setFont(q);
            p.setPen(Qt::black);
            p.drawText(QPointF(c.Derecha ? 200 - QFontMetricsF(q).horizontalAdvance(Texto) : 0, 16), Texto);
        }
        const TTinta Suya = Tinta(200, 19, [&](int x, int y) { return Oscuridad(Propia.pixel(x, y)); });

        ASSERT_GT(Suya.Cantidad, 0);
        EXPECT_GE(Dibujada.Cantidad / Suya.Cantidad, c.Minimo);
        EXPECT_LE(Dibujada.Cantidad / Suya.Cantidad, c.Maximo);
        if (std::string(c.Familia) == "Tahoma") {
            // (The label clips the half pixel its box edge cuts off the first or last stroke.)
            EXPECT_NEAR(Dibujada.CentroX, Suya.CentroX, 0.25);
            EXPECT_EQ(Dibujada.Primera, Suya.Primera);
            EXPECT_EQ(Dibujada.Ultima, Suya.Ultima);
        }
    }
}

} // namespace
