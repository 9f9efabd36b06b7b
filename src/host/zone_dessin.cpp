/*
 * Keeps what is drawn on a picture box as a log of operations in twips and paints that log again
 * on demand instead of holding pixels. Ligne, Point and Texte append to the log through Ajouter
 * and move the drawing position that the next Texte starts from. Effacer empties the log and sets
 * the background and picture. Peindre fills the background, draws the picture, then hands each
 * logged operation to PeindreOperation with the rows being painted. Raster wraps Peindre in an
 * image cut to a region. Every coordinate goes to pixels through PixelDe.
 */
#include "host/zone_dessin.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace pavelin {

namespace {

// A drawing coordinate to its pixel; none when it is NaN (whatever would be drawn there is skipped).
std::optional<QPoint> PointPixel(double x, double y)
{
    if (std::isnan(x) || std::isnan(y))
        return std::nullopt;
    return QPoint(ZoneDessin::Pixels(x), ZoneDessin::Pixels(y));
}

// Whether a text written from y (pixels) down may show between the rows haut and bas: its glyphs stay
// within its line, and a line more on either side leaves room for any that reach out of it.
bool TexteRencontre(int y, const QFontMetrics& mesures, int haut, int bas)
{
    // With a line height of 20 and rows 100 to 200 being painted, a text at y 70 is kept (70 + 40
    // = 110 ≥ 100), and one at y 59 is skipped (99 < 100).
    return y + 2 * mesures.height() >= haut && y - mesures.height() <= bas;
}

// haut, bas: the rows being painted; what lies wholly outside them, most of a tall table, is passed over
// (its texts not even laid out).
void PeindreOperation(QPainter& peintre, const OperationDessin& op, int haut, int bas)
{
    const std::optional<QPoint> debut = PointPixel(op.x1, op.y1);
    const std::optional<QPoint> fin = PointPixel(op.x2, op.y2);
    // A Cls entry only marks the erase in the log and paints nothing. A text logs its position as
    // both ends, so a NaN there drops it too.
    if (op.type == OperationDessin::Cls || !debut || !fin)
        return;
    const QColor couleur = CouleurQt(op.couleur);
    if (op.type == OperationDessin::Texte) {
        const QFontMetrics mesures(op.police);
        if (!TexteRencontre(debut->y(), mesures, haut, bas))
            return;
        peintre.setCompositionMode(CompositionDe(op.drawMode));
        peintre.setFont(op.police);
        peintre.setPen(couleur);
        // drawText places text by its baseline, so the ascent is added to put the top of the line
        // at the drawing position.
        peintre.drawText(*debut + QPoint(0, mesures.ascent()), op.texte);
        return;
    }
    const QPoint a = *debut;
    const QPoint b = *fin;
    // Only rows are tested here; the painter's own clip cuts what lies left or right.
    if (std::max(a.y(), b.y()) < haut || std::min(a.y(), b.y()) > bas)
        return;
    peintre.setCompositionMode(CompositionDe(op.drawMode));
    // The corners are put in order, so a box or line reads the same whichever end was given first.
    const QRect boite(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                      QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    if (op.type == OperationDessin::BoitePleine) {
        peintre.fillRect(boite, couleur);
        return;
    }
    peintre.setPen(QPen(couleur, 0));
    if (op.type == OperationDessin::Boite) {
        // The outline passes through both corner pixels and is closed by repeating the first
        // corner.
        const QPoint coins[] = {boite.topLeft(), boite.topRight(), boite.bottomRight(), boite.bottomLeft(),
                                boite.topLeft()};
        peintre.drawPolyline(coins, 5);
    } else if (a == b) {
        peintre.drawPoint(a);
    } else {
        peintre.drawLine(a, b);
    }
}

}  // namespace

int PixelDe(double valeur, double unitesParPixel)
{
    if (std::isnan(valeur))
        return 0;
    // The division uses floor, not truncation: at 15 units a pixel, 29.9 gives pixel 1, and -1
    // gives pixel -1 rather than 0. The clamp comes before the cast, so an infinite or huge value
    // still fits an int.
    return static_cast<int>(std::clamp(std::floor(valeur / unitesParPixel), double(-PixelsMax), double(PixelsMax)));
}

QPainter::CompositionMode CompositionDe(int drawMode)
{
    return drawMode == 15 ? QPainter::RasterOp_SourceOrDestination : QPainter::CompositionMode_SourceOver;
}

QColor CouleurQt(Couleur bgr)
{
    // The low byte becomes red, the next green and the third blue; any higher byte is dropped.
    // 0x0000FF gives pure red.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

bool ZoneDessin::RasterTenable() const
{
    // The product is taken in 64 bits so that large sizes cannot overflow. 8192 × 8192 pixels at 4
    // bytes is exactly OctetsMax and still fits.
    return qint64(m_largeur) * m_hauteur * 4 <= OctetsMax;
}

void ZoneDessin::Redimensionner(double largeur, double hauteur)
{
    // A negative size becomes an empty box.
    const int l = std::max(0, Pixels(largeur));
    const int h = std::max(0, Pixels(hauteur));
    if (l == m_largeur && h == m_hauteur)
        return;
    m_largeur = l;
    m_hauteur = h;
}

void ZoneDessin::Effacer(Couleur fond, const ImageHote& picture)
{
    // The drawing position is kept; JournaliserCls is what puts it back at (0, 0).
    m_journal.clear();
    m_fond = fond;
    m_picture = picture;
}

void ZoneDessin::Ajouter(OperationDessin operation)
{
    m_journal.push_back(std::move(operation));
}

void ZoneDessin::JournaliserCls()
{
    m_x = 0;
    m_y = 0;
    Ajouter({OperationDessin::Cls, 0, 0, 0, 0, 0, QString(), 13, QFont()});
}

void ZoneDessin::Ligne(double x1, double y1, double x2, double y2, Couleur couleur, OperationDessin::Type type,
                       int drawMode)
{
    Ajouter({type, x1, y1, x2, y2, couleur, QString(), drawMode, QFont()});
    // The position moves to the line's end, where a following Texte will start.
    m_x = x2;
    m_y = y2;
}

void ZoneDessin::Point(double x, double y, Couleur couleur, int drawMode)
{
    Ajouter({OperationDessin::Point, x, y, x, y, couleur, QString(), drawMode, QFont()});
    m_x = x;
    m_y = y;
}

void ZoneDessin::Texte(const QString& texte, Couleur couleur, const QFont& police)
{
    Ajouter({OperationDessin::Texte, m_x, m_y, m_x, m_y, couleur, texte, 13, police});
    m_x = 0;
    // The position moves down by the font's line height in twips (a 16-pixel line gives 240) and
    // goes back to the left edge.
    m_y += QFontMetrics(police).height() * TwipsParPixel;
}

void ZoneDessin::Peindre(QPainter& peintre) const
{
    peintre.save();
    peintre.fillRect(QRect(0, 0, m_largeur, m_hauteur), CouleurQt(m_fond));
    if (!m_picture.isNull())
        peintre.drawImage(0, 0, m_picture.Pixels());
    // Without a clip, every row counts as painted.
    int haut = std::numeric_limits<int>::min(), bas = std::numeric_limits<int>::max();
    if (peintre.hasClipping()) {
        const QRect visible = peintre.clipBoundingRect().toAlignedRect();
        haut = visible.top();
        // bottom() is the last row inside the rectangle, not the one after it.
        bas = visible.bottom();
    }
    for (const OperationDessin& op : m_journal)
        PeindreOperation(peintre, op, haut, bas);
    // The restore keeps the composition mode, pen and font that the operations set from reaching
    // the caller's painter.
    peintre.restore();
}

QImage ZoneDessin::Raster() const { return Raster(QRect(QPoint(0, 0), Taille())); }

QImage ZoneDessin::Raster(const QRect& region) const
{
    const QRect partie = region.intersected(QRect(QPoint(0, 0), Taille()));
    if (partie.isEmpty())
        return QImage();
    QImage image(partie.size(), QImage::Format_RGB32);
    QPainter peintre(&image);
    // The clip is set before the translation. Peindre therefore reads it back in box coordinates,
    // as exactly the rows of the region.
    peintre.setClipRect(image.rect());
    peintre.translate(-partie.topLeft());
    Peindre(peintre);
    return image;
}

}  // namespace pavelin
