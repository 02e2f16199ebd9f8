#include "Formas.h"

#include "Interno.h"
#include "LectorQt.h"
#include "Nativo.h"
#include "Pantalla.h"
#include "QtPuente.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

// ---- TForm

TForm::TForm() : Ventana(std::make_unique<TVentanaNativa>()) {}

TForm::~TForm()
{
    // The widgets go first, so that no signal reaches a control being destroyed.
    Ventana.reset();
    Controles.clear();
}

void TForm::Adopt(TControl* Control) { Controles.emplace_back(Control); }

std::string TForm::Caption() const { return Ventana->windowTitle().toStdString(); }
void TForm::SetCaption(const std::string& Value) { Ventana->setWindowTitle(Qs(Value)); }
void TForm::SetPosition(int Left, int Top) { Ventana->move(Left, Top); }
void TForm::SetClientSize(int Width, int Height) { Ventana->resize(Width, Height); }

void TForm::SetColor(TColor Value)
{
    QPalette Paleta = Ventana->palette();
    Paleta.setColor(QPalette::Window, ColorQt(Value));
    Ventana->setPalette(Paleta);
    Ventana->setAutoFillBackground(true);
}

void TForm::SetFont(const TFont& Value)
{
    Ventana->setFont(FuenteQt(Value));
    QPalette Paleta = Ventana->palette();
    Paleta.setColor(QPalette::WindowText, ColorQt(Value.Color));
    Ventana->setPalette(Paleta);
}

void TForm::SetTabOrder(const std::vector<TControl*>& Order)
{
    OrdenTab = Order;
    for (std::size_t i = 1; i < Order.size(); ++i)
        QWidget::setTabOrder(Widget(Order[i - 1]), Widget(Order[i]));
}

// Qt speaks AT-SPI on Linux (LectorQt.cpp).
const TCapacidades& Capacidades()
{
    static const TCapacidades c{true, true, false};
    return c;
}

// A window keeps its focus control while another window is active.
TControl* ControlConElFoco(const TForm& Forma)
{
    const QWidget* Foco = Forma.Nativa().focusWidget();
    for (int i = 0; Foco && i < Forma.ControlCount(); ++i)
        if (Widget(Forma.Controls(i)) == Foco)
            return Forma.Controls(i);
    return nullptr;
}

void DescribeAnunciante(TForm& Forma, TControl* Portador, const std::string& Texto)
{
    QWidget* w = Portador ? Widget(Portador) : Widget(&Forma);
    w->setAccessibleDescription(Qs(Texto));
    RepiteAlLector(w, TPropiedadLeida::Descripcion);
}

// A reader speaks the description as it changes.
void DiEnVivo(TForm&, const std::string&) {}

void TForm::Show()
{
    if (!Mostrada && !OrdenTab.empty() && Widget(OrdenTab.front())->isEnabled())
        Widget(OrdenTab.front())->setFocus(Qt::TabFocusReason);
    Mostrada = true;
    Ventana->show();
}

// ---- TApplication

struct TApplication::Toolkit {
    int argc = 1;
    char* argv[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> App;  // null when the caller made its own
};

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

const char* const SeparadoresDeRuta = "/";

std::string RutaDelPrograma() { return QCoreApplication::applicationFilePath().toStdString(); }

TApplication::TApplication() = default;

TApplication::~TApplication()
{
    // Without Finalize (Run does it), this runs among the exit-time
    // destructors, after some of the toolkit's own: tearing the toolkit down
    // then would crash, so it is left to the end of the process.
    if (Kit && Kit->App) {
        for (auto& Form : Formas)
            Form.release();
        Kit->App.release();
    }
}

void TApplication::Finalize()
{
    Formas.clear();
    Principal = nullptr;
    if (Kit)
        Kit->App.reset();
}

void TApplication::Initialize()
{
    if (Kit)
        return;
    Kit = std::make_unique<Toolkit>();
    if (!QCoreApplication::instance()) {
        if (!HayPantalla())
            std::exit(1);
        NoArrancaBus();
        SinTemaDeEscritorio();
        // The program reads no command line: Qt is handed the program's name only.
        Kit->argv[0] = program_invocation_name;
        AbrePantalla([this] {
            const SinCarpetaDeEjecucion SinCarpeta;
            Kit->App = std::make_unique<QApplication>(Kit->argc, Kit->argv);
        });
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    RegistraTahoma();
    if (Title.empty())
        Title = TituloPorOmision();
}

void TApplication::Run()
{
    if (!Principal)
        return;
    Principal->Show();
    QApplication::exec();
    Finalize();
}
