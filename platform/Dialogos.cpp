#include "Dialogos.h"

#include "QtPuente.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

#include <cstdio>
#include <utility>

namespace {

TPresentador& Presentador()
{
    static TPresentador p;
    return p;
}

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

} // namespace

TPresentador EstablecePresentador(TPresentador Nuevo)
{
    return std::exchange(Presentador(), std::move(Nuevo));
}

namespace {

// The code point of the UTF-8 sequence at Texto[i] when it is one of the
// direction controls or paragraph separators, else 0; Largo is its length.
char32_t ControlDeDireccion(const std::string& Texto, std::size_t i, std::size_t& Largo)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(Texto[i + k]); };
    const std::size_t Quedan = Texto.size() - i;
    char32_t c = 0;
    if (b(0) < 0x80) {
        Largo = 1;
        c = b(0);
    } else if ((b(0) & 0xE0) == 0xC0 && Quedan >= 2) {
        Largo = 2;
        c = char32_t(b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    } else if ((b(0) & 0xF0) == 0xE0 && Quedan >= 3) {
        Largo = 3;
        c = char32_t(b(0) & 0x0F) << 12 | char32_t(b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    } else {
        return 0;
    }
    const bool Dirige = c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
                        (c >= 0x2066 && c <= 0x2069);
    const bool Parrafo = c == 0x0A || c == 0x0D || (c >= 0x1C && c <= 0x1E) || c == 0x85 || c == 0x2029;
    return Dirige || Parrafo ? c : 0;
}

std::string Recorta(const std::string& Texto)
{
    if (Texto.size() <= LongitudMaximaCuadro)
        return Texto;
    // Cut on character boundaries: never inside a UTF-8 sequence.
    const auto Continuacion = [&](std::size_t i) { return (static_cast<unsigned char>(Texto[i]) & 0xC0) == 0x80; };
    std::size_t Inicio = LongitudMaximaCuadro * 3 / 4;
    while (Inicio > 0 && Continuacion(Inicio))
        --Inicio;
    std::size_t Final = Texto.size() - LongitudMaximaCuadro / 4;
    while (Final < Texto.size() && Continuacion(Final))
        ++Final;
    return Texto.substr(0, Inicio) + "…" + Texto.substr(Final);
}

} // namespace

std::string TextoDeCuadro(const std::string& Texto)
{
    const std::string Corto = Recorta(Texto);
    std::string Visible;
    Visible.reserve(Corto.size());
    for (std::size_t i = 0; i < Corto.size();) {
        std::size_t Largo = 1;
        if (const char32_t c = ControlDeDireccion(Corto, i, Largo)) {
            char Codigo[16];
            std::snprintf(Codigo, sizeof Codigo, "<U+%04X>", unsigned(c));
            Visible += Codigo;
        } else {
            Visible.append(Corto, i, Largo);
        }
        i += Largo;
    }
    return Visible;
}

void MuestraCuadro(TCuadro Cuadro)
{
    Cuadro.Texto = TextoDeCuadro(Cuadro.Texto);
    if (Presentador())
        Presentador()(Cuadro);
    else
        MuestraEnPantalla(Cuadro);
}

int MessageBoxA(const std::string& Text, const std::string& Caption)
{
    MuestraCuadro({TTipoCuadro::Mensaje, Caption, Text});
    return IDOK;
}
