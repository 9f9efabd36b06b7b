#include "host/zone_dessin.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace pavelin {

namespace {

// A coordinate in twips to the pixel that holds it, kept within a range QPainter handles (an
// infinity lands far outside the raster, where it is clipped). NaN has no pixel.
std::optional<int> PixelDe(double twips)
{
    if (std::isnan(twips))
        return std::nullopt;
    const double pixel = std::floor(twips / ZoneDessin::TwipsParPixel);
    return static_cast<int>(std::clamp(pixel, -1.0e6, 1.0e6));
}

// None when either coordinate is NaN: whatever would be drawn there is skipped.
std::optional<QPoint> PointPixel(double x, double y)
{
    const std::optional<int> px = PixelDe(x);
    const std::optional<int> py = PixelDe(y);
    if (!px || !py)
        return std::nullopt;
    return QPoint(*px, *py);
}

// DrawMode 15 (merge pen) ORs the colour with what lies beneath; every other mode copies.
QPainter::CompositionMode Composition(int drawMode)
{
    return drawMode == 15 ? QPainter::RasterOp_SourceOrDestination : QPainter::CompositionMode_SourceOver;
}

}  // namespace

QColor CouleurQt(Couleur bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

int ZoneDessin::Pixels(double twips)
{
    if (std::isnan(twips))
        return 0;
    return static_cast<int>(std::clamp(std::round(twips / TwipsParPixel), 0.0, 1.0e5));
}

void ZoneDessin::Redimensionner(double largeur, double hauteur, Couleur fond)
{
    const QSize taille(Pixels(largeur), Pixels(hauteur));
    if (taille == m_raster.size())
        return;
    QImage agrandi(taille, QImage::Format_RGB32);
    agrandi.fill(CouleurQt(fond));
    if (!m_raster.isNull() && !agrandi.isNull()) {
        QPainter peintre(&agrandi);
        peintre.drawImage(0, 0, m_raster);
    }
    m_raster = agrandi;
}

void ZoneDessin::Effacer(Couleur fond, const QImage& picture)
{
    m_journal.clear();
    if (m_raster.isNull())
        return;
    m_raster.fill(CouleurQt(fond));
    if (!picture.isNull()) {
        QPainter peintre(&m_raster);
        peintre.drawImage(0, 0, picture);
    }
}

void ZoneDessin::JournaliserCls()
{
    m_x = 0;
    m_y = 0;
    m_journal.push_back({OperationDessin::Cls, 0, 0, 0, 0, 0, QString()});
}

void ZoneDessin::Ligne(double x1, double y1, double x2, double y2, Couleur couleur, OperationDessin::Type type,
                       int drawMode)
{
    m_journal.push_back({type, x1, y1, x2, y2, couleur, QString()});
    m_x = x2;
    m_y = y2;
    const std::optional<QPoint> debut = PointPixel(x1, y1);
    const std::optional<QPoint> fin = PointPixel(x2, y2);
    if (m_raster.isNull() || !debut || !fin)
        return;
    const QPoint a = *debut;
    const QPoint b = *fin;
    QPainter peintre(&m_raster);
    peintre.setCompositionMode(Composition(drawMode));
    const QColor qcouleur = CouleurQt(couleur);
    const QRect boite(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                      QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    if (type == OperationDessin::BoitePleine) {
        peintre.fillRect(boite, qcouleur);
        return;
    }
    peintre.setPen(QPen(qcouleur, 0));
    if (type == OperationDessin::Boite) {
        const QPoint coins[] = {boite.topLeft(), boite.topRight(), boite.bottomRight(), boite.bottomLeft(),
                                boite.topLeft()};
        peintre.drawPolyline(coins, 5);
    } else if (a == b) {
        peintre.drawPoint(a);
    } else {
        peintre.drawLine(a, b);
    }
}

void ZoneDessin::Point(double x, double y, Couleur couleur, int drawMode)
{
    m_journal.push_back({OperationDessin::Point, x, y, x, y, couleur, QString()});
    m_x = x;
    m_y = y;
    const std::optional<QPoint> p = PointPixel(x, y);
    if (!p || !m_raster.valid(*p))
        return;
    QPainter peintre(&m_raster);
    peintre.setCompositionMode(Composition(drawMode));
    peintre.setPen(QPen(CouleurQt(couleur), 0));
    peintre.drawPoint(*p);
}

void ZoneDessin::Texte(const QString& texte, Couleur couleur, const QFont& police)
{
    m_journal.push_back({OperationDessin::Texte, m_x, m_y, m_x, m_y, couleur, texte});
    const QFontMetrics mesure(police);
    const std::optional<QPoint> position = PointPixel(m_x, m_y);
    if (!m_raster.isNull() && position) {
        QPainter peintre(&m_raster);
        peintre.setFont(police);
        peintre.setPen(CouleurQt(couleur));
        peintre.drawText(*position + QPoint(0, mesure.ascent()), texte);
    }
    m_x = 0;
    m_y += mesure.height() * TwipsParPixel;
}

}  // namespace pavelin
