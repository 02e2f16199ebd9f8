// The test support on Windows, for the Windows-only tests besides.
#pragma once

#include "Apoyo.h"
#include "Nativo.h"

// The title, the text and whether an icon shows, of the system's message
// box Caja, read from its child windows.
TCuadroVisto LeeCuadro(HWND Caja);
