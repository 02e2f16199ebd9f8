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

std::string TVentanaNativa::LeeTitulo() const { return windowTitle().toStdString(); }
void TVentanaNativa::PonTitulo(const std::string& Value) { setWindowTitle(Qs(Value)); }
void TVentanaNativa::PonLugar(int Left, int Top) { move(Left, Top); }
void TVentanaNativa::PonAreaCliente(int Width, int Height) { resize(Width, Height); }

void TVentanaNativa::PonColor(TColor Value)
{
    QPalette Paleta = palette();
    Paleta.setColor(QPalette::Window, ColorQt(Value));
    setPalette(Paleta);
    setAutoFillBackground(true);
}

void TVentanaNativa::PonLetra(const TFont& Value, const TForm&)
{
    setFont(FuenteQt(Value));
    QPalette Paleta = palette();
    Paleta.setColor(QPalette::WindowText, ColorQt(Value.Color));
    setPalette(Paleta);
}

void TVentanaNativa::PonOrdenTab(const std::vector<TControl*>& Order)
{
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
