// The drawing primitives on GDI, in the device pixels of the window's
// density (costuras/Lienzo.h).
#include "Nativo.h"

bool TLienzoGdi::Entra(const TBounds& Caja)
{
    Parte = Caja;
    Pixeles = EnPixeles(Caja.Left, Caja.Top, Caja.Width, Caja.Height, Dpi);
    // A control outside the area being painted has nothing to draw.
    const RECT Zona{Pixeles.Left, Pixeles.Top, Pixeles.Left + Pixeles.Width, Pixeles.Top + Pixeles.Height};
    if (!RectVisible(Dc, &Zona))
        return false;
    Guardado = SaveDC(Dc);
    SetViewportOrgEx(Dc, Pixeles.Left, Pixeles.Top, nullptr);
    IntersectClipRect(Dc, 0, 0, Pixeles.Width, Pixeles.Height);
    return true;
}

void TLienzoGdi::Sale() { RestoreDC(Dc, Guardado); }

RECT TLienzoGdi::EnPantalla(const TBounds& Caja) const
{
    const TCajaEnPixeles p =
        EnPixeles(Parte.Left + Caja.Left, Parte.Top + Caja.Top, Caja.Width, Caja.Height, Dpi);
    const int x = p.Left - Pixeles.Left, y = p.Top - Pixeles.Top;
    return {x, y, x + p.Width, y + p.Height};
}

void TLienzoGdi::Rellena(const TBounds& Caja, TColor Color)
{
    const RECT r = EnPantalla(Caja);
    const TBrochaGdi Relleno(CreateSolidBrush(ColorGdi(Color)));
    FillRect(Dc, &r, Relleno.get());
}

void TLienzoGdi::Contorno(const TBounds& Caja, const TPluma& Pluma, const TBrocha& Brocha)
{
    Figura(Caja, -1, Pluma, Brocha);
}

void TLienzoGdi::ContornoRedondeado(const TBounds& Caja, int Diametro, const TPluma& Pluma, const TBrocha& Brocha)
{
    Figura(Caja, Diametro, Pluma, Brocha);
}

void TLienzoGdi::Figura(const TBounds& Caja, int Diametro, const TPluma& Pluma, const TBrocha& Brocha)
{
    const int Estilo = Pluma.Estilo == TPenStyle::psDot       ? PS_DOT
                       : Pluma.Estilo == TPenStyle::psDashDot ? PS_DASHDOT
                                                              : PS_SOLID;
    const TPlumaGdi p(CreatePen(Estilo, 1, ColorGdi(Pluma.Color)));
    const TBrochaGdi b(Brocha.Estilo == TBrushStyle::bsSolid ? CreateSolidBrush(ColorGdi(Brocha.Color))
                                                             : CreateHatchBrush(HS_DIAGCROSS, ColorGdi(Brocha.Color)));
    TSeleccion ConPluma(Dc, p.get());
    TSeleccion ConBrocha(Dc, b.get());
    // The hatch leaves the background between its lines see-through.
    SetBkMode(Dc, TRANSPARENT);
    // The outline runs through the design's first and last pixels, where
    // the screen puts them; the pen is one device pixel on any screen, and
    // the hatch keeps its device pixels too.
    const int Izquierda = EnPixeles(Caja.Left, Dpi), Arriba = EnPixeles(Caja.Top, Dpi);
    const int Derecha = Izquierda + EnPixeles(Caja.Width - 1, Dpi) + 1;
    const int Abajo = Arriba + EnPixeles(Caja.Height - 1, Dpi) + 1;
    if (Diametro >= 0) {
        const int d = EnPixeles(Diametro, Dpi);
        RoundRect(Dc, Izquierda, Arriba, Derecha, Abajo, d, d);
    } else {
        Rectangle(Dc, Izquierda, Arriba, Derecha, Abajo);
    }
}

// The system puts the baseline where the font's own figures say (its
// OS/2 table), from the line's top.
void TLienzoGdi::Texto(int X, int Arriba, const TFont& Letra, const std::string& Texto, bool Derecha, double)
{
    const TFuenteGdi Fuente = FuenteGdi(Letra, Dpi);
    TSeleccion f(Dc, Fuente.get());
    SetBkMode(Dc, TRANSPARENT);
    SetTextColor(Dc, ColorGdi(Letra.Color));
    const RECT Todo = EnPantalla({0, 0, Parte.Width, Parte.Height});
    const RECT Desde = EnPantalla({X, Arriba, 0, 0});
    RECT r = Todo;
    r.top = Desde.top;
    (Derecha ? r.right : r.left) = Desde.left;
    const UINT Formato = DT_NOPREFIX | DT_TOP | (Derecha ? DT_RIGHT | DT_RTLREADING : DT_LEFT);
    const std::wstring t = Utf16(Texto);
    DrawTextW(Dc, t.c_str(), int(t.size()), &r, Formato);
}

// The image the load chose for this density, over the pixels it takes.
void TLienzoGdi::Imagen(const TGrafico& Grafico, const TBounds& Caja)
{
    DrawIconEx(Dc, EnPixeles(Caja.Left, Dpi), EnPixeles(Caja.Top, Dpi), Grafico.Icono.get(),
               EnPixeles(Caja.Width, Dpi), EnPixeles(Caja.Height, Dpi), 0, nullptr, DI_NORMAL);
}
