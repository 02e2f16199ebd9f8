// The real boxes as Qt opens them: modal, plain text, the right icon and
// title, closed by OK.
#include "Apoyo.h"
#include "Formas.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>


namespace {

// The boxes as they really open: modal, plain text, the right icon and title.
TEST(RealBoxes, OpenModalWithPlainTextAndCloseOnOk)
{
    struct Visto {
        bool Abierto = false;
        QMessageBox::Icon Icono = QMessageBox::NoIcon;
        QString Titulo, Texto;
        Qt::TextFormat Formato = Qt::AutoText;
    };
    const auto Observa = [](Visto& v) {
        QTimer::singleShot(0, [&v] {
            auto* Caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!Caja)
                return;
            v = {true, Caja->icon(), Caja->windowTitle(), Caja->text(), Caja->textFormat()};
            Caja->button(QMessageBox::Ok)->click();
        });
    };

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

} // namespace
