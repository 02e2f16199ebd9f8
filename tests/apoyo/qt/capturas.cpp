// Draws the lesson for 13 headless, with the shipped icons, and saves one
// picture per stage: after the start, after a middle step, finished, and in
// hexadecimal.
//
//   capturas ICON_FOLDER OUTPUT_FOLDER [ENTRY [--dibujos]]
//
// With --dibujos, beside each picture NAME.png a NAME.dibujos.png: the image
// boxes' pictures alone, where the window draws them, on a transparent
// ground, so that a comparison knows where a picture lets what lies beneath
// show through.
#include "Dialogos.h"
#include "Nativo.h"
#include "Unidad1.h"

#include <QDir>
#include <QImage>
#include <QWidget>

#include <cstdio>
#include <string>

namespace {

// A click, as the button gives it: through the application's error reporting.
void Pulsa(TButton* Boton, void (TForm1::*Manejador)(TObject*))
{
    Application->Protect(Boton, [&] { (Form1->*Manejador)(Boton); });
}

bool Escribe(const QImage& img, const QString& Ruta)
{
    if (!img.save(Ruta, "PNG")) {
        std::fprintf(stderr, "capturas: cannot write %s\n", qPrintable(Ruta));
        return false;
    }
    std::printf("%s\n", qPrintable(Ruta));
    return true;
}

// The visible image boxes as they paint themselves, with nothing beneath.
QImage Dibujos()
{
    QWidget* Ventana = Widget(Form1);
    const qreal d = Ventana->devicePixelRatioF();
    QImage img(Ventana->size() * d, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(d);
    img.fill(Qt::transparent);
    const TImage* Cajas[] = {Form1->Image0,  Form1->Image1,  Form1->Image2,  Form1->Image3,  Form1->Image4,
                             Form1->Image5,  Form1->Image6,  Form1->Image7,  Form1->Image8,  Form1->Image9,
                             Form1->Image10, Form1->Image11, Form1->Image12, Form1->Image13, Form1->Image14,
                             Form1->Image15, Form1->Image16, Form1->Image17, Form1->Image18, Form1->Image19};
    for (const TImage* Caja : Cajas) {
        QWidget* w = Widget(Caja);
        if (w->isVisible())
            w->render(&img, w->pos(), QRegion(), QWidget::RenderFlags());
    }
    return img;
}

bool ConDibujos = false;

bool Guarda(const QDir& Salida, const char* Nombre)
{
    const QString Ruta = Salida.filePath(QString::fromLatin1(Nombre) + QLatin1String(".png"));
    bool Bien = Escribe(Widget(Form1)->grab().toImage(), Ruta);
    if (ConDibujos)
        Bien = Escribe(Dibujos(), Salida.filePath(QString::fromLatin1(Nombre) + QLatin1String(".dibujos.png"))) && Bien;
    return Bien;
}

} // namespace

int main(int argc, char* argv[])
{
    ConDibujos = argc > 4 && std::string(argv[4]) == "--dibujos";
    if (argc < 3 || argc > 5 || (argc == 5 && !ConDibujos)) {
        std::fprintf(stderr, "uso: capturas CARPETA_DE_ICONOS CARPETA_DE_SALIDA [NUMERO [--dibujos]]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    const QDir Salida(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[2])));
    QDir().mkpath(Salida.path());
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "capturas: no icon folder %s\n", argv[1]);
        return 1;
    }
    bool Fallo = false;
    EstablecePresentador([&](const TCuadro& c) {
        std::fprintf(stderr, "capturas: %s: %s\n", c.Titulo.c_str(), c.Texto.c_str());
        Fallo = true;
    });

    Application->Initialize();
    Application->CreateForm(Form1);
    Form1->Show();
    Form1->TeEntrada->SetText(argc > 3 ? argv[3] : "13");

    bool Bien = Guarda(Salida, "0-inicio");
    Pulsa(Form1->BtnConvierte, &TForm1::BtnConvierteClick);
    Bien = Guarda(Salida, "1-convierte") && Bien;
    Pulsa(Form1->BtnSiguiente, &TForm1::BtnSiguienteClick);
    Pulsa(Form1->BtnSiguiente, &TForm1::BtnSiguienteClick);
    Bien = Guarda(Salida, "2-etapa") && Bien;
    while (Form1->BtnSiguiente->Caption() != "¡Se Terminó!" && !Fallo)
        Pulsa(Form1->BtnSiguiente, &TForm1::BtnSiguienteClick);
    Bien = Guarda(Salida, "3-terminado") && Bien;
    Pulsa(Form1->BtnHexadecimal, &TForm1::BtnHexadecimalClick);
    Bien = Guarda(Salida, "4-hexadecimal") && Bien;
    Application->Finalize();
    return Bien && !Fallo ? 0 : 1;
}
