// The Qt application's start-up: the environment settled before Qt first
// looks at it, the toolkit made, styled and run (the shared part of
// TApplication calls these, Aplicacion.cpp).
#include "Formas.h"

#include "Interno.h"
#include "Nativo.h"
#include "Pantalla.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStyle>
#include <QStyleFactory>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// With no session bus known, libdbus would start one for the X display
// (dbus-launch and a dbus-daemon), which writes under the home folder and
// outlives the program. So when neither an address is given nor the
// per-user bus is listening, the address is set to one that leads nowhere,
// before Qt first looks for the bus. A bus that exists is still used: screen
// readers reach the program over it.
void NoArrancaBus()
{
    const char* Dada = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (Dada && *Dada)
        return;
    const char* Runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat Info;
    if (Runtime && *Runtime && ::stat((std::string(Runtime) + "/bus").c_str(), &Info) == 0 && S_ISSOCK(Info.st_mode))
        return;
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

// Making the application object, Qt looks in the user's runtime folder (to
// tell whether the program runs inside a Flatpak sandbox). Where
// XDG_RUNTIME_DIR names no folder that Qt takes as it is (unset, as under
// xvfb-run, su or ssh, or naming a missing folder), Qt makes one (the folder
// named, or $TMPDIR/runtime-USER), leaves it behind and says so on standard
// error. The program writes no files: while the object is made, both
// variables name places where no folder can be made, and what Qt says of
// those two places is dropped. Both are put back after.
class SinCarpetaDeEjecucion {
public:
    SinCarpetaDeEjecucion()
    {
        struct stat Nulo;
        if (Aceptable(std::getenv("XDG_RUNTIME_DIR")) || ::stat(Ninguna, &Nulo) != 0 || !S_ISCHR(Nulo.st_mode))
            return;
        Activa = true;
        for (Variable& v : Variables) {
            if (const char* Valor = std::getenv(v.Nombre))
                v.Antes = Valor;
            ::setenv(v.Nombre, v.Sustituta, 1);
        }
        Anterior = qInstallMessageHandler(Filtra);
    }
    ~SinCarpetaDeEjecucion()
    {
        if (!Activa)
            return;
        qInstallMessageHandler(Anterior);
        for (const Variable& v : Variables) {
            if (v.Antes)
                ::setenv(v.Nombre, v.Antes->c_str(), 1);
            else
                ::unsetenv(v.Nombre);
        }
    }
    SinCarpetaDeEjecucion(const SinCarpetaDeEjecucion&) = delete;
    SinCarpetaDeEjecucion& operator=(const SinCarpetaDeEjecucion&) = delete;

private:
    static constexpr const char* Ninguna = "/dev/null";

    // Under /dev/null, a device, no folder can be made: neither the one
    // named nor the one Qt falls back to, $TMPDIR/runtime-USER.
    struct Variable {
        const char* Nombre;
        const char* Sustituta;
        std::optional<std::string> Antes;
    };
    Variable Variables[2] = {{"XDG_RUNTIME_DIR", "/dev/null/runtime", {}}, {"TMPDIR", Ninguna, {}}};
    bool Activa = false;
    static inline QtMessageHandler Anterior = nullptr;

    // A folder Qt uses as it is: the user's own, for the user alone (0700),
    // not through a link.
    static bool Aceptable(const char* Ruta)
    {
        struct stat Info;
        return Ruta && *Ruta && ::lstat(Ruta, &Info) == 0 && S_ISDIR(Info.st_mode) && Info.st_uid == ::geteuid() &&
               (Info.st_mode & 0777) == 0700;
    }

    static void Filtra(QtMsgType Tipo, const QMessageLogContext& Contexto, const QString& Mensaje)
    {
        if (Mensaje.startsWith(QLatin1String("QStandardPaths: ")) &&
            Mensaje.contains(QLatin1String("'") + QLatin1String(Ninguna) + QLatin1String("/")))
            return;
        if (Anterior)
            Anterior(Tipo, Contexto, Mensaje);
    }
};

void RegistraTahoma()
{
    // Debian's fonts-wine carries Tahoma outside fontconfig's folders.
    for (const char* Archivo : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFileInfo::exists(QString::fromLatin1(Archivo)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(Archivo));
}

// The window sets its own style, palette and fonts, so a desktop's platform
// theme (GTK's on GNOME, XFCE, MATE, Cinnamon…) would change nothing that is
// seen, yet loading it brings in GTK and triples start-up time and memory.
// Qt picks a theme from QT_QPA_PLATFORMTHEME, then from the desktop it finds
// named in the environment; a program that is not desktop-settings-aware
// skips the latter and gets Qt's plain built-in theme. Both must be settled
// before the application object exists.
void SinTemaDeEscritorio()
{
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QGuiApplication::setDesktopSettingsAware(false);
}

} // namespace

std::string TApplication::Toolkit::RutaDelPrograma() const { return QCoreApplication::applicationFilePath().toStdString(); }

TApplication::Toolkit::Toolkit() = default;
TApplication::Toolkit::~Toolkit() = default;

void TApplication::Toolkit::Abre(TApplication&)
{
    if (!QCoreApplication::instance()) {
        if (!HayPantalla())
            std::exit(1);
        NoArrancaBus();
        SinTemaDeEscritorio();
        // The program reads no command line: Qt is handed the program's name only.
        argv[0] = program_invocation_name;
        AbrePantalla([this] {
            const SinCarpetaDeEjecucion SinCarpeta;
            App = std::make_unique<QApplication>(argc, argv);
        });
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    RegistraTahoma();
}

// Qt ends its loop as the last window closes.
void TApplication::Toolkit::HazPrincipal(TForm&) {}

void TApplication::Toolkit::Bucle() { QApplication::exec(); }

void TApplication::Toolkit::Cierra() { App.reset(); }

// Tearing the toolkit down after some of its own exit-time destructors
// would crash: it and the forms are left to the end of the process.
void TApplication::Toolkit::AlSalir(std::vector<std::unique_ptr<TForm>>& Formas)
{
    if (!App)
        return;
    for (auto& Form : Formas)
        Form.release();
    App.release();
}
