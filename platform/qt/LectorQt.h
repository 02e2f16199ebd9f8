// Inside the platform layer only: making sure a screen reader hears a change
// of a widget's accessible name or description, whatever the Qt underneath.
#pragma once

class QWidget;

enum class TPropiedadLeida { Nombre, Descripcion };

// Call right after changing Que on Control. Where Qt's own notice of the
// change carries no text (see LectorQt.cpp), tells the accessibility bus the
// new text itself; otherwise does nothing.
void RepiteAlLector(QWidget* Control, TPropiedadLeida Que);
