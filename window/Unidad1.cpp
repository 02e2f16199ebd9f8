// The window's display routines and event handlers, and the two tables that
// place the division box and the arrow. Each works straight through its
// steps in order: when a picture fails to load, the steps before it stay done
// and the ones after it are not done. ConvierteDigito adds one thing on such
// a failure: it sets the quotient back to the dividend before passing the
// failure on, so that the next click repeats the same division at the same
// position. Each command ends by telling a screen reader what it showed
// (Narracion.h).
#include "Unidad1.h"

#include "Conversion.h"
#include "Dialogos.h"
#include "Imagenes.h"
#include "Narracion.h"
#include "SysUtils.h"

namespace {

const char* const TituloEntrada = "Valor de Entrada";

// The division box follows the number of decimal digits of the dividend: the
// bar's width, and the Left of the three number labels, which are 50 wide
// and right-aligned, so the numbers end where the bar ends.
struct TCajaDivision {
    int Hasta;  // the largest dividend of the row
    int AnchoBarra;
    int IzquierdaCifras;
};

const TCajaDivision CajasDivision[] = {
    {9, 15, 237}, {99, 25, 247}, {999, 35, 257}, {9999, 45, 267}, {99999, 55, 277},
};

// Where the arrow runs for each binary position: the vertical arm drops at
// the centre of Image k; the horizontal arm joins it to the remainder.
struct TFlecha {
    int IzquierdaVertical;
    int IzquierdaHorizontal;
    int AnchoHorizontal;
};

const TFlecha Flechas[NumeroDeDigitos] = {
    {752, 340, 413}, {704, 340, 365}, {656, 340, 317}, {608, 340, 269},
    {560, 340, 221}, {512, 340, 173}, {464, 340, 125}, {416, 340, 77},
    {368, 340, 29},  {320, 300, 0},   {272, 300, 0},   {224, 225, 45},
    {176, 177, 93},  {128, 129, 141}, {80, 81, 189},   {32, 33, 237},
};

} // namespace

void TForm1::Limpia()
{
    // What was told of the display no longer holds.
    Anuncia("");
    Shape1->SetVisible(false);
    Shape2->SetVisible(false);
    Label1->SetVisible(false);
    Lbl01->SetCaption("");
    Lbl01C->SetCaption("");
    Lbl01R->SetCaption("");
    for (TShape* Figura : {Shape3, Shape4, Shape5, Shape6, Shape7, Shape8, Shape9, Shape10})
        Figura->SetVisible(false);
    for (int k = 0; k < NumeroDeDigitos + NumeroDeGruposHex; ++k)
        CargaImagen(Imagen(k), ArchivoBlanco);
}

void TForm1::AjustaCajaDivision(int Numero)
{
    if (Numero < 0)
        return;
    for (const TCajaDivision& Fila : CajasDivision)
        if (Numero <= Fila.Hasta) {
            Shape1->SetWidth(Fila.AnchoBarra);
            Lbl01C->SetLeft(Fila.IzquierdaCifras);
            Lbl01->SetLeft(Fila.IzquierdaCifras);
            Lbl01R->SetLeft(Fila.IzquierdaCifras);
            return;
        }
}

void TForm1::ConvierteDigito()
{
    const int k = EstadoConversion.Etapa;
    Shape1->SetVisible(true);
    Shape2->SetVisible(true);
    Label1->SetVisible(true);
    AjustaCajaDivision(EstadoConversion.Numero);
    Lbl01->SetCaption(IntToStr(EstadoConversion.Numero));
    DivideNumero();
    Lbl01C->SetCaption(IntToStr(EstadoConversion.Cociente));
    Lbl01R->SetCaption(IntToStr(EstadoConversion.Residuo));
    Shape3->SetVisible(true);
    Shape4->SetVisible(true);
    TEtapaMostrada Mostrada{EstadoConversion.Numero, EstadoConversion.Cociente, EstadoConversion.Residuo};
    if (k >= 0 && k < NumeroDeDigitos) {
        const TFlecha& Flecha = Flechas[k];
        Shape4->SetLeft(Flecha.IzquierdaVertical);
        Shape3->SetLeft(Flecha.IzquierdaHorizontal);
        Shape3->SetWidth(Flecha.AnchoHorizontal);
        try {
            CargaImagen(Imagen(k), ArchivoBit(EstadoConversion.Residuo == 1 ? 1 : 0, true));
            RegistraDigito(k);
            Mostrada.ConDigito = true;
            Mostrada.Posicion = k;
            Mostrada.Digito = EstadoConversion.Digitos[k];
            if (k >= 1)
                CargaImagen(Imagen(k - 1), ArchivoBit(EstadoConversion.Digitos[k - 1], false));
        } catch (...) {
            // The step did not finish, so the next one repeats it at the same
            // position: it must divide the same dividend again, or the digit
            // of this position would be lost.
            EstadoConversion.Cociente = EstadoConversion.Numero;
            Anuncia(DiceEtapa(Mostrada));
            throw;
        }
    }
    EstadoConversion.Etapa = k + 1;
    Anuncia(DiceEtapa(Mostrada));
}

void TForm1::FormCreate(TObject*)
{
    Limpia();
    EstadoConversion.Etapa = 0;
    BtnSiguiente->SetCaption("Siguiente Etapa");
    BtnSiguiente->SetEnabled(false);
}

void TForm1::BtnConvierteClick(TObject*)
{
    Limpia();
    BtnSiguiente->SetCaption("Siguiente Etapa");
    BtnSiguiente->SetEnabled(true);
    EstadoConversion.Etapa = 0;

    // An empty entry is told before anything is read; a text that is not a
    // number ends the click here, through the error box.
    const TResultadoEntrada Entrada = ValidaEntrada(TeEntrada->Text());
    if (Entrada.Tipo == TEntrada::Vacia) {
        MessageBoxA("Por favor introduzca un Número Decimal", TituloEntrada);
        return;
    }
    EstadoConversion.Numero = Entrada.Valor;
    if (Entrada.Tipo == TEntrada::Excede) {
        MessageBoxA("Un número menor a 65536", TituloEntrada);
        return;
    }
    if (Entrada.Tipo == TEntrada::Negativa) {
        MessageBoxA("Un número mayor o igual a 0", TituloEntrada);
        return;
    }

    BtnConvierte->SetEnabled(false);
    BtnSiguiente->SetFocus();
    for (int& Digito : EstadoConversion.Digitos)
        Digito = 0;
    ConvierteDigito();
}

void TForm1::BtnSiguienteClick(TObject*)
{
    BtnConvierte->SetEnabled(false);
    if (EstadoConversion.Cociente != 0) {
        BtnSiguiente->SetCaption("Continúa...");
        EstadoConversion.Numero = EstadoConversion.Cociente;
        ConvierteDigito();
        return;
    }

    // Finished: the positions no step reached show 0, the arrow gives way to
    // the two byte bands.
    for (int k = 1; k < NumeroDeDigitos; ++k)
        if (EstadoConversion.Etapa <= k)
            CargaImagen(Imagen(k), ArchivoBit(0, false));
    Shape3->SetVisible(false);
    Shape4->SetVisible(false);
    Shape5->SetVisible(true);
    Shape6->SetVisible(true);
    BtnSiguiente->SetCaption("¡Se Terminó!");
    BtnConvierte->SetEnabled(true);
    Anuncia(DiceTerminado(ArchivosMostrados(0, NumeroDeDigitos)));
}

void TForm1::BtnBorraClick(TObject*)
{
    Limpia();
    BtnConvierte->SetEnabled(true);
    BtnSiguiente->SetEnabled(false);
    Anuncia(DiceBorrado());
}

void TForm1::BtnHexadecimalClick(TObject*)
{
    Shape5->SetVisible(false);
    Shape6->SetVisible(false);
    for (TShape* Marco : {Shape7, Shape8, Shape9, Shape10})
        Marco->SetVisible(true);
    for (int g = 0; g < NumeroDeGruposHex; ++g)
        CargaImagen(Imagen(NumeroDeDigitos + g), ArchivoHex(ValorHex(g)));
    Anuncia(DiceHexadecimal(ArchivosMostrados(NumeroDeDigitos, NumeroDeGruposHex)));
}
