#pragma once

#include "host/genre_controle.h"
#include "host/images.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <vector>

namespace pavelin {

// One drawing operation on a picture box, as the corpus code asked for it (coordinates in twips), with
// what it needs to be painted again: the pen mode and, for a text, the font.
struct OperationDessin {
    enum Type { Cls, Segment, Boite, BoitePleine, Point, Texte };
    Type type = Cls;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Couleur couleur = 0;
    QString texte;
    int drawMode = 13;
    QFont police;
};

// The one rule from a length in some unit (twips, or pixels on a window that measures in pixels) to
// pixels: the pixel that holds the coordinate, floor(valeur / unitesParPixel), held to PixelsMax either
// side (a far coordinate lands far outside, where it is clipped). NaN gives 0.
int PixelDe(double valeur, double unitesParPixel);
// Beyond the tallest content a corpus makes (32,767 rows of 1,020 twips: 2.2 million pixels), and within
// what Qt's painting addresses (26.6 fixed point).
constexpr int PixelsMax = 1 << 24;

// How a pen mode combines with what lies beneath: 15 (merge pen) ORs, every other mode copies.
QPainter::CompositionMode CompositionDe(int drawMode);

QColor CouleurQt(Couleur bgr);

// The surface of a picture box: its background and picture, the drawing position, and the list of what
// was drawn since the drawing was last erased. Pixels are made only for the part of the box that is
// asked for, at the box's size then, so what was drawn beyond the box's edge shows once the box grows,
// and a box as tall as a corpus makes it costs no memory for its pixels. What has a NaN coordinate is
// logged, not drawn.
class ZoneDessin {
public:
    static constexpr double TwipsParPixel = 15.0;
    // The most a picture made whole may take (32 bits a pixel): what Qt decodes at most by default, so that a
    // picture saved whole can be loaded again.
    static constexpr qint64 OctetsMax = qint64(256) << 20;

    static int Pixels(double twips) { return PixelDe(twips, TwipsParPixel); }

    // Takes the size given in twips, keeping everything drawn.
    void Redimensionner(double largeur, double hauteur);
    // Background and picture only: what Cls, a new Picture or a new BackColor leave. Empties the log.
    void Effacer(Couleur fond, const ImageHote& picture);

    void Ligne(double x1, double y1, double x2, double y2, Couleur couleur, OperationDessin::Type type, int drawMode);
    void Point(double x, double y, Couleur couleur, int drawMode);
    // Writes text at the drawing position, then moves to the start of the next line.
    void Texte(const QString& texte, Couleur couleur, const QFont& police);
    // Puts the drawing position at (0, 0) and logs the Cls that erased the drawing.
    void JournaliserCls();

    // The box's size in pixels.
    QSize Taille() const { return QSize(m_largeur, m_hauteur); }
    // Whether the whole picture fits OctetsMax.
    bool RasterTenable() const;
    // The picture with the drawing over it, at the box's size: the whole box (the caller keeps it within
    // OctetsMax), or the part of the box in `region` (its pixels, cut to the box).
    QImage Raster() const;
    QImage Raster(const QRect& region) const;
    // Paints the same at the painter's origin; only what meets the painter's clip is painted.
    void Peindre(QPainter& peintre) const;

    const std::vector<OperationDessin>& Journal() const { return m_journal; }
    double CurrentX() const { return m_x; }
    double CurrentY() const { return m_y; }

private:
    void Ajouter(OperationDessin operation);

    int m_largeur = 0;   // pixels
    int m_hauteur = 0;
    Couleur m_fond = 0xFFFFFF;
    ImageHote m_picture;
    std::vector<OperationDessin> m_journal;
    double m_x = 0;
    double m_y = 0;
};

}  // namespace pavelin
