#include "LectorQt.h"

#ifdef CONVERSOR_ATSPI
#include <QAccessible>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QPointer>
#include <QTimer>
#include <QVersionNumber>
#include <QWidget>

// On Linux, Qt tells screen readers of a change of a name or a description
// by an AT-SPI "PropertyChange" event on the accessibility bus. The bridge of
// Qt 6.4 (Debian 12's) puts the object's own path in the event where the new
// text belongs; Orca (43, for one) then has nothing to speak, so a new
// description of the focused button went unheard. Here the same event is
// sent again with the text, as the bridges of later Qt versions send it.
//
// It stands on two details of Qt's bridge that are not its public API: the
// bridge's bus connection is the one named "a11y", and an object's path is
// /org/a11y/atspi/accessible/ followed by QAccessible::uniqueId. Should either
// change, nothing breaks: without that connection nothing is sent, and an
// event on a path that names no object is dropped by the readers. Qt 6.5
// and later are left alone, so that a reader never hears a change twice. So
// is a widget that got the focus while the program is still handling the
// same event: the reader reads its name and description as the focus
// arrives, and it cannot read them before the program is back in its event
// loop, by when they hold the new text.

namespace {

// Where an event comes from: the application's root object.
struct TReferencia {
    QString Servicio;
    QDBusObjectPath Ruta;
};

QDBusArgument& operator<<(QDBusArgument& a, const TReferencia& r)
{
    a.beginStructure();
    a << r.Servicio << r.Ruta;
    a.endStructure();
    return a;
}

const QDBusArgument& operator>>(const QDBusArgument& a, TReferencia& r)
{
    a.beginStructure();
    a >> r.Servicio >> r.Ruta;
    a.endStructure();
    return a;
}

} // namespace

Q_DECLARE_METATYPE(TReferencia)

namespace {

bool PuenteSinTexto()
{
    static const bool Viejo = QVersionNumber::fromString(QString::fromLatin1(qVersion())) < QVersionNumber(6, 5);
    return Viejo;
}

// The widget that got the focus during the event being handled, if any.
QPointer<QWidget> RecienEnfocado;

void SigueElFoco()
{
    static QPointer<QObject> Seguida;
    if (Seguida == qApp)
        return;
    Seguida = qApp;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* Nuevo) {
        RecienEnfocado = Nuevo;
        QTimer::singleShot(0, qApp, [] { RecienEnfocado = nullptr; });
    });
}

} // namespace

void RepiteAlLector(QWidget* Control, TPropiedadLeida Que)
{
    if (!Control || !qApp || !PuenteSinTexto())
        return;
    // The focus is followed from the first call on, which comes as the
    // window is built, before any focus moves.
    SigueElFoco();
    if (Control == RecienEnfocado || !QAccessible::isActive())
        return;
    QDBusConnection Bus(QStringLiteral("a11y"));
    if (!Bus.isConnected())
        return;
    QAccessibleInterface* Objeto = QAccessible::queryAccessibleInterface(Control);
    if (!Objeto)
        return;
    static const QMetaType Tipo = qDBusRegisterMetaType<TReferencia>();
    Q_UNUSED(Tipo);

    const bool Nombre = Que == TPropiedadLeida::Nombre;
    const QString Texto = Objeto->text(Nombre ? QAccessible::Name : QAccessible::Description);
    QDBusMessage Evento = QDBusMessage::createSignal(
        QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(Objeto)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    Evento << (Nombre ? QStringLiteral("accessible-name") : QStringLiteral("accessible-description")) << 0 << 0
           << QVariant::fromValue(QDBusVariant(Texto))
           << QVariant::fromValue(TReferencia{Bus.baseService(), QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))});
    Bus.send(Evento);
}

#else

void RepiteAlLector(QWidget*, TPropiedadLeida) {}

#endif
