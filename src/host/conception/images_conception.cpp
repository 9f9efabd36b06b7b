/*
 * Paints the small pictures that the window designs place on their controls: switches, play
 * button, silent waveform, theme mark, cross, three dots, hand pointer, and the pieces of two
 * rounded frames. Most pictures go through Peindre, which hands a transparent ARGB image to a
 * drawing function. The two frames are each painted once as a 25 x 25 rounded rectangle, kept in a
 * static, and cut by Piece into corners and one-pixel edges. Callers stretch those edges to any
 * length.
 */
#include "host/conception/images_conception.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace pavelin {

namespace {

QImage Peindre(int largeur, int hauteur, const std::function<void(QPainter&)>& dessin)
{
    QImage image(largeur, hauteur, QImage::Format_ARGB32);
    // A transparent start means every pixel the drawing leaves untouched lets the control behind
    // show through.
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    dessin(peintre);
    return image;
}

// Cuts a 25 x 25 frame into nine pieces: 12-pixel corners and edges one pixel long.
QImage Piece(const QImage& cadre, int colonne, int ligne)
{
    // Offsets 0, 12, 13 with lengths 12, 1, 12 cover all 25 pixels. For example, column 1 gives
    // the slice at x 12, one pixel wide, and column 2 gives x 13 to 24.
    const int x[] = {0, 12, 13}, l[] = {12, 1, 12};
    return cadre.copy(x[colonne], x[ligne], l[colonne], l[ligne]);
}

QImage CadreArrondi(const QColor& trait, const QColor& fond, int epaisseur)
{
    return Peindre(25, 25, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(trait, epaisseur));
        p.setBrush(fond);
        // Insetting by half the pen width keeps the stroke inside the image. With epaisseur 4 the
        // rectangle runs from 2 to 23, and the stroke reaches 0 to 25.
        const double marge = epaisseur / 2.0;
        p.drawRoundedRect(QRectF(marge, marge, 25 - epaisseur, 25 - epaisseur), 9, 9);
    });
}

}  // namespace

QImage ImageInterrupteur(bool actif)
{
    return Peindre(16, 16, [actif](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(40, 40, 40));
        p.setBrush(actif ? QColor(70, 170, 70) : QColor(150, 150, 150));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    });
}

QImage ImageLecture()
{
    return Peindre(20, 16, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 60, 60));
        const QPointF triangle[] = {{5, 2}, {17, 8}, {5, 14}};
        p.drawPolygon(triangle, 3);
    });
}

// A silent waveform: a black middle line on white, as the saved waveforms are drawn, so that the extract
// bars merged over it colour the line.
QImage ImageOndeVide()
{
    // Unlike the others, this picture is opaque RGB on white, with no transparency.
    QImage image(64, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(0, 7, 64, 2, Qt::black);
    return image;
}

QImage ImageTheme()
{
    return Peindre(16, 16, [](QPainter& p) {
        p.setPen(QColor(60, 60, 60));
        p.setBrush(QColor(255, 255, 255, 160));
        p.drawRect(2, 2, 11, 11);
        p.drawLine(4, 6, 11, 6);
        p.drawLine(4, 9, 9, 9);
    });
}

QImage ImageCroix()
{
    return Peindre(16, 16, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(150, 30, 30), 2));
        p.drawLine(4, 4, 12, 12);
        p.drawLine(12, 4, 4, 12);
    });
}

QImage ImageTroisPoints()
{
    return Peindre(16, 16, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 60, 60));
        for (int x : {3, 7, 11})
            p.drawRect(x, 7, 2, 2);
    });
}

QImage CurseurMain()
{
    return Peindre(32, 32, [](QPainter& p) {
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        const QPoint main[] = {{10, 2}, {13, 2}, {13, 12}, {22, 14}, {22, 24}, {18, 29}, {10, 29}, {6, 20},
                               {6, 15}, {10, 17}};
        p.drawPolygon(main, 10);
    });
}

QImage PieceSurlignage(int piece)
{
    // Painted on the first call only. The masks keep any piece number within 0 to 7. For example,
    // piece 3 gives column 2, row 1: the right edge.
    static const QImage cadre = CadreArrondi(QColor(230, 140, 20), Qt::transparent, 4);
    // Piece numbers run clockwise from the top-left corner.
    static const int colonnes[] = {0, 1, 2, 2, 2, 1, 0, 0};
    static const int lignes[] = {0, 0, 0, 1, 2, 2, 2, 1};
    return Piece(cadre, colonnes[piece & 7], lignes[piece & 7]);
}

QImage PieceBulle(int colonne, int ligne)
{
    // The fill's alpha of 70 leaves the bubble's centre see-through.
    static const QImage cadre = CadreArrondi(QColor(90, 90, 90), QColor(255, 255, 235, 70), 1);
    return Piece(cadre, colonne, ligne);
}

}  // namespace pavelin
