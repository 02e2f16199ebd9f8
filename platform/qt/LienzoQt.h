// Inside the Qt backend: the drawing primitives over a QPainter, for a
// painted control's own widget (costuras/Lienzo.h).
#pragma once

#include "Letras.h"
#include "costuras/Lienzo.h"

class QFont;
class QPainter;
class QWidget;

// Draws in the widget's logical pixels (the design's: Qt scales the painter
// to the screen), the text in the font the widget was given.
class TLienzoQt final : public TLienzo {
public:
    TLienzoQt(QPainter& Pintor, const QWidget& Widget) : p(Pintor), W(Widget) {}

    // The widget is the box, and clips to it.
    bool Entra(const TBounds&) override { return true; }
    void Sale() override {}
    void Recorta() override {}
    void Rellena(const TBounds& Caja, TColor Color) override;
    void Contorno(const TBounds& Caja, const TPluma& Pluma, const TBrocha& Brocha) override;
    void ContornoRedondeado(const TBounds& Caja, int Diametro, const TPluma& Pluma, const TBrocha& Brocha) override;
    void Texto(int X, int Arriba, const TFont& Letra, const std::string& Texto, bool Derecha, double Ensanche) override;
    bool NegritaSinTrazoPropio(const TFont& Letra) const override;
    void Imagen(const TGrafico& Grafico, const TBounds& Caja) override;

private:
    void Figura(const TPluma& Pluma, const TBrocha& Brocha);

    QPainter& p;
    const QWidget& W;
};

// Where a line of text in the font sits (Letras.h).
TCeldaDeTexto CeldaDeTexto(const QFont& Fuente);
