// The Qt side of controls, windows and pictures: for the Qt backend and for
// the test support built on it, nothing else. The backend runs on Linux.
#pragma once

#include "Formas.h"
#include "costuras/Aplicacion.h"
#include "costuras/Control.h"

#include <QImage>
#include <QWidget>

#include <memory>

class QApplication;

// A control is one widget, child of its form's widget, which owns it.
struct TNativo final : TLadoDelControl {
    explicit TNativo(QWidget* W) : Widget(W) {}
    TBounds Donde() const noexcept override { return {Widget->x(), Widget->y(), Widget->width(), Widget->height()}; }
    void Coloca(const TBounds& b) override { Widget->setGeometry(b.Left, b.Top, b.Width, b.Height); }
    bool SeVe() const override { return !Widget->isHidden(); }
    void Muestra(bool Si) override { Widget->setVisible(Si); }
    bool Habilitado() const override { return Widget->isEnabled(); }
    // A window keeps its focus control while another window is active.
    bool TieneElFoco() const override { return Widget->window()->focusWidget() == Widget; }
    // Each control is a widget that draws itself.
    bool PintadoPorLaForma() const override { return false; }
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

    QWidget* Widget;
    bool NombradoPorSuTexto = false;  // a button: a reader hears its new caption as its new name
};

struct TVentanaNativa final : QWidget, TLadoDeLaVentana {
    void Abre(TForm& Forma) override;
    void Cierra() override;
    std::unique_ptr<TNativo> NuevoBoton(TButton& Boton, const std::string& Caption) override;
    std::unique_ptr<TNativo> NuevaEntrada() override;
    std::unique_ptr<TNativo> NuevaEtiqueta(const TLabel& Etiqueta, const TLabel::TAjustes& Ajustes) override;
    std::unique_ptr<TNativo> NuevaImagen(const TImage& Imagen) override;
    std::unique_ptr<TNativo> NuevaFigura(const TShape& Figura) override;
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

struct TGrafico {
    QImage Imagen;
    bool Vacio() const { return Imagen.isNull(); }
};

// Qt speaks AT-SPI on Linux (LectorQt.cpp); a reader speaks the new name
// of the control that has the focus.
constexpr bool OyeNombreDelFoco = true;
// It reads the window as the window, not as a document.
constexpr bool LeeComoDocumento = false;

// The application object, made here unless the caller made its own.
struct TApplication::Toolkit final : TKit {
    Toolkit();
    ~Toolkit() override;
    void Abre(TApplication& Aplicacion) override;
    void HazPrincipal(TForm& Principal) override;
    void Bucle() override;
    void Cierra() override;
    void AlSalir(std::vector<std::unique_ptr<TForm>>& Formas) override;
    std::string RutaDelPrograma() const override;
    void MuestraEnPantalla(const TCuadro& Cuadro) override;
    void DescartaEntradaPendiente() override;
    std::function<void()> RecuerdaFoco() override;
    bool DecodificaImagen(const std::string& Datos, const TEntradaIcono& Entrada, TGrafico& Destino) override;

    int argc = 1;
    char* argv[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> App;  // null when the caller made its own
};

inline QWidget* Widget(const TControl* Control) { return Control->Nativo().Widget; }
inline QWidget* Widget(const TForm* Form) { return &Form->Nativa(); }
