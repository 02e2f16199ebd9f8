// The test support on Windows, for the Windows-only tests besides.
#pragma once

#include "Apoyo.h"
#include "Nativo.h"

// What the system's message box Caja shows (TCuadroVisto), read from its
// child windows.
TCuadroVisto LeeCuadro(HWND Caja);
