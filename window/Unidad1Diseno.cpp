// How the window is built: every control with its place, size and look, in
// the order they are created and painted (later over earlier), then the
// tab order and the events.
#include "Unidad1.h"

#include "Conversion.h"

#include <string>

namespace {

// Index k of this table is the k that Imagen takes, so the order of the entries is the numbering
// of the boxes. The constructor also stores each new TImage through it; a box missing here would
// be neither created nor found.
TImage* TForm1::*const CajasDeImagen[] = {
    &TForm1::Image0,  &TForm1::Image1,  &TForm1::Image2,  &TForm1::Image3,  &TForm1::Image4,
    &TForm1::Image5,  &TForm1::Image6,  &TForm1::Image7,  &TForm1::Image8,  &TForm1::Image9,
    &TForm1::Image10, &TForm1::Image11, &TForm1::Image12, &TForm1::Image13, &TForm1::Image14,
    &TForm1::Image15, &TForm1::Image16, &TForm1::Image17, &TForm1::Image18, &TForm1::Image19,
};

// The brush colour comes first here but the pen colour comes first in TAjustes. Both are TColor,
// so swapped arguments would still compile.
TShape::TAjustes Marco(TColor Brocha, TColor Pluma = clBlack)
{
    return {TShapeType::stRoundRect, Pluma, TPenStyle::psDashDot, Brocha, TBrushStyle::bsDiagCross};
}

TShape::TAjustes Banda(TColor Brocha)
{
    return {TShapeType::stRectangle, clBlack, TPenStyle::psDot, Brocha, TBrushStyle::bsDiagCross};
}

// Lines are rectangles two or three pixels thick, so the bracket and the arrow are each made from
// two of them.
TShape::TAjustes Trazo(TColor Pluma)
{
    return {TShapeType::stRectangle, Pluma, TPenStyle::psSolid, clWhite, TBrushStyle::bsSolid};
}

TFont Tahoma16(bool Italica, TColor Color)
{
    return {"Tahoma", 16, true, Italica, Color};
}

// The dividend, the quotient and the remainder: fixed boxes whose numbers
// end at the right edge, over an opaque white box.
TLabel::TAjustes Cifra(TColor Color)
{
    return {Tahoma16(false, Color), false, true, clWhite};
}

} // namespace

// Null until main hands it to CreateForm.
TForm1* Form1 = nullptr;

TImage* TForm1::Imagen(int k) const
{
    // k must be 0 to 19, as nothing checks it here, and the pointer is set only once the
    // constructor has created that box.
    return this->*CajasDeImagen[k];
}

// Names come in index order, lowest position first, which is right to left on screen: (16, 4)
// gives hexadecimal digits 0, 1, 2, 3. A Cuantas of zero or less gives an empty vector.
std::vector<std::string> TForm1::ArchivosMostrados(int Primera, int Cuantas) const
{
    std::vector<std::string> Archivos;
    for (int k = Primera; k < Primera + Cuantas; ++k)
        Archivos.push_back(Imagen(k)->Picture->FileName());
    return Archivos;
}

// What a screen reader calls each control; the image boxes and the number
// labels add what they show as it changes.
void TForm1::NombraParaLectores()
{
    const char* Marcos[] = {"Grupo del dígito hexadecimal 0 (posiciones 0 a 3)",
                            "Grupo del dígito hexadecimal 1 (posiciones 4 a 7)",
                            "Grupo del dígito hexadecimal 2 (posiciones 8 a 11)",
                            "Grupo del dígito hexadecimal 3 (posiciones 12 a 15)"};
    // Same order as Marcos, group 0 being the rightmost frame. Both arrays hold four entries, so
    // NumeroDeGruposHex must not exceed four.
    TShape* Figuras[] = {Shape7, Shape8, Shape9, Shape10};
    for (int g = 0; g < NumeroDeGruposHex; ++g) {
        Figuras[g]->SetAccessibleName(Marcos[g]);
        // The hexadecimal boxes follow the binary ones: with 16 positions, g = 2 names Image18.
        Imagen(NumeroDeDigitos + g)->SetAccessibleName("Dígito hexadecimal " + std::to_string(g));
    }
    for (int k = 0; k < NumeroDeDigitos; ++k)
        Imagen(k)->SetAccessibleName("Posición " + std::to_string(k));
    Shape5->SetAccessibleName("Byte bajo (posiciones 0 a 7)");
    Shape6->SetAccessibleName("Byte alto (posiciones 8 a 15)");
    Shape1->SetAccessibleName("Galera de la división");
    Shape2->SetAccessibleName("Galera de la división");
    Shape3->SetAccessibleName("Flecha del residuo");
    Shape4->SetAccessibleName("Flecha del residuo");
    LblEntrada->SetAccessibleName("Número a convertir");
    LblEntrada->SetFocusControl(TeEntrada);
    Lbl01->SetAccessibleName("Dividendo");
    Label1->SetAccessibleName("Divisor");
    Lbl01C->SetAccessibleName("Cociente");
    Lbl01R->SetAccessibleName("Residuo");
    TeEntrada->SetAccessibleName("Número a convertir");
    // The buttons are named by their captions, which change as the lesson goes on.
}

TForm1::TForm1()
{
    SetCaption("Conversión Decimal a Binaria");
    SetPosition(0, 0);
    SetClientSize(788, 296);
    SetColor(clWhite);
    SetFont({"Tahoma", 11, false, false, clWindowText});

    // Frames start 192 pixels apart but are 193 wide, so neighbours share a border column: Shape8
    // covers 392 to 584, and Shape7 starts at 584. They come first so that the bands and pictures
    // paint over them.
    Shape7 = new TShape(this, "Shape7", {584, 136, 193, 137}, Marco(clBlue));
    Shape8 = new TShape(this, "Shape8", {392, 136, 193, 137}, Marco(clOlive));
    Shape9 = new TShape(this, "Shape9", {200, 136, 193, 137}, Marco(clSkyBlue));
    Shape10 = new TShape(this, "Shape10", {8, 136, 193, 137}, Marco(clMoneyGreen, clMaroon));
    Shape6 = new TShape(this, "Shape6", {8, 136, 385, 65}, Banda(clFuchsia));
    Shape5 = new TShape(this, "Shape5", {392, 136, 385, 65}, Banda(clAqua));

    LblEntrada = new TLabel(this, "LblEntrada", {8, 16, 168, 19}, "Número a convertir: ",
                            {Tahoma16(true, clWindowText), true, false, clWhite});
    // Dividend and quotient both end at x = 340 (290 + 50), which keeps their digits aligned; the
    // remainder ends at 350.
    Lbl01 = new TLabel(this, "Lbl01", {290, 72, 50, 19}, "Num", Cifra(clMenuText));
    Label1 = new TLabel(this, "Label1", {256, 72, 10, 19}, "2", {Tahoma16(false, clWindowText), true, false, clWhite});
    Lbl01C = new TLabel(this, "Lbl01C", {290, 48, 50, 19}, "Coc", Cifra(clMenuText));
    Lbl01R = new TLabel(this, "Lbl01R", {300, 96, 50, 19}, "Res", Cifra(clRed));

    for (int k = 0; k < NumeroDeDigitos; ++k) {
        // Positions run leftwards: k = 0 starts at 728, k = 3 at 584, the left edge of Shape7, and
        // k = 15 at 8. The last box is one pixel wider and overlaps its neighbour at 56.
        const TBounds Lugar{728 - 48 * k, 144, k == NumeroDeDigitos - 1 ? 49 : 48, 48};
        this->*CajasDeImagen[k] = new TImage(this, "Image" + std::to_string(k), Lugar, true);
    }

    Shape1 = new TShape(this, "Shape1", {272, 72, 65, 2}, Trazo(clBlack));
    Shape2 = new TShape(this, "Shape2", {272, 72, 2, 20}, Trazo(clBlack));
    // The horizontal stroke ends at 753 and meets the vertical one at 752, the middle of Image0
    // (728 + 24), which drops to the top of the bands.
    Shape3 = new TShape(this, "Shape3", {340, 104, 413, 3}, Trazo(clBlue));
    Shape4 = new TShape(this, "Shape4", {752, 104, 3, 33}, Trazo(clBlue));

    // One left edge per group, 192 apart like the frames, so each digit sits below its own four
    // positions.
    const int IzquierdaHex[] = {656, 464, 272, 80};
    for (int g = 0; g < NumeroDeGruposHex; ++g)
        this->*CajasDeImagen[NumeroDeDigitos + g] =
            new TImage(this, "Image" + std::to_string(NumeroDeDigitos + g), {IzquierdaHex[g], 208, 57, 57}, false);

    BtnConvierte = new TButton(this, "BtnConvierte", {240, 16, 121, 25}, "Convierte a Binario");
    TeEntrada = new TEdit(this, "TeEntrada", {184, 16, 49, 21});
    BtnSiguiente = new TButton(this, "BtnSiguiente", {368, 16, 91, 25}, "Siguiente Etapa");
    BtnBorra = new TButton(this, "BtnBorra", {672, 16, 75, 25}, "BORRA");
    BtnHexadecimal = new TButton(this, "BtnHexadecimal", {512, 16, 145, 25}, "Convierte a Hexadecimal");

    SetTabOrder({BtnConvierte, TeEntrada, BtnSiguiente, BtnBorra, BtnHexadecimal});
    // Needs every control to exist already, since it dereferences them all.
    NombraParaLectores();

    // Handlers are bound last, when all the controls they may touch have been created.
    OnCreate = Evento(this, &TForm1::FormCreate);
    BtnConvierte->OnClick = Evento(this, &TForm1::BtnConvierteClick);
    BtnSiguiente->OnClick = Evento(this, &TForm1::BtnSiguienteClick);
    BtnBorra->OnClick = Evento(this, &TForm1::BtnBorraClick);
    BtnHexadecimal->OnClick = Evento(this, &TForm1::BtnHexadecimalClick);
}
