#pragma once

#include "host/genre_controle.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <vector>

namespace pavelin {

// One drawing operation on a picture box, as the corpus code asked for it (coordinates in twips).
struct OperationDessin {
    enum Type { Cls, Segment, Boite, BoitePleine, Point, Texte };
    Type type = Cls;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Couleur couleur = 0;
    QString texte;
};

// The surface of a picture box: a raster at 15 twips to a pixel, the drawing position and the log
// of what was drawn since the drawing was last erased (so it stays as small as the picture).
// Everything drawn outside the raster is clipped; what has a NaN coordinate is logged, not drawn.
class ZoneDessin {
public:
    static constexpr double TwipsParPixel = 15.0;

    // Pixel extent of a length in twips (whole pixels, rounded).
    static int Pixels(double twips);

    // Takes the size given in twips, keeping what was drawn in the part that remains.
    void Redimensionner(double largeur, double hauteur, Couleur fond);
    // Background and picture only: what Cls, a new Picture or a new BackColor leave. Empties the log.
    void Effacer(Couleur fond, const QImage& picture);

    void Ligne(double x1, double y1, double x2, double y2, Couleur couleur, OperationDessin::Type type, int drawMode);
    void Point(double x, double y, Couleur couleur, int drawMode);
    // Writes text at the drawing position, then moves to the start of the next line.
    void Texte(const QString& texte, Couleur couleur, const QFont& police);
    // Puts the drawing position at (0, 0) and logs the Cls that erased the drawing.
    void JournaliserCls();

    const QImage& Raster() const { return m_raster; }
    const std::vector<OperationDessin>& Journal() const { return m_journal; }
    double CurrentX() const { return m_x; }
    double CurrentY() const { return m_y; }

private:
    QImage m_raster;
    std::vector<OperationDessin> m_journal;
    double m_x = 0;
    double m_y = 0;
};

QColor CouleurQt(Couleur bgr);

}  // namespace pavelin
