// The Qt side of controls, windows and pictures: for the Qt backend and for
// the test support built on it, nothing else. The backend runs on Linux.
#pragma once

#include "Formas.h"
#include "costuras/Aplicacion.h"

#include <QImage>
#include <QWidget>

#include <memory>

class QApplication;

// A control is one widget, child of its form's widget, which owns it.
struct TNativo {
    QWidget* Widget;
};

struct TVentanaNativa : QWidget {
};

struct TGrafico {
    QImage Imagen;
};

// The application object, made here unless the caller made its own.
struct TApplication::Toolkit final : TKit {
    Toolkit();
    ~Toolkit() override;
    void Abre(TApplication& Aplicacion) override;
    void HazPrincipal(TForm& Principal) override;
    void Bucle() override;
    void Cierra() override;
    void AlSalir(std::vector<std::unique_ptr<TForm>>& Formas) override;

    int argc = 1;
    char* argv[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> App;  // null when the caller made its own
};

inline QWidget* Widget(const TControl* Control) { return Control->Nativo().Widget; }
inline QWidget* Widget(const TForm* Form) { return &Form->Nativa(); }
