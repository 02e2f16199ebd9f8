// The Windows side of controls, windows and pictures: for the Windows
// backend and for the test support built on it, nothing else.
//
// Buttons and the entry field are the system's own child windows; labels,
// shapes and image boxes are not windows: the form paints them itself, in
// the order they were created, in its WM_PAINT (into a memory DC that is
// then copied to the screen, so nothing flickers).
#pragma once

#include "Densidad.h"
#include "Formas.h"
#include "costuras/Aplicacion.h"
#include "costuras/Control.h"
#include "costuras/Lienzo.h"

#include "win32/Sistema.h"

#include "Accesible.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

// ---- One holder per kind of handle, so that none is ever leaked

struct TBorraObjetoGdi {
    void operator()(HGDIOBJ h) const { DeleteObject(h); }
};
template <class H>
using TObjetoGdi = std::unique_ptr<std::remove_pointer_t<H>, TBorraObjetoGdi>;
using TFuenteGdi = TObjetoGdi<HFONT>;
using TPlumaGdi = TObjetoGdi<HPEN>;
using TBrochaGdi = TObjetoGdi<HBRUSH>;
using TMapaGdi = TObjetoGdi<HBITMAP>;

// A decoded picture's icon, which the boxes showing the same image share
// (Graficos.cpp): each holds one use of it, and the last frees it.
struct TDestruyeIcono {
    void operator()(HICON h) const;
};
using TIconoGdi = std::unique_ptr<std::remove_pointer_t<HICON>, TDestruyeIcono>;

struct TBorraDc {
    void operator()(HDC h) const { DeleteDC(h); }
};
using TDcMemoria = std::unique_ptr<std::remove_pointer_t<HDC>, TBorraDc>;

// The screen's DC, for measuring, for as long as the holder lives.
class TDcPantalla {
public:
    TDcPantalla() : Dc(GetDC(nullptr)) {}
    ~TDcPantalla() { ReleaseDC(nullptr, Dc); }
    TDcPantalla(const TDcPantalla&) = delete;
    TDcPantalla& operator=(const TDcPantalla&) = delete;
    HDC get() const { return Dc; }

private:
    HDC Dc;
};

// An object selected into a DC for as long as the holder lives.
class TSeleccion {
public:
    TSeleccion(HDC Dc, HGDIOBJ Objeto) : Dc(Dc), Anterior(SelectObject(Dc, Objeto)) {}
    ~TSeleccion() { SelectObject(Dc, Anterior); }
    TSeleccion(const TSeleccion&) = delete;
    TSeleccion& operator=(const TSeleccion&) = delete;

private:
    HDC Dc;
    HGDIOBJ Anterior;
};

COLORREF ColorGdi(TColor Color);
// The font at its height on a screen of Dpi dots per inch.
TFuenteGdi FuenteGdi(const TFont& Font, int Dpi);

// ---- Dense screens

// Tells the system that the program lays itself out for each screen's
// density (per monitor where the system knows that, else for the system's),
// so that the system does not stretch a 96-DPI picture of the window. Only
// the awareness: the controls keep the classic look.
void DeclaraConscienteDeLaDensidad();
// The dots per inch of the screen the window is on.
int DpiDeLaVentana(HWND Ventana);
// The window's outer rectangle for a client area of r, at that density.
void AjustaAlMarco(RECT& r, DWORD Estilo, DWORD EstiloEx, int Dpi);

// ---- Controls, windows, pictures

struct TNativo final : TLadoDelControl {
    explicit TNativo(HWND Padre) : Padre(Padre) {}
    TNativo(const TNativo&) = delete;
    TNativo& operator=(const TNativo&) = delete;

    HWND Padre;            // the form's window
    HWND Hwnd = nullptr;   // the control's own window, for buttons and the entry field
    TBounds Caja{};
    bool Visible = true;
    bool NombradoPorSuTexto = false;  // a button: a reader is told its new caption as its new name
    TLeidoPorLector Lector;  // what a screen reader reads of the control

    void EsDe(TControl& Control, const std::string& Nombre) override;
    TBounds Donde() const noexcept override { return Caja; }
    void Coloca(const TBounds& B) override;
    bool SeVe() const override { return Visible; }
    void Muestra(bool Si) override;
    bool Habilitado() const override { return Hwnd && IsWindowEnabled(Hwnd); }
    // The focus is the system's: a control of the window's while it is active.
    bool TieneElFoco() const override { return Hwnd && GetFocus() == Hwnd && LeidoDe(Hwnd); }
    bool PintadoPorLaForma() const override { return !Hwnd; }
    std::string Texto() const override;
    void PonTexto(const std::string& Texto) override;
    void PonNombreAccesible(const std::string& Nombre) override;
    void PonDescripcionAccesible(const std::string& Descripcion) override;
    void Habilita(bool Si) override;
    void Enfoca() override;
    void Nombra(TNativo& Nombrado) override;
    TTamanoDeTexto MideTexto(const TFont& Letra, const std::string& Texto) const override;
    double Densidad() const override;
    void Repinta() override;

    // The font a system control's text is drawn in (none for a painted one).
    HFONT Fuente() const;
    // Asks the form to paint the control's box again.
    void Invalida() const;
    // The density of the form's screen, and the box on it in device pixels.
    int Dpi() const;
    TCajaEnPixeles EnPantalla() const { return EnPixeles(Caja.Left, Caja.Top, Caja.Width, Caja.Height, Dpi()); }
    // The form moved to a screen of another density (its Dpi is the new
    // one): a system control takes its new place and the form's new font.
    void CambiaDpi(HFONT FuenteDeLaForma);
};

// The painted controls drawn on a DC, each box in the device pixels the
// window's density gives it.
class TLienzoGdi final : public TLienzo {
public:
    TLienzoGdi(HDC Dc, int Dpi) : Dc(Dc), Dpi(Dpi) {}

    bool Entra(const TBounds& Caja) override;
    void Sale() override;
    void Recorta() override {}
    void Rellena(const TBounds& Caja, TColor Color) override;
    void Contorno(const TBounds& Caja, const TPluma& Pluma, const TBrocha& Brocha) override;
    void ContornoRedondeado(const TBounds& Caja, int Diametro, const TPluma& Pluma, const TBrocha& Brocha) override;
    void Texto(int X, int Arriba, const TFont& Letra, const std::string& Texto, bool Derecha, double Ensanche) override;
    // The system makes a true bold.
    bool NegritaSinTrazoPropio(const TFont&) const override { return false; }
    void Imagen(const TGrafico& Grafico, const TBounds& Caja) override;

private:
    // A box of the control's, from its corner, on the device pixels.
    RECT EnPantalla(const TBounds& Caja) const;
    void Figura(const TBounds& Caja, int Diametro, const TPluma& Pluma, const TBrocha& Brocha);

    HDC Dc;
    int Dpi;
    TBounds Parte{};          // the control's box, as designed
    TCajaEnPixeles Pixeles{};  // on the screen
    int Guardado = 0;
};

struct TVentanaNativa final : TLadoDeLaVentana {
    void Abre(TForm& Forma) override;
    void Cierra() override;
    std::unique_ptr<TNativo> NuevoBoton(TButton& Boton, const std::string& Caption) override;
    std::unique_ptr<TNativo> NuevaEntrada() override;
    std::unique_ptr<TNativo> NuevaEtiqueta(const TLabel& Etiqueta, const TLabel::TAjustes& Ajustes) override;
    std::unique_ptr<TNativo> NuevaImagen(const TImage& Imagen) override;
    std::unique_ptr<TNativo> NuevaFigura(const TShape& Figura) override;
    void Adopta(TNativo& Control) override;
    HWND Hwnd = nullptr;
    bool Principal = false;  // closing it ends the program
    int Dpi = DpiDelDiseno;  // of the screen the window is on
    TFont Letra;             // the form's font as designed
    TFuenteGdi Fuente;       // of the buttons and the entry field, at Dpi
    int AnchoCliente = 0, AltoCliente = 0;  // the client area as designed
    TColor Color = clWhite;
    TBrochaGdi Fondo;
    std::vector<const TNativo*> Pintados;  // in creation order
    HWND RecienEnfocado = nullptr;         // focused by the program in the event being handled
    TLeidoPorLector Lector;                // what a screen reader reads of the window itself

    // Paints the window's own area (the painted controls over its colour).
    void Pinta(HDC Dc) const;
    std::string LeeTitulo() const override;
    void PonTitulo(const std::string& Titulo) override;
    void PonLugar(int Left, int Top) override;
    void PonAreaCliente(int Ancho, int Alto) override;
    void PonColor(TColor Color) override;
    void PonLetra(const TFont& Letra, const TForm& Forma) override;
    void PonOrdenTab(const std::vector<TControl*>& Orden) override;
    void Muestra(TControl* PrimerFoco) override;
    void DescribeAnunciante(TControl* Portador, const std::string& Texto) override;
    void DiEnVivo(const std::string& Texto) override;
};

// The program moved the focus to Control, a child of the form Forma: tells
// the readers (Wine raises no event for it) and remembers it until the
// event being handled is over (see TForm::Anuncia).
void EnfocadoPorElPrograma(HWND Forma, HWND Control);

// Raises now the description changes TForm::Anuncia left for the end of the
// event being handled (before a box opens, so that they are heard first).
void AvisaDescripcionesPendientes();

struct TGrafico {
    bool Vacio() const { return !Icono; }
    TIconoGdi Icono;
    int Ancho = 0, Alto = 0;  // of the image loaded
};

// Screen readers on Windows hear the program through Microsoft Active
// Accessibility (Accesible.h): the buttons and the entry field with the
// program's names and descriptions, and what TForm::Anuncia tells; the
// painted labels, shapes and image boxes are children of the window's
// object. A reader speaks the new name of the control that has the focus.
constexpr bool OyeNombreDelFoco = true;
// It reads the window as the window, not as a document.
constexpr bool LeeComoDocumento = false;

struct TApplication::Toolkit final : TKit {
    void Abre(TApplication& Aplicacion) override;
    void HazPrincipal(TForm& Principal) override;
    void Bucle() override;
    // The program file's path, as the system names it (win32/Sistema.h).
    std::string RutaDelPrograma() const override { return RutaDelEjecutable(); }
    void MuestraEnPantalla(const TCuadro& Cuadro) override;
    void DescartaEntradaPendiente() override;
    std::function<void()> RecuerdaFoco() override;
    bool DecodificaImagen(const std::string& Datos, const TEntradaIcono& Entrada, TGrafico& Destino) override;
};

// The form's side of a form's window; null for any other window.
TVentanaNativa* VentanaNativaDe(HWND Ventana);

// Handles one message as the program's loop does: the dialog keys (Tab,
// Shift+Tab, Enter and Space on buttons) first, then the usual dispatch.
void ProcesaMensaje(MSG& Mensaje);
