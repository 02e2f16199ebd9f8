// Modal boxes. Every message box and error box goes through one presenter,
// which tests replace to record what would be shown instead of blocking.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

enum class TTipoCuadro {
    Mensaje,  // no icon, an OK button
    Error,    // an error icon, an OK button
};

struct TCuadro {
    TTipoCuadro Tipo;
    std::string Titulo;
    std::string Texto;
};

using TPresentador = std::function<void(const TCuadro&)>;

// Installs a presenter and returns the one it replaces; an empty one shows
// real boxes.
TPresentador EstablecePresentador(TPresentador Nuevo);

// Shows a box and returns when it is closed. A text too long to read in a
// box (a pasted page, say) is shown with its middle left out, and wraps to
// stay on the screen.
void MuestraCuadro(TCuadro Cuadro);

// The text a box shows for the given one: itself up to LongitudMaximaCuadro
// bytes; beyond that its beginning and its end around "…". The characters
// that steer the direction of text or start a new paragraph (U+202E and the
// like, which an entry may hold) are shown by their code, "<U+202E>", so
// that they can reorder nothing in the box and the user sees they are there;
// so are those no font can draw, which an entry may hold too: a NUL,
// "<U+0000>", and a surrogate not in a pair, "<U+D800>" (TextoDeUtf16).
std::string TextoDeCuadro(const std::string& Texto);
constexpr std::size_t LongitudMaximaCuadro = 2000;

// The text as a real box draws it, TextoDeCuadro's wrapped: a run without
// blanks longer than LineaDeCuadro characters (a pasted number, a long
// path) is broken into lines of at most LineaDeCuadro, or of a
// 25th of the run when that is longer, so that no box grows past the
// screen; a line ends after a "/", "\\" or "-" where one stands in its
// second half. Only line breaks are added: nothing a font could draw.
std::string TextoPartido(const std::string& Texto);
constexpr std::size_t LineaDeCuadro = 40;

// What MessageBoxA returns: OK closed the box.
constexpr int mrOk = 1;

// A box with no owner window, the text, the title, an OK button and no icon.
int MessageBoxA(const std::string& Text, const std::string& Caption);
