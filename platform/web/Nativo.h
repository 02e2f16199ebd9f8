// The browser side of controls, windows and pictures: for the web backend
// and for the test support built on it, nothing else.
//
// The page (conversor.html, its script in pagina/, a file for each job) holds each window as a
// block of the page: a canvas the form paints its labels, shapes and image
// boxes on, in the order they were created, and over it the buttons and the
// entry field as the page's own controls. Each control has a page element
// of its own, found by its number: a painted control's is a see-through
// block over its box that tells a screen reader its name and what it shows.
#pragma once

#include "Formas.h"
#include "Letras.h"
#include "costuras/Aplicacion.h"
#include "costuras/Control.h"
#include "costuras/Lienzo.h"

#include <memory>

#include <string>
#include <vector>

// What the page draws with: the colour as CSS (the font goes as its values,
// and the page writes its CSS: pagina/dibujo.js).
std::string ColorCss(TColor Color);
// Where a line of text in the font sits (Letras.h).
TCeldaDeTexto CeldaDeTexto(const TFont& Font);

struct TNativo : TLadoDelControl {
    TNativo(TVentanaNativa& Ventana, int Elemento) : Ventana(Ventana), Elemento(Elemento) {}
    ~TNativo() override;
    TNativo(const TNativo&) = delete;
    TNativo& operator=(const TNativo&) = delete;

    TVentanaNativa& Ventana;
    int Elemento;  // the page element's number
    TBounds Caja{};
    bool Visible = true;
    bool Pintado = false;  // drawn on the canvas, not a control of the page's

    TBounds Donde() const noexcept override { return Caja; }
    void Coloca(const TBounds& B) override;
    bool SeVe() const override { return Visible; }
    void Muestra(bool Si) override;
    bool Habilitado() const override;
    bool TieneElFoco() const override;
    bool PintadoPorLaForma() const override { return Pintado; }
    void EsDe(TControl& Control, const std::string& Nombre) override;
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

    // The page element follows the box and the visibility; where a
    // painted control was and is now is painted again before the program
    // next waits.
    void Actualiza() const;
    // What a painted control shows changed (its text, its picture): its box
    // is painted again.
    void Cambia() const;

private:
    // What the page element was last given.
    mutable TBounds CajaPuesta{};
    mutable bool VisiblePuesta = false;
    mutable bool Puesta = false;
};

struct TVentanaNativa final : TLadoDeLaVentana {
    TVentanaNativa();
    ~TVentanaNativa();
    TVentanaNativa(const TVentanaNativa&) = delete;
    TVentanaNativa& operator=(const TVentanaNativa&) = delete;
    void Abre(TForm& Forma) override;
    void Cierra() override {}
    std::unique_ptr<TNativo> NuevoBoton(TButton& Boton, const std::string& Caption) override;
    std::unique_ptr<TNativo> NuevaEntrada() override;
    std::unique_ptr<TNativo> NuevaEtiqueta(const TLabel& Etiqueta, const TLabel::TAjustes& Ajustes) override;
    std::unique_ptr<TNativo> NuevaImagen(const TImage& Imagen) override;
    std::unique_ptr<TNativo> NuevaFigura(const TShape& Figura) override;

    int Elemento;  // the window's block in the page
    TForm* Forma = nullptr;  // the form it is the window of
    std::string Titulo;
    TColor Color = clWhite;
    bool Mostrada = false;  // shown since it was made whole

    // Paints the canvas again where it changed (the whole window when
    // Entera): the window's colour, then the painted controls.
    void Pinta() const;
    // The box (design pixels) is to be painted again.
    void Dana(const TBounds& Caja) const;
    mutable std::vector<TBounds> Danadas;
    mutable bool Entera = true;  // new, never painted
    std::string LeeTitulo() const override;
    void PonTitulo(const std::string& Titulo) override;
    void PonLugar(int Left, int Top) override;
    void PonAreaCliente(int Ancho, int Alto) override;
    void PonColor(TColor Color) override;
    void PonLetra(const TFont& Letra, const TForm& Forma) override;
    void PonOrdenTab(const std::vector<TControl*>& Orden) override;
    void PonOrdenDeLectura(const std::vector<TControl*>& Orden) override;
    void Muestra(TControl* PrimerFoco) override;
    void DescribeAnunciante(TControl* Portador, const std::string& Texto) override;
    void DiEnVivo(const std::string& Texto) override;
};

// The page's controls are read by screen readers as they are; the painted
// ones carry their names and values, and what is told goes to a live
// region. A page's reader does not speak the new name of the control that
// has the focus: a name is not news to it.
constexpr bool OyeNombreDelFoco = false;
// A reader reads the page as a document too (its browse mode).
constexpr bool LeeComoDocumento = true;

struct TApplication::Toolkit final : TKit {
    void Abre(TApplication& Aplicacion) override;
    void Bucle() override;
    std::string RutaDelPrograma() const override;
    void MuestraEnPantalla(const TCuadro& Cuadro) override;
    void DescartaEntradaPendiente() override;
    std::function<void()> RecuerdaFoco() override;
    bool DecodificaImagen(const std::string& Datos, const TEntradaIcono& Entrada, TGrafico& Destino) override;
    void Anticipa(const std::string& Archivo) override;
};

// The page's canvas of a window being painted, in the window's design
// pixels: the page turns them into the screen's.
class TLienzoDeLaPagina final : public TLienzo {
public:
    // Zonas: the only boxes painted now, the page's canvas clipped to them
    // (none: all of it); a control's box that does not reach them is left.
    explicit TLienzoDeLaPagina(const std::vector<TBounds>* Zonas = nullptr) : Zonas(Zonas) {}
    bool Entra(const TBounds& Caja) override;
    void Sale() override;
    void Recorta() override;
    void Rellena(const TBounds& Caja, TColor Color) override;
    void Contorno(const TBounds& Caja, const TPluma& Pluma, const TBrocha& Brocha) override;
    void ContornoRedondeado(const TBounds& Caja, int Diametro, const TPluma& Pluma, const TBrocha& Brocha) override;
    void Texto(int X, int Arriba, const TFont& Letra, const std::string& Texto, bool Derecha, double Ensanche) override;
    // The page embeds the bold Tahoma of Wine's, which is such a face.
    bool NegritaSinTrazoPropio(const TFont&) const override { return true; }
    void Imagen(const TGrafico& Grafico, const TBounds& Caja) override;

private:
    void Figura(const TBounds& Caja, int Diametro, const TPluma& Pluma, const TBrocha& Brocha);

    const std::vector<TBounds>* Zonas;
    TBounds Parte{};  // the control's box
    bool Recortado = false;
};

// Paints every window that changed since it was last painted, where it
// changed: before the program waits for the user, a box or the browser;
// only those shown when SoloLasMostradas (a window still being made is
// painted once it is shown).
void PintaLoPendiente(bool SoloLasMostradas = false);
// The whole window is to be painted again.
void MarcaParaPintar(const TVentanaNativa& Ventana);

// What the page passed on while the program waited: a click, or
// DensidadCambiada (Puente.h).
void AtiendeEvento(int Evento);

struct TGrafico {
    TGrafico() = default;
    ~TGrafico();
    TGrafico(const TGrafico&) = delete;
    TGrafico& operator=(const TGrafico&) = delete;
    bool Vacio() const { return !Imagen; }
    int Imagen = 0;  // the page's decoded picture, 0 for none
    int Ancho = 0, Alto = 0;  // of the image loaded
};

// A click the page passed on, on the element of this number: the button's
// handler runs, as the program's loop runs it, if the button can be clicked.
void AtiendeClic(int Elemento);

// The control whose page element has this number; null when it is none.
TControl* ControlDelElemento(int Elemento);

// The names in the current folder (Archivos.cpp), in no order.
std::vector<std::string> NombresDeLaCarpeta();
