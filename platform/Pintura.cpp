// The painted controls, drawn the same on every toolkit over its canvas
// (costuras/Lienzo.h).
#include "Controles.h"
#include "Densidad.h"
#include "Formas.h"
#include "Iconos.h"
#include "Nativo.h"
#include "costuras/Lienzo.h"

namespace {

// How much the strokes of a bold text are widened, sideways only, where the
// face has no bold outlines of its own (as the bold Tahoma found on Linux,
// Wine's, and the one the page embeds): a fraction of the character height,
// 1.1 pixels at the labels' 16, so that it carries the ink of a true bold
// (92 % to 109 % of it, line by line, in the lessons that
// tests/apoyo/qt/pantalla.cpp compares; 103 % all together). No taller: the
// text keeps its rows.
constexpr double EnsancheDeNegrita = 1.1 / 16;

void PintaFigura(const TShape& Figura, const TBounds& Caja, TLienzo& Lienzo)
{
    const TShape::TAjustes& A = Figura.Ajustes();
    const TPluma Pluma{A.PenColor, A.PenStyle};
    const TBrocha Brocha{A.BrushColor, A.BrushStyle};
    if (A.Shape == TShapeType::stRoundRect)
        Lienzo.ContornoRedondeado(Caja, DiametroDeEsquina(Caja.Width, Caja.Height, DpiDelDiseno), Pluma, Brocha);
    else
        Lienzo.Contorno(Caja, Pluma, Brocha);
}

// From the top-left corner, at its own size or scaled into the box.
void PintaImagen(const TImage& Imagen, const TBounds& Caja, TLienzo& Lienzo)
{
    const TPicture& Foto = *Imagen.Picture;
    if (Foto.Empty())
        return;
    const TTamano t = TamanoEnLaCaja({Foto.Width(), Foto.Height()}, {Caja.Width, Caja.Height}, Imagen.Stretch());
    Lienzo.Imagen(Foto.Grafico(), {0, 0, t.Ancho, t.Alto});
}

// The box filled with its colour, and one line of text from its top.
void PintaEtiqueta(const TLabel& Etiqueta, const TBounds& Caja, TLienzo& Lienzo)
{
    const TLabel::TAjustes& A = Etiqueta.Ajustes();
    Lienzo.Recorta();
    Lienzo.Rellena(Caja, A.Color);
    const std::string Texto = Etiqueta.Caption();
    if (Texto.empty())
        return;
    const double Ensanche =
        A.Font.Bold && Lienzo.NegritaSinTrazoPropio(A.Font) ? EnsancheDeNegrita * A.Font.Height : 0;
    Lienzo.Texto(A.RightAlign ? Caja.Width : 0, 0, A.Font, Texto, A.RightAlign, Ensanche);
}

} // namespace

void PintaParte(const TControl& Parte, TLienzo& Lienzo)
{
    const TBounds Caja{0, 0, Parte.Width(), Parte.Height()};
    if (Caja.Width <= 0 || Caja.Height <= 0)
        return;
    if (const auto* Figura = dynamic_cast<const TShape*>(&Parte))
        PintaFigura(*Figura, Caja, Lienzo);
    else if (const auto* Imagen = dynamic_cast<const TImage*>(&Parte))
        PintaImagen(*Imagen, Caja, Lienzo);
    else if (const auto* Etiqueta = dynamic_cast<const TLabel*>(&Parte))
        PintaEtiqueta(*Etiqueta, Caja, Lienzo);
}

void PintaPartes(const TForm& Forma, TLienzo& Lienzo)
{
    for (int i = 0; i < Forma.ControlCount(); ++i) {
        const TControl& Parte = *Forma.Controls(i);
        const TBounds Caja = Parte.Nativo().Donde();
        if (!Parte.Nativo().PintadoPorLaForma() || !Parte.Visible() || Caja.Width <= 0 || Caja.Height <= 0)
            continue;
        if (!Lienzo.Entra(Caja))
            continue;
        PintaParte(Parte, Lienzo);
        Lienzo.Sale();
    }
}
