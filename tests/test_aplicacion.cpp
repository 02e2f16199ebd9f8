// The application's error reporting: every failure of a handler ends in an
// error box and the program goes on.
#include "Apoyo.h"
#include "Unidad1.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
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

namespace {

TEST(LongEntry, GetsItsErrorBoxShortenedAroundTheMiddle)
{
    CarpetaDeIconos Iconos;
    RegistroDeCuadros r;
    auto v = CreaVentana();
    v->TeEntrada->SetText(std::string(100000, '9'));
    EXPECT_EQ(v->TeEntrada->Text().size(), 100000u);
    Pulsa(v->BtnConvierte);
    ASSERT_EQ(r.Cuadros.size(), 1u);
    const std::string& t = r.Cuadros[0].Texto;
    EXPECT_LE(t.size(), LongitudMaximaCuadro + 8);
    EXPECT_EQ(t.rfind("'999", 0), 0u);
    EXPECT_NE(t.find("…"), std::string::npos);
    const std::string Cola = "9' is not a valid integer value.";
    EXPECT_EQ(t.substr(t.size() - Cola.size()), Cola);
}

TEST(LongEntry, BeyondTheFieldsBoundKeepsItsBeginningAndIsStillRefused)
{
    CarpetaDeIconos Iconos;
    RegistroDeCuadros r;
    auto v = CreaVentana();
    v->TeEntrada->SetText(std::string(1000000, '7'));
    EXPECT_EQ(v->TeEntrada->Text(), std::string(LongitudMaximaEntrada, '7'));
    Pulsa(v->BtnConvierte);
    ASSERT_EQ(r.Cuadros.size(), 1u);
    EXPECT_EQ(r.Cuadros[0].Texto.rfind("'777", 0), 0u);
    EXPECT_NE(r.Cuadros[0].Texto.find("7' is not a valid integer value."), std::string::npos);
}

TEST(LongEntry, APasteKeepsWhatFitsAfterTheTextAlreadyThere)
{
    CarpetaDeIconos Iconos;
    auto v = CreaVentana();
    QWidget* Campo = v->TeEntrada->Widget();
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
}

TEST(ErrorBox, ShowsDirectionControlsByTheirCodeSoTheyReorderNothing)
{
    CarpetaDeIconos Iconos;
    RegistroDeCuadros r;
    auto v = CreaVentana();
    const struct {
        const char* Entrada;
        const char* Mostrado;
    } Casos[] = {
        {"12\u202E", "'12<U+202E>' is not a valid integer value."},
        {"\u2067" "5", "'<U+2067>5' is not a valid integer value."},
        {"\u2069\u202E" "1\u202C", "'<U+2069><U+202E>1<U+202C>' is not a valid integer value."},
        {"\u200F\u061C\u200E\u202A\u202B\u202D\u2066\u2068", "'<U+200F><U+061C><U+200E><U+202A><U+202B><U+202D><U+2066><U+2068>' is not a valid integer value."},
        // Letters read right to left are no control: they stay as typed.
        {"\u05E9\u05DC\u05D5\u05DD", "'\u05E9\u05DC\u05D5\u05DD' is not a valid integer value."},
        {"ñ€𝟙", "'ñ€𝟙' is not a valid integer value."},
    };
    for (const auto& c : Casos) {
        v->TeEntrada->SetText(c.Entrada);
        Pulsa(v->BtnConvierte);
    }
    ASSERT_EQ(r.Cuadros.size(), std::size(Casos));
    for (std::size_t i = 0; i < std::size(Casos); ++i)
        EXPECT_EQ(r.Cuadros[i].Texto, Casos[i].Mostrado);
    // A new paragraph would take its own direction: separators show their code too.
    EXPECT_EQ(TextoDeCuadro("a\nb\rc\u2029d\x1c" "e"), "a<U+000A>b<U+000D>c<U+2029>d<U+001C>e");
}

TEST(LongEntry, IsCutOnCharacterBoundaries)
{
    const std::string Largo(3000, 'a');
    for (const std::string& Relleno : {std::string("ñ"), std::string("€"), std::string("𝟙")}) {
        std::string t;
        while (t.size() < 5000)
            t += Relleno;
        const std::string c = TextoDeCuadro(t);
        EXPECT_TRUE(QString::fromStdString(c).toStdString() == c) << "not valid UTF-8";
        EXPECT_FALSE(QString::fromStdString(c).contains(QChar::ReplacementCharacter));
    }
    EXPECT_EQ(TextoDeCuadro("corto"), "corto");
    EXPECT_EQ(TextoDeCuadro(std::string(LongitudMaximaCuadro, 'x')), std::string(LongitudMaximaCuadro, 'x'));
    EXPECT_NE(TextoDeCuadro(Largo), Largo);
}

} // namespace


namespace {

// What the box that opens next shows; it is closed with its OK button.
struct Visto {
    bool Abierto = false;
    QMessageBox::Icon Icono = QMessageBox::NoIcon;
    QString Titulo, Texto;
    Qt::TextFormat Formato = Qt::AutoText;
    QRect Marco;          // the box on the screen
    bool TextoEntero = false;  // its text label lies inside it, with room for every line
};

void Observa(Visto& v)
{
    QTimer::singleShot(0, [&v] {
        auto* Caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Caja)
            return;
        v = {true, Caja->icon(), Caja->windowTitle(), Caja->text(), Caja->textFormat(), Caja->frameGeometry()};
        for (const QLabel* l : Caja->findChildren<QLabel*>())
            if (l->text() == Caja->text())
                v.TextoEntero = Caja->rect().contains(l->geometry()) &&
                                (!l->wordWrap() || l->heightForWidth(l->width()) <= l->height());
        Caja->button(QMessageBox::Ok)->click();
    });
}

// The boxes as they really open: modal, plain text, the right icon and title.
TEST(RealBoxes, OpenModalWithPlainTextAndCloseOnOk)
{
    Visto Mensaje;
    Observa(Mensaje);
    MessageBoxA("Un número menor a 65536", "Valor de Entrada");
    EXPECT_TRUE(Mensaje.Abierto);
    EXPECT_EQ(Mensaje.Icono, QMessageBox::NoIcon);
    EXPECT_EQ(Mensaje.Titulo, "Valor de Entrada");
    EXPECT_EQ(Mensaje.Texto, "Un número menor a 65536");

    Visto Error;
    Observa(Error);
    Application->ShowException(EConvertError("'<b>%s</b>' is not a valid integer value"));
    EXPECT_TRUE(Error.Abierto);
    EXPECT_EQ(Error.Icono, QMessageBox::Critical);
    EXPECT_EQ(Error.Titulo, "conversor");
    EXPECT_EQ(Error.Texto, "'<b>%s</b>' is not a valid integer value.");
    EXPECT_EQ(Error.Formato, Qt::PlainText);
}

// A pasted number wraps and the box stays on the screen; a text that starts
// right to left leaves the box's own words in their order.
TEST(RealBoxes, AHugeEntryWrapsOnTheScreenAndRightToLeftTextKeepsTheBoxLeftToRight)
{
    const QRect Pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    Visto Largo;
    Observa(Largo);
    Application->ShowException(EConvertError("'" + std::string(LongitudMaximaEntrada, '9') + "' is not a valid integer value"));
    EXPECT_TRUE(Largo.Abierto);
    EXPECT_TRUE(Pantalla.contains(Largo.Marco)) << Largo.Marco.width() << "x" << Largo.Marco.height();
    EXPECT_TRUE(Largo.TextoEntero);
    // Breaks are offered by invisible zero-width spaces.
    EXPECT_TRUE(QString(Largo.Texto).remove(QChar(0x200B)).endsWith("9' is not a valid integer value."));

    Visto Hebreo;
    Observa(Hebreo);
    Application->ShowException(EConvertError("'\u05E9\u05DC\u05D5\u05DD' is not a valid integer value"));
    EXPECT_TRUE(Hebreo.Abierto);
    EXPECT_FALSE(Hebreo.Texto.isRightToLeft());
    EXPECT_TRUE(Hebreo.Texto.endsWith("\u05E9\u05DC\u05D5\u05DD' is not a valid integer value."));
}

} // namespace
