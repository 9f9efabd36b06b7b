/*
 * Cuts a window outline from a skin picture. Each row is scanned for runs of pixels whose colour
 * differs from the top-left pixel's. The runs are joined into a region, and the skin is redrawn
 * clipped to it so everything outside is transparent.
 */
#include "converter/detourage.h"

#include <QPainter>

namespace pavelin {

std::vector<QRect> Rectangles_RegionImage(const QImage& Pict)
{
    std::vector<QRect> rectangles;
    if (Pict.isNull())
        return rectangles;
    // Colours are compared as 24-bit values: alpha plays no part in the outline.
    const QImage image = Pict.convertToFormat(QImage::Format_RGB32);
    const QRgb transparent = image.pixel(0, 0) & RGB_MASK;
    const int largeur = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int debut = -1;
        // Running one step past the last pixel, where dedans is false, closes a run that reaches
        // the right edge: for a row T A A A of width 4, the run starts at 1 and closes at x = 4,
        // giving QRect(1, y, 3, 1).
        for (int x = 0; x <= largeur; ++x) {
            const bool dedans = x < largeur && (ligne[x] & RGB_MASK) != transparent;
            if (dedans && debut < 0)
                debut = x;
            else if (!dedans && debut >= 0) {
                rectangles.emplace_back(debut, y, x - debut, 1);
                debut = -1;
            }
        }
    }
    return rectangles;
}

QRegion Creer_RegionImage(const QImage& Pict)
{
    const std::vector<QRect> rectangles = Rectangles_RegionImage(Pict);
    QRegion region;
    region.setRects(rectangles.data(), static_cast<int>(rectangles.size()));
    return region;
}

QImage Detourer_Image(const QImage& peau, const QRegion& region)
{
    QImage detouree(peau.size(), QImage::Format_ARGB32_Premultiplied);
    detouree.setDevicePixelRatio(peau.devicePixelRatio());
    // The clip below leaves pixels outside the region untouched, so they keep this fill.
    detouree.fill(Qt::transparent);
    QPainter peintre(&detouree);  // in the skin's own pixels, as the region
    peintre.setClipRegion(region);
    peintre.drawImage(0, 0, peau);
    return detouree;
}

}  // namespace pavelin
