#include "Formas.h"

#include "Nativo.h"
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
int TForm::ClientWidth() const { return Ventana->width(); }
int TForm::ClientHeight() const { return Ventana->height(); }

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

TApplication ElPrograma;

bool HayPantalla()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    const auto Definida = [](const char* v) { return std::getenv(v) && *std::getenv(v); };
    return Definida("QT_QPA_PLATFORM") || Definida("DISPLAY") || Definida("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

void RegistraTahoma()
{
    // Debian's fonts-wine carries Tahoma outside fontconfig's folders.
    for (const char* Archivo : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFileInfo::exists(QString::fromLatin1(Archivo)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(Archivo));
}

} // namespace

TApplication* Application = &ElPrograma;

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
        if (!HayPantalla()) {
            std::fprintf(stderr, "%s: no hay pantalla gráfica (ni DISPLAY ni WAYLAND_DISPLAY están definidas); "
                                 "ábralo desde un escritorio o con xvfb-run\n",
                         program_invocation_short_name);
            std::exit(1);
        }
        // The program reads no command line: Qt is handed the program's name only.
        Kit->argv[0] = program_invocation_name;
        Kit->App = std::make_unique<QApplication>(Kit->argc, Kit->argv);
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    RegistraTahoma();
    if (Title.empty())
        Title = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
}

void TApplication::Run()
{
    if (!Principal)
        return;
    Principal->Show();
    QApplication::exec();
    Finalize();
}
