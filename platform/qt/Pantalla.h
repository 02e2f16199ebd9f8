// Whether the program has a screen to open its window on, asked before the
// toolkit starts: the toolkit itself aborts the process when it finds none.
#pragma once

// True when a screen can be reached; otherwise tells why on standard error,
// in one line, and returns false.
bool HayPantalla();
