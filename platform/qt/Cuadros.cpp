// The real boxes, as Qt draws them.
#include "Interno.h"
#include "QtPuente.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace {

// The box's text as Qt lays it out. Qt reads a paragraph right to left when
// its first strong letter is (a Hebrew entry, quoted first): a mark at the
// start keeps the box's own words in their order. A run without blanks
// longer than a line (a pasted number) may break after any character, so
// that it wraps instead of widening the box past the screen.
QString TextoEnPantalla(const std::string& Texto)
{
    constexpr int RachaLarga = 40;
    QString t = Qs(Texto);
    if (t.isRightToLeft())
        t.prepend(QChar(0x200E));  // LEFT-TO-RIGHT MARK
    QString Partido;
    Partido.reserve(t.size());
    int Racha = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        Racha = t[i].isSpace() ? 0 : Racha + 1;
        Partido += t[i];
        if (t[i].isHighSurrogate() && i + 1 < t.size())
            Partido += t[++i];
        if (Racha >= RachaLarga && i + 1 < t.size() && !t[i + 1].isSpace() && !t[i + 1].isMark())
            Partido += QChar(0x200B);  // ZERO WIDTH SPACE: a break opportunity
    }
    return Partido;
}

} // namespace

void MuestraEnPantalla(const TCuadro& Cuadro)
{
    const QString Texto = TextoEnPantalla(Cuadro.Texto);
    QMessageBox Caja(Cuadro.Tipo == TTipoCuadro::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                     Qs(Cuadro.Titulo), Texto, QMessageBox::Ok);
    // The text is the user's or a failure's: never read as markup.
    Caja.setTextFormat(Qt::PlainText);

    // Qt wraps a long text at about half the screen's width, which on a
    // small screen makes the box taller than the screen: there the label is
    // made wide enough for the box to take about half the screen's height,
    // within the screen's width.
    const QScreen* Pantalla = QGuiApplication::primaryScreen();
    QLabel* Etiqueta = nullptr;
    for (QLabel* l : Caja.findChildren<QLabel*>())
        if (l->text() == Texto)
            Etiqueta = l;
    if (Pantalla && Etiqueta) {
        const QRect Area = Pantalla->availableGeometry();
        const QFontMetrics m(Etiqueta->font());
        const qint64 Superficie = qint64(m.horizontalAdvance(Texto)) * m.lineSpacing();
        const int Ancho = int(std::min<qint64>(Superficie / std::max(Area.height() / 2, 1), Area.width() - 100));
        if (Ancho > Area.width() / 2)
            Etiqueta->setMinimumWidth(Ancho);
    }
    Caja.exec();
}
