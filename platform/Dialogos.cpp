#include "Dialogos.h"

#include "QtPuente.h"

#include <QMessageBox>

#include <utility>

namespace {

TPresentador& Presentador()
{
    static TPresentador p;
    return p;
}

void MuestraEnPantalla(const TCuadro& Cuadro)
{
    QMessageBox Caja(Cuadro.Tipo == TTipoCuadro::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                     Qs(Cuadro.Titulo), Qs(Cuadro.Texto), QMessageBox::Ok);
    // The text is the user's or a failure's: never read as markup.
    Caja.setTextFormat(Qt::PlainText);
    Caja.exec();
}

} // namespace

TPresentador EstablecePresentador(TPresentador Nuevo)
{
    return std::exchange(Presentador(), std::move(Nuevo));
}

void MuestraCuadro(const TCuadro& Cuadro)
{
    if (Presentador())
        Presentador()(Cuadro);
    else
        MuestraEnPantalla(Cuadro);
}

int MessageBoxA(const std::string& Text, const std::string& Caption)
{
    MuestraCuadro({TTipoCuadro::Mensaje, Caption, Text});
    return IDOK;
}
