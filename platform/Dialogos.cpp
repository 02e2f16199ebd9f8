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

std::string TextoDeCuadro(const std::string& Texto)
{
    if (Texto.size() <= LongitudMaximaCuadro)
        return Texto;
    // Cut on character boundaries: never inside a UTF-8 sequence.
    const auto Continuacion = [&](std::size_t i) { return (static_cast<unsigned char>(Texto[i]) & 0xC0) == 0x80; };
    std::size_t Inicio = LongitudMaximaCuadro * 3 / 4;
    while (Inicio > 0 && Continuacion(Inicio))
        --Inicio;
    std::size_t Final = Texto.size() - LongitudMaximaCuadro / 4;
    while (Final < Texto.size() && Continuacion(Final))
        ++Final;
    return Texto.substr(0, Inicio) + "…" + Texto.substr(Final);
}

void MuestraCuadro(TCuadro Cuadro)
{
    Cuadro.Texto = TextoDeCuadro(Cuadro.Texto);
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
