// The drawing primitives on Qt (costuras/Lienzo.h).
#include "LienzoQt.h"

#include "Controles.h"
#include "Nativo.h"
#include "Conversiones.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QWidget>
#include <QtEndian>


namespace {

// Measured once a font: the answers do not change while the program runs.
template <class T, class F>
const T& UnaVez(QHash<QString, T>& Hechas, const QFont& Fuente, F Mide)
{
    const QString Clave = Fuente.key();
    auto i = Hechas.find(Clave);
    if (i == Hechas.end())
        i = Hechas.insert(Clave, Mide(Fuente));
    return *i;
}

// From the face's figures in its own tables.
TCeldaDeTexto MideCelda(const QFont& Fuente)
{
    const QRawFont Cruda = QRawFont::fromFont(Fuente);
    const QByteArray Os2 = Cruda.fontTable("OS/2");
    const QByteArray Cabecera = Cruda.fontTable("head");
    const auto Palabra = [](const QByteArray& Tabla, int Desde) {
        return Tabla.size() >= Desde + 2 ? int(qFromBigEndian<quint16>(Tabla.constData() + Desde)) : 0;
    };
    TCeldaDeTexto Celda;
    if (CeldaDeLaCara({Palabra(Cabecera, 18), Palabra(Os2, 74), Palabra(Os2, 76)}, QFontInfo(Fuente).pixelSize(), Celda))
        return Celda;
    // A font without those figures: the toolkit's own measure.
    const QFontMetrics m(Fuente);
    return {m.ascent(), m.ascent() + m.descent()};
}

// As in the bold Tahoma found here (Wine's, from fonts-wine): the stem of
// its bold "l" is no wider than the regular one's.
bool MideNegrita(const QFont& Fuente)
{
    const auto Asta = [&](bool Negrita) {
        QFont f(Fuente);
        f.setItalic(false);
        f.setBold(Negrita);
        QPainterPath l;
        l.addText(0, 0, f, QStringLiteral("l"));
        return l.boundingRect().width();
    };
    return Asta(true) < 1.1 * Asta(false);
}

// The pen that widens a bold text: a nib this many times wider than tall.
constexpr double NibAplanado = 20;

} // namespace

TCeldaDeTexto CeldaDeTexto(const QFont& Fuente)
{
    static QHash<QString, TCeldaDeTexto> Hechas;
    return UnaVez(Hechas, Fuente, MideCelda);
}

bool TLienzoQt::NegritaSinTrazoPropio(const TFont&) const
{
    static QHash<QString, bool> Hechas;
    return W.font().bold() && UnaVez(Hechas, W.font(), MideNegrita);
}

void TLienzoQt::Rellena(const TBounds& Caja, TColor Color)
{
    p.fillRect(QRect(Caja.Left, Caja.Top, Caja.Width, Caja.Height), ColorQt(Color));
}

void TLienzoQt::Figura(const TPluma& Pluma, const TBrocha& Brocha)
{
    QPen Trazo(ColorQt(Pluma.Color));
    Trazo.setWidth(0);  // one device pixel, as the classic desktop's thin pen
    switch (Pluma.Estilo) {
    case TPenStyle::psSolid:
        Trazo.setStyle(Qt::SolidLine);
        break;
    case TPenStyle::psDot:
        Trazo.setStyle(Qt::DotLine);
        break;
    case TPenStyle::psDashDot:
        Trazo.setStyle(Qt::DashDotLine);
        break;
    }
    p.setBackgroundMode(Qt::TransparentMode);
    // Hatches line up across shapes, as if drawn on the window itself.
    p.setBrushOrigin(-W.pos());
    p.setPen(Trazo);
    p.setBrush(QBrush(ColorQt(Brocha.Color),
                      Brocha.Estilo == TBrushStyle::bsSolid ? Qt::SolidPattern : Qt::DiagCrossPattern));
}

void TLienzoQt::Contorno(const TBounds& Caja, const TPluma& Pluma, const TBrocha& Brocha)
{
    Figura(Pluma, Brocha);
    p.drawRect(QRect(Caja.Left, Caja.Top, Caja.Width - 1, Caja.Height - 1));
}

void TLienzoQt::ContornoRedondeado(const TBounds& Caja, int Diametro, const TPluma& Pluma, const TBrocha& Brocha)
{
    Figura(Pluma, Brocha);
    p.drawRoundedRect(QRect(Caja.Left, Caja.Top, Caja.Width - 1, Caja.Height - 1), Diametro / 2.0, Diametro / 2.0,
                      Qt::AbsoluteSize);
}

// A bold text to widen is drawn from the glyphs' outlines, at the places the
// plain text takes, filled and traced with a flat nib; advances, widths and
// baselines stay the font's.
void TLienzoQt::Texto(int X, int Arriba, const TFont& Letra, const std::string& Texto, bool Derecha, double Ensanche)
{
    const QFont& Fuente = W.font();
    const QString t = Qs(Texto);
    const QColor Tinta = ColorQt(Letra.Color);
    p.setPen(Tinta);
    qreal x = X;
    if (Derecha)
        x -= QFontMetricsF(Fuente).horizontalAdvance(t);
    const QPointF Base(x, Arriba + CeldaDeTexto(Fuente).Base);
    if (Ensanche <= 0) {
        p.drawText(Base, t);
        return;
    }
    QPainterPath Trazo;
    Trazo.addText(Base, Fuente, t);
    p.setRenderHint(QPainter::Antialiasing);
    // A round pen drawn in a frame squeezed upright is a flat nib on screen.
    p.setPen(QPen(Tinta, Ensanche, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Tinta);
    p.scale(1, 1 / NibAplanado);
    p.drawPath(QTransform::fromScale(1, NibAplanado).map(Trazo));
}

void TLienzoQt::Imagen(const TGrafico& Grafico, const TBounds& Caja)
{
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(Caja.Left, Caja.Top, Caja.Width, Caja.Height), Grafico.Imagen);
}
