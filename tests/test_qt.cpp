// What only the Qt build has its own way of doing: the real boxes as Qt
// opens them, and a paste into the entry cut to the room left.
#include "Apoyo.h"
#include "Nativo.h"
#include "Unidad1.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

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
