// Draws the lesson for 13 headless, with the shipped icons, and saves one
// picture per stage: after the start, after a middle step, finished, and in
// hexadecimal.
//
//   capturas ICON_FOLDER OUTPUT_FOLDER [ENTRY]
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

// Returns false, after a line on stderr, when the PNG can't be written; otherwise prints the saved
// path on stdout, so that stream lists just the pictures that exist.
bool Guarda(const QDir& Salida, const char* Nombre)
{
    const QImage img = Widget(Form1)->grab().toImage();
    const QString Ruta = Salida.filePath(QString::fromLatin1(Nombre));
    if (!img.save(Ruta, "PNG")) {
        std::fprintf(stderr, "capturas: cannot write %s\n", qPrintable(Ruta));
        return false;
    }
    std::printf("%s\n", qPrintable(Ruta));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "uso: capturas CARPETA_DE_ICONOS CARPETA_DE_SALIDA [NUMERO]\n");
        return 2;
    }
    // Qt reads this variable when its application object is made, so it is set before Initialize;
    // a platform named in the environment keeps priority over offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    // Made absolute before setCurrent below moves into the icon folder; a relative output folder
    // would otherwise be resolved inside it.
    const QDir Salida(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[2])));
    QDir().mkpath(Salida.path());
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "capturas: no icon folder %s\n", argv[1]);
        return 1;
    }
    bool Fallo = false;
    // Boxes go to stderr instead of the screen, and a single one is enough to make the run fail.
    EstablecePresentador([&](const TCuadro& c) {
        std::fprintf(stderr, "capturas: %s: %s\n", c.Titulo.c_str(), c.Texto.c_str());
        Fallo = true;
    });

    Application->Initialize();
    Application->CreateForm(Form1);
    Form1->Show();
    Form1->TeEntrada->SetText(argc > 3 ? argv[3] : "13");

    bool Bien = Guarda(Salida, "0-inicio.png");
    Pulsa(Form1->BtnConvierte, &TForm1::BtnConvierteClick);
    // Guarda stands to the left of && so the picture is still written when an earlier one failed.
    Bien = Guarda(Salida, "1-convierte.png") && Bien;
    Pulsa(Form1->BtnSiguiente, &TForm1::BtnSiguienteClick);
    Pulsa(Form1->BtnSiguiente, &TForm1::BtnSiguienteClick);
    Bien = Guarda(Salida, "2-etapa.png") && Bien;
    // Fallo ends the loop too: a step that fails without reaching the final caption would
    // otherwise be clicked forever.
    while (Form1->BtnSiguiente->Caption() != "¡Se Terminó!" && !Fallo)
        Pulsa(Form1->BtnSiguiente, &TForm1::BtnSiguienteClick);
    Bien = Guarda(Salida, "3-terminado.png") && Bien;
    Pulsa(Form1->BtnHexadecimal, &TForm1::BtnHexadecimalClick);
    Bien = Guarda(Salida, "4-hexadecimal.png") && Bien;
    Application->Finalize();
    return Bien && !Fallo ? 0 : 1;
}
