// The drawing primitives on the page's canvas (costuras/Lienzo.h), through
// its script: the page turns the design's pixels into the screen's.
#include "Densidad.h"
#include "Nativo.h"
#include "Puente.h"

#include <cmath>

bool TLienzoDeLaPagina::Entra(const TBounds& Caja)
{
    Parte = Caja;
    Recortado = false;
    return true;
}

void TLienzoDeLaPagina::Sale()
{
    if (Recortado)
        cv_suelta();
    Recortado = false;
}

void TLienzoDeLaPagina::Recorta()
{
    if (Recortado)
        return;
    cv_recorta(Parte.Left, Parte.Top, Parte.Width, Parte.Height);
    Recortado = true;
}

void TLienzoDeLaPagina::Rellena(const TBounds& Caja, TColor Color)
{
    cv_rectangulo(Parte.Left + Caja.Left, Parte.Top + Caja.Top, Caja.Width, Caja.Height, ColorCss(Color).c_str());
}

void TLienzoDeLaPagina::Contorno(const TBounds& Caja, const TPluma& Pluma, const TBrocha& Brocha)
{
    Figura(Caja, -1, Pluma, Brocha);
}

void TLienzoDeLaPagina::ContornoRedondeado(const TBounds& Caja, int Diametro, const TPluma& Pluma,
                                          const TBrocha& Brocha)
{
    // In device pixels, as a length on a screen of the page's density.
    Figura(Caja, EnPixeles(Diametro, int(std::lround(cv_densidad() * DpiDelDiseno))), Pluma, Brocha);
}

void TLienzoDeLaPagina::Figura(const TBounds& Caja, int Diametro, const TPluma& Pluma, const TBrocha& Brocha)
{
    const int Trazo = Pluma.Estilo == TPenStyle::psDot ? 1 : Pluma.Estilo == TPenStyle::psDashDot ? 2 : 0;
    cv_figura(Parte.Left + Caja.Left, Parte.Top + Caja.Top, Caja.Width, Caja.Height, Diametro,
              ColorCss(Pluma.Color).c_str(), Trazo, ColorCss(Brocha.Color).c_str(),
              Brocha.Estilo == TBrushStyle::bsDiagCross);
}

void TLienzoDeLaPagina::Texto(int X, int Arriba, const TFont& Letra, const std::string& Texto, bool Derecha,
                              double Ensanche)
{
    cv_letrero(Parte.Left + X, Parte.Top + Arriba + CeldaDeTexto(Letra).Base, Letra.Name.c_str(), Letra.Height,
               Letra.Bold, Letra.Italic, ColorCss(Letra.Color).c_str(), Derecha, Ensanche, Texto.c_str());
}

void TLienzoDeLaPagina::Imagen(const TGrafico& Grafico, const TBounds& Caja)
{
    cv_dibujo(Parte.Left + Caja.Left, Parte.Top + Caja.Top, Caja.Width, Caja.Height, Grafico.Imagen);
}
