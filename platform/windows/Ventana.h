// Inside the Windows backend: the form's window, as its procedure, its size
// on each density and what the readers are told while the program runs
// share it.
#pragma once

#include "Nativo.h"

// The forms' window class, registered once.
extern const wchar_t* const ClaseForma;
constexpr DWORD EstiloForma = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// Throws when the system refuses the class: no window could be made.
void RegistraClase();

// The form of a form's window.
inline TForm* FormaDe(HWND h) { return reinterpret_cast<TForm*>(GetWindowLongPtrW(h, GWLP_USERDATA)); }

// Posted when the program moves the focus or changes a description: handled
// once the event being handled is over (Lector.cpp).
constexpr UINT FocoAtendido = WM_APP + 1;
constexpr UINT DescripcionesCambiadas = WM_APP + 2;

// Gives the window its client area as designed, at its density, its
// top-left corner at Esquina when not null (Densidad.cpp).
void PonTamano(const TVentanaNativa& v, const POINT* Esquina);
// The rectangle a WM_DPICHANGED suggests, when it is one; null otherwise.
const RECT* RectanguloSugerido(LPARAM l);
// The window is now on a screen of Dpi dots per inch.
void CambiaDpi(TForm& Forma, int Dpi, const RECT* Sugerido);
