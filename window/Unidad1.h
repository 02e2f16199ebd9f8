// The program's one window.
//
// TForm1 holds the forty controls under their names (built in
// Unidad1Diseno.cpp), the two display routines and the event handlers.
// A click runs one handler to its end: the handlers read and change
// EstadoConversion (the conversion core) and draw through Limpia and
// ConvierteDigito; every picture comes from an icon file (Imagenes.h).
#pragma once

#include "Formas.h"

#include <string>
#include <vector>

class TForm1 : public TForm {
public:
    TForm1();

    // Division box: dividend, divisor, quotient and remainder, and the bracket.
    TLabel* LblEntrada;
    TLabel* Lbl01;
    TLabel* Label1;
    TLabel* Lbl01C;
    TLabel* Lbl01R;
    TShape* Shape1;
    TShape* Shape2;
    // The arrow from the remainder down to the new digit.
    TShape* Shape3;
    TShape* Shape4;
    // The two byte bands, then the four frames of the hexadecimal groups.
    TShape* Shape5;
    TShape* Shape6;
    TShape* Shape7;
    TShape* Shape8;
    TShape* Shape9;
    TShape* Shape10;
    // Binary positions 0 (right) to 15 (left), then hexadecimal digits 0 to 3.
    TImage *Image0, *Image1, *Image2, *Image3, *Image4, *Image5, *Image6, *Image7, *Image8, *Image9;
    TImage *Image10, *Image11, *Image12, *Image13, *Image14, *Image15;
    TImage *Image16, *Image17, *Image18, *Image19;

    TButton* BtnConvierte;
    TEdit* TeEntrada;
    TButton* BtnSiguiente;
    TButton* BtnBorra;
    TButton* BtnHexadecimal;

    void FormCreate(TObject* Sender);
    void BtnConvierteClick(TObject* Sender);
    void BtnSiguienteClick(TObject* Sender);
    void BtnBorraClick(TObject* Sender);
    void BtnHexadecimalClick(TObject* Sender);

    // Blanks every image box and hides the division box, the arrow, the bands and the frames.
    void Limpia();
    // One division step of EstadoConversion, shown as by hand.
    void ConvierteDigito();

    // Image k: binary position k for k = 0..15, hexadecimal digit k - 16 after that.
    TImage* Imagen(int k) const;
    // The files shown by Cuantas image boxes from Imagen(Primera) on.
    std::vector<std::string> ArchivosMostrados(int Primera, int Cuantas) const;

private:
    void AjustaCajaDivision(int Numero);
    void NombraParaLectores();
};

extern TForm1* Form1;
