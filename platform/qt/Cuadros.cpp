// The real boxes, as Qt draws them.
#include "Interno.h"
#include "QtPuente.h"

#include <QMessageBox>

void MuestraEnPantalla(const TCuadro& Cuadro)
{
    QMessageBox Caja(Cuadro.Tipo == TTipoCuadro::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                     Qs(Cuadro.Titulo), Qs(Cuadro.Texto), QMessageBox::Ok);
    // The text is the user's or a failure's: never read as markup.
    Caja.setTextFormat(Qt::PlainText);
    Caja.exec();
}
