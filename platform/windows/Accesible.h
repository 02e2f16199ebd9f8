// Inside the Windows backend: what a screen reader reads of the window and
// its system controls, through Microsoft Active Accessibility (oleacc). The
// readers (NVDA, Narrator) ask a window for its object with WM_GETOBJECT and
// are told of changes by events (NotifyWinEvent).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct TNativo;

// What a reader reads of one window or painted control: its accessible name
// (empty: the system's own, the control's text; for a painted control, its
// description) and its description, which is also a painted control's value.
struct TLeidoPorLector {
    std::wstring Nombre;
    std::wstring Descripcion;
    bool EsTexto = false;  // a painted control that is text (a label), not a picture
};

// The answer to WM_GETOBJECT for Hwnd: the system's own object for it, with
// the name and the description of Textos, read each time they are asked.
// For a form (Pintados), the controls it paints are its children too, after
// the system's own (its child windows), read each time from
// PartesPintadas(Hwnd). Returns 0 for any other object asked (the caller
// passes it on).
LRESULT RespondeAlLector(HWND Hwnd, WPARAM w, LPARAM l, const TLeidoPorLector& Textos, bool Pintados = false);

// The controls the form Forma paints, in the order it paints them; null once
// the form is gone.
const std::vector<const TNativo*>* PartesPintadas(HWND Forma);

// Makes a system control (a button, the entry field) answer WM_GETOBJECT so,
// with Textos, which must outlive the control's window.
void HazAccesible(HWND Control, TLeidoPorLector* Textos);
// The texts a control was made accessible with; null for any other window.
TLeidoPorLector* LeidoDe(HWND Control);

// Tells the readers that Hwnd's name, description or focus changed
// (EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_FOCUS).
void AvisaAlLector(HWND Hwnd, DWORD Evento);
