#include "Apoyo.h"

#include "Unidad1.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTest>
#include <QWidget>

#include <stdexcept>

const std::vector<std::string>& NombresDeIconos()
{
    static const std::vector<std::string> Nombres{
        "Blanco.ico", "Num0.ico", "Num1.ico", "Num0_On.ico", "Num1_On.ico", "0.ico", "1.ico",
        "2.ico",      "3.ico",    "4.ico",    "5.ico",       "6.ico",       "7.ico", "8.ico",
        "9.ico",      "A.ico",    "B.ico",    "C.ico",       "D.ico",       "E.ico", "F.ico"};
    return Nombres;
}

QColor ColorDeArchivo(const std::string& Nombre)
{
    const std::vector<std::string>& Todos = NombresDeIconos();
    for (std::size_t i = 0; i < Todos.size(); ++i)
        if (Todos[i] == Nombre)
            return QColor(QColor::fromHsv(int(i * 360 / Todos.size()), 255 - int(i % 3) * 60, 230 - int(i % 2) * 90).rgb());
    throw std::invalid_argument("no fixture icon named " + Nombre);
}

QImage Solida(int Lado, QColor Color)
{
    QImage img(Lado, Lado, QImage::Format_ARGB32);
    img.fill(Color);
    return img;
}

QByteArray IcoSolido(int Lado, QColor Color)
{
    const QImage img = Solida(Lado, Color);
    QByteArray Datos;
    QBuffer b(&Datos);
    b.open(QIODevice::WriteOnly);
    QImageWriter w(&b, "ico");
    if (!w.write(img))
        throw std::runtime_error("cannot write a fixture icon");
    return Datos;
}

CarpetaDeIconos::CarpetaDeIconos() : Anterior(QDir::currentPath())
{
    if (!Dir.isValid())
        throw std::runtime_error("no temporary folder");
    for (const std::string& n : NombresDeIconos())
        Restaura(n);
    QDir::setCurrent(Dir.path());
}

CarpetaDeIconos::~CarpetaDeIconos() { QDir::setCurrent(Anterior); }

QString CarpetaDeIconos::Ruta(const std::string& Nombre) const
{
    return Dir.filePath(QString::fromStdString(Nombre));
}

void CarpetaDeIconos::Quita(const std::string& Nombre) const { QFile::remove(Ruta(Nombre)); }

void CarpetaDeIconos::Restaura(const std::string& Nombre) const
{
    const bool Hex = Nombre.size() == 5;  // "A.ico"
    Escribe(Nombre, IcoSolido(Hex ? 57 : 48, ColorDeArchivo(Nombre)));
}

void CarpetaDeIconos::Escribe(const std::string& Nombre, const QByteArray& Datos) const
{
    QFile f(Ruta(Nombre));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(Datos) != Datos.size())
        throw std::runtime_error("cannot write " + Nombre);
}

RegistroDeCuadros::RegistroDeCuadros()
{
    Anterior = EstablecePresentador([this](const TCuadro& c) { Cuadros.push_back(c); });
}

RegistroDeCuadros::~RegistroDeCuadros() { EstablecePresentador(Anterior); }

std::unique_ptr<TForm1> CreaVentana()
{
    auto v = std::make_unique<TForm1>();
    v->DoCreate();
    return v;
}

QImage Captura(const TForm1& Ventana)
{
    return Ventana.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

std::string ArchivoMostrado(const QImage& Imagen, const TImage* Caja)
{
    const QColor c = Imagen.pixelColor(Caja->Left() + 24, Caja->Top() + 24);
    for (const std::string& n : NombresDeIconos())
        if (ColorDeArchivo(n) == c)
            return n;
    return "";
}

std::vector<std::string> ArchivosMostrados(const TForm1& Ventana)
{
    const QImage Imagen = Captura(Ventana);
    std::vector<std::string> r;
    for (int k = 0; k < 20; ++k)
        r.push_back(ArchivoMostrado(Imagen, Ventana.Imagen(k)));
    return r;
}

void Pulsa(TControl* Boton)
{
    QTest::mouseClick(Boton->Widget(), Qt::LeftButton);
}
