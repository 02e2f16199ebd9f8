// The application's error reporting: every failure of a handler ends in an
// error box and the program goes on.
#include "Apoyo.h"
#include "Unidad1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

namespace {

TEST(ErrorBox, AddsAPeriodOnlyAfterCharactersThatSortAfterIt)
{
    RegistroDeCuadros r;
    const struct {
        const char* Mensaje;
        const char* Mostrado;
    } Casos[] = {
        {"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
        {"Ends with a period.", "Ends with a period."},
        {"Ends with a comma,", "Ends with a comma,"},
        {"Ends with a dash -", "Ends with a dash -"},
        {"Question?", "Question?."},
        {"Número ó", "Número ó."},
        {"", ""},
    };
    for (const auto& c : Casos)
        Application->ShowException(Exception(c.Mensaje));
    ASSERT_EQ(r.Cuadros.size(), std::size(Casos));
    for (std::size_t i = 0; i < std::size(Casos); ++i) {
        EXPECT_EQ(r.Cuadros[i].Texto, Casos[i].Mostrado);
        EXPECT_EQ(r.Cuadros[i].Tipo, TTipoCuadro::Error);
        EXPECT_EQ(r.Cuadros[i].Titulo, "conversor");
    }
}

TEST(ErrorBox, EveryExceptionFromAHandlerIsReported)
{
    CarpetaDeIconos Iconos;
    RegistroDeCuadros r;
    auto v = CreaVentana();
    int Veces = 0;
    v->BtnBorra->OnClick = [&](TObject*) {
        ++Veces;
        switch (Veces) {
        case 1:
            throw EConvertError("first");
        case 2:
            throw std::runtime_error("second");
        default:
            throw 42;
        }
    };
    for (int i = 0; i < 3; ++i)
        Pulsa(v->BtnBorra);
    ASSERT_EQ(r.Cuadros.size(), 3u);
    EXPECT_EQ(r.Cuadros[0].Texto, "first.");
    EXPECT_EQ(r.Cuadros[1].Texto, "second.");
    EXPECT_EQ(r.Cuadros[2].Texto, "Error inesperado.");

    // OnException, when set, takes the failures instead of the box.
    std::string Visto;
    Application->OnException = [&](TObject* Sender, const Exception& e) {
        Visto = e.Message;
        EXPECT_EQ(Sender, v->BtnBorra);
    };
    Pulsa(v->BtnBorra);
    Application->OnException = nullptr;
    EXPECT_EQ(Visto, "Error inesperado");
    EXPECT_EQ(r.Cuadros.size(), 3u);
}

TEST(ErrorBox, AFailedFormCreateIsShownAndTheWindowStillOpens)
{
    CarpetaDeIconos Iconos;
    RegistroDeCuadros r;
    Iconos.Quita("Blanco.ico");
    auto v = CreaVentana();
    ASSERT_EQ(r.Cuadros.size(), 1u);
    EXPECT_EQ(r.Cuadros[0].Tipo, TTipoCuadro::Error);
    EXPECT_EQ(r.Cuadros[0].Texto,
              "Cannot open file \"" + Iconos.Ruta("Blanco.ico").toStdString() + "\". No such file or directory.");
    // FormCreate stopped at the first picture it loads: the shapes were
    // already hidden, the button keeps its built state.
    EXPECT_TRUE(v->BtnSiguiente->Enabled());
    EXPECT_EQ(v->BtnSiguiente->Caption(), "Siguiente Etapa");
    EXPECT_FALSE(v->Shape10->Visible());
    EXPECT_TRUE(v->Image0->Picture->Empty());
    v->Show();
    EXPECT_TRUE(v->Widget()->isVisible());
}

TEST(MessageBox, HasNoIconAndTheGivenTitle)
{
    RegistroDeCuadros r;
    EXPECT_EQ(MessageBoxA("Texto", "Título"), IDOK);
    ASSERT_EQ(r.Cuadros.size(), 1u);
    EXPECT_EQ(r.Cuadros[0].Tipo, TTipoCuadro::Mensaje);
    EXPECT_EQ(r.Cuadros[0].Titulo, "Título");
    EXPECT_EQ(r.Cuadros[0].Texto, "Texto");
}

TEST(Title, DefaultsToTheProgramFileName)
{
    TApplication Otra;
    Otra.Initialize();
    EXPECT_EQ(Otra.Title, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString());
    EXPECT_EQ(Otra.Title, "test_aplicacion");
}

} // namespace
