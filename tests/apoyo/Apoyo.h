// What the window tests share: a folder of fixture icons, each one solid
// colour so that the pixels tell which file an image box shows; a recorder
// of the boxes the program would show; and a window built as the program
// builds it.
#pragma once

#include "Dialogos.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

class TControl;
class TForm1;
class TImage;

// The twenty-one names the window reads its pictures by, as the tests know
// them: the blank, the four bit pictures, then "0.ico" to "F.ico".
const std::vector<std::string>& NombresDeIconos();

// The colour each fixture icon is filled with.
QColor ColorDeArchivo(const std::string& Nombre);

// A temporary folder holding the twenty-one fixture icons, made the current
// directory while it lives. Only those names are there: a picture the window
// asks for under any other name fails to load.
class CarpetaDeIconos {
public:
    CarpetaDeIconos();
    ~CarpetaDeIconos();

    QString Ruta(const std::string& Nombre) const;
    void Quita(const std::string& Nombre) const;
    void Restaura(const std::string& Nombre) const;
    void Escribe(const std::string& Nombre, const QByteArray& Datos) const;

private:
    QTemporaryDir Dir;
    QString Anterior;
};

// A square of one colour, and a one-image .ico of it.
QImage Solida(int Lado, QColor Color);
QByteArray IcoSolido(int Lado, QColor Color);

// Records every message box and error box instead of showing it.
class RegistroDeCuadros {
public:
    RegistroDeCuadros();
    ~RegistroDeCuadros();

    std::vector<TCuadro> Cuadros;

private:
    TPresentador Anterior;
};

// The window as the program makes it: built, then its OnCreate run.
std::unique_ptr<TForm1> CreaVentana();

// The window's client area as a person would see it.
QImage Captura(const TForm1& Ventana);

// Which fixture file an image box shows, judged by the pixel at its centre
// ("" when it matches none).
std::string ArchivoMostrado(const QImage& Captura, const TImage* Caja);

// What the twenty image boxes show, Image0 first.
std::vector<std::string> ArchivosMostrados(const TForm1& Ventana);

// Clicks a button as the mouse does.
void Pulsa(TControl* Boton);
