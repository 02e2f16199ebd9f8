#include "Pantalla.h"

#include <QtGlobal>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* Variable(const char* Nombre)
{
    const char* v = std::getenv(Nombre);
    return v && *v ? v : nullptr;
}

void Explica(const std::string& Motivo)
{
    std::fprintf(stderr, "%s: %s; ábralo desde un escritorio o con xvfb-run\n", program_invocation_short_name,
                 Motivo.c_str());
}

// What the toolkit wrote while the screen was being opened.
std::vector<std::pair<QtMsgType, QString>> Retenidos;

void Retiene(QtMsgType Tipo, const QMessageLogContext&, const QString& Mensaje)
{
    if (Tipo != QtFatalMsg) {
        Retenidos.emplace_back(Tipo, Mensaje);
        return;
    }
    // The toolkit found no screen it could open.
    const char* X = Variable("DISPLAY");
    Explica(X ? std::string("no se puede abrir la pantalla gráfica «") + X + "» (ningún servidor X responde allí)"
              : std::string("no se puede abrir la pantalla gráfica"));
    std::exit(1);
}

} // namespace

bool HayPantalla()
{
    if (Variable("QT_QPA_PLATFORM") || Variable("DISPLAY") || Variable("WAYLAND_DISPLAY"))
        return true;
    Explica("no hay pantalla gráfica (ni DISPLAY ni WAYLAND_DISPLAY están definidas)");
    return false;
}

void AbrePantalla(const std::function<void()>& Crea)
{
    // Asking the X server first would cost a connection of its own at every
    // start, and an X server may refuse a connection that follows another
    // too closely: the toolkit's own attempt is the one that tells.
    const QtMessageHandler Anterior = qInstallMessageHandler(Retiene);
    Crea();
    qInstallMessageHandler(Anterior);
    for (const auto& [Tipo, Mensaje] : std::exchange(Retenidos, {}))
        qt_message_output(Tipo, QMessageLogContext(), Mensaje);
}
