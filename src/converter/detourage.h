#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <vector>

namespace pavelin {

// The one-pixel-high runs of a picture's pixels whose colour differs from that of its top-left pixel,
// row by row from the top, left to right; a run reaching the right edge ends with its row.
std::vector<QRect> Rectangles_RegionImage(const QImage& Pict);

// The window region cut from a skin: the union of those runs; empty when there is none.
QRegion Creer_RegionImage(const QImage& Pict);

// The skin as it is drawn where the compositor honours transparency: fully transparent outside `region`
// (in the skin's own pixels, whatever the scale the picture was drawn at), unchanged inside.
QImage Detourer_Image(const QImage& peau, const QRegion& region);

}  // namespace pavelin
