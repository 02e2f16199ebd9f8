#include "Formas.h"

#include "Interno.h"
#include "LectorQt.h"
#include "Nativo.h"
#include "Conversiones.h"

#include <QWidget>

#include <string>

// ---- TForm

TForm::TForm() : Ventana(std::make_unique<TVentanaNativa>()) {}

TForm::~TForm()
{
    // The widgets go first, so that no signal reaches a control being destroyed.
    Ventana.reset();
    Controles.clear();
}

void TForm::Adopt(TControl* Control) { Controles.emplace_back(Control); }

std::string TForm::Caption() const { return Ventana->windowTitle().toStdString(); }
void TForm::SetCaption(const std::string& Value) { Ventana->setWindowTitle(Qs(Value)); }
void TForm::SetPosition(int Left, int Top) { Ventana->move(Left, Top); }
void TForm::SetClientSize(int Width, int Height) { Ventana->resize(Width, Height); }

void TForm::SetColor(TColor Value)
{
    QPalette Paleta = Ventana->palette();
    Paleta.setColor(QPalette::Window, ColorQt(Value));
    Ventana->setPalette(Paleta);
    Ventana->setAutoFillBackground(true);
}

void TForm::SetFont(const TFont& Value)
{
    Ventana->setFont(FuenteQt(Value));
    QPalette Paleta = Ventana->palette();
    Paleta.setColor(QPalette::WindowText, ColorQt(Value.Color));
    Ventana->setPalette(Paleta);
}

void TForm::SetTabOrder(const std::vector<TControl*>& Order)
{
    OrdenTab = Order;
    for (std::size_t i = 1; i < Order.size(); ++i)
        QWidget::setTabOrder(Widget(Order[i - 1]), Widget(Order[i]));
}

void DescribeAnunciante(TForm& Forma, TControl* Portador, const std::string& Texto)
{
    QWidget* w = Portador ? Widget(Portador) : Widget(&Forma);
    w->setAccessibleDescription(Qs(Texto));
    RepiteAlLector(w, TPropiedadLeida::Descripcion);
}

// A reader speaks the description as it changes.
void DiEnVivo(TForm&, const std::string&) {}

void TVentanaNativa::Muestra(TControl* PrimerFoco)
{
    if (PrimerFoco)
        Widget(PrimerFoco)->setFocus(Qt::TabFocusReason);
    show();
}
