#include "Pantalla.h"

#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char* Variable(const char* Nombre)
{
    const char* v = std::getenv(Nombre);
    return v && *v ? v : nullptr;
}

// Whether an X server answers at DISPLAY.
bool AbreX()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool Abierta = !xcb_connection_has_error(c);
    xcb_disconnect(c);
    return Abierta;
}

void Explica(const std::string& Motivo)
{
    std::fprintf(stderr, "%s: %s; ábralo desde un escritorio o con xvfb-run\n", program_invocation_short_name,
                 Motivo.c_str());
}

} // namespace

bool HayPantalla()
{
    // A platform named other than X, or a Wayland session, is left to the
    // toolkit; otherwise the window goes to the X server at DISPLAY.
    const char* Plataforma = Variable("QT_QPA_PLATFORM");
    if (Plataforma ? std::strncmp(Plataforma, "xcb", 3) != 0 : Variable("WAYLAND_DISPLAY") != nullptr)
        return true;
    const char* X = Variable("DISPLAY");
    if (!X) {
        Explica("no hay pantalla gráfica (ni DISPLAY ni WAYLAND_DISPLAY están definidas)");
        return false;
    }
    if (!AbreX()) {
        Explica(std::string("no se puede abrir la pantalla gráfica «") + X + "» (ningún servidor X responde allí)");
        return false;
    }
    return true;
}
