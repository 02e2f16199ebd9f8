// The baseline for start-up: a plain Qt 6 window of the same size with the
// same forty widgets and the same twenty-one picture loads, and nothing of
// the program's own. Run in the folder of the icons.
#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication App(argc, argv);
    QWidget Ventana;
    Ventana.setWindowTitle(QStringLiteral("Base"));
    Ventana.move(0, 0);
    Ventana.resize(788, 296);

    const char* Archivos[] = {"Blanco.ico", "Num0_On.ico", "Num1_On.ico", "Num0.ico", "Num1.ico", "0.ico", "1.ico",
                              "2.ico", "3.ico", "4.ico", "5.ico", "6.ico", "7.ico", "8.ico", "9.ico", "A.ico",
                              "B.ico", "C.ico", "D.ico", "E.ico", "F.ico"};
    QPixmap Blanco;
    for (const char* a : Archivos) {
        QImage img = QImageReader(QString::fromLatin1(a), "ico").read();
        if (Blanco.isNull())
            Blanco = QPixmap::fromImage(img);
    }
    for (int i = 0; i < 10; ++i)
        (new QWidget(&Ventana))->setGeometry(8 + 70 * i, 136, 60, 60);
    for (int i = 0; i < 5; ++i)
        (new QLabel(QStringLiteral("Num"), &Ventana))->setGeometry(8 + 60 * i, 72, 50, 19);
    for (int k = 0; k < 20; ++k) {
        auto* l = new QLabel(&Ventana);
        l->setGeometry(728 - 48 * (k % 16), k < 16 ? 144 : 208, 48, 48);
        l->setPixmap(Blanco);
    }
    for (int i = 0; i < 4; ++i)
        (new QPushButton(QStringLiteral("Botón"), &Ventana))->setGeometry(240 + 130 * i, 16, 121, 25);
    (new QLineEdit(&Ventana))->setGeometry(184, 16, 49, 21);

    Ventana.show();
    return App.exec();
}
