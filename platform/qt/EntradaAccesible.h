// Inside the platform layer only: what a screen reader reads of the entry field.
#pragma once

// Makes the program's line edits answer screen readers through
// EntradaAccesible.cpp's interface; once is enough, later calls do nothing.
void AccesibilidadDeEntradas();
