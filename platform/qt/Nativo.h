// The Qt side of controls, windows and pictures: for the Qt backend and for
// the test support built on it, nothing else. The backend runs on Linux.
#pragma once

#include "Formas.h"

#include <QImage>
#include <QWidget>

// A control is one widget, child of its form's widget, which owns it.
struct TNativo {
    QWidget* Widget;
};

struct TVentanaNativa : QWidget {
};

struct TGrafico {
    QImage Imagen;
};

inline QWidget* Widget(const TControl* Control) { return Control->Nativo().Widget; }
inline QWidget* Widget(const TForm* Form) { return &Form->Nativa(); }
