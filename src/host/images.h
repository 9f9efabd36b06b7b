#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

namespace pavelin {

// A picture as a control holds it: pixels in memory, or a picture file whose header was read and whose
// pixels are decoded the first time they are asked for (a corpus loads hundreds of pictures and shows a
// few). Copies share the decoding.
class ImageHote {
public:
    ImageHote() = default;
    ImageHote(const QImage& pixels) : m_pixels(pixels), m_taille(pixels.size()) {}   // a QImage is one already

    bool isNull() const { return m_taille.isEmpty(); }
    QSize Taille() const { return m_taille; }
    // Decoded at the first call; a file gone, unreadable or changed since it was opened gives no picture.
    QImage Pixels() const;

private:
    struct Fichier;
    ImageHote(std::shared_ptr<Fichier> fichier, QSize taille);
    friend std::optional<ImageHote> OuvrirPicture(const QString& chemin);

    QImage m_pixels;
    QSize m_taille;
    std::shared_ptr<Fichier> m_fichier;
};

// Reads a picture file (BMP of the usual depths, or any format Qt reads) as a 24-bit picture;
// the empty path gives no picture. A missing or unreadable file throws HostError.
QImage LoadPicture(const QString& chemin);

// LoadPicture, but nothing where it would refuse the file, and for anything but a regular file: a corpus
// looks for hundreds of cached pictures, most of them missing. An uncompressed true-colour BMP that holds all
// its rows is only checked now (its headers, its length, its size against Qt's allocation limit) and decoded
// when its pixels are first needed, from those bytes only; other files are decoded at once.
std::optional<ImageHote> OuvrirPicture(const QString& chemin);

// Writes a picture as a 24-bit BMP file. The file appears whole or not at all: it is written
// beside the target and renamed over it. A failure throws HostError.
void SavePicture(const QImage& picture, const QString& chemin);

}  // namespace pavelin
