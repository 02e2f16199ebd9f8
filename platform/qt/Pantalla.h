// Opening the screen the window goes on. The toolkit aborts the process,
// with advice meant for whoever packaged it, when it finds no screen; the
// program instead says in one Spanish line why it cannot open its window and
// ends with status 1.
#pragma once

#include <functional>

// True when a screen is named at all; otherwise tells so on standard error
// and returns false.
bool HayPantalla();

// Runs Crea, which builds the toolkit's application object and with it opens
// the screen. When the toolkit gives up on the screen, says so in one line
// and ends the program with status 1. What the toolkit writes meanwhile is
// held back, and passed on once Crea has succeeded.
void AbrePantalla(const std::function<void()>& Crea);
