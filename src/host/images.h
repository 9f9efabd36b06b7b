#pragma once

#include <QImage>
#include <QString>

namespace pavelin {

// Reads a picture file (BMP of the usual depths, or any format Qt reads) as a 24-bit picture;
// the empty path gives no picture. A missing or unreadable file throws HostError.
QImage LoadPicture(const QString& chemin);

// Writes a picture as a 24-bit BMP file. The file appears whole or not at all: it is written
// beside the target and renamed over it. A failure throws HostError.
void SavePicture(const QImage& picture, const QString& chemin);

}  // namespace pavelin
