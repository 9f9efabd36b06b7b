#include "host/rendu.h"

#include "host/element_hote.h"
#include "host/fenetre_hote.h"
#include "host/modele_hote.h"
#include "shared/textes.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace pavelin {

namespace {

void Contour(QPainter& p, const QRect& r, const QColor& couleur)
{
    p.setPen(QPen(couleur, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void DessinerLabel(QPainter& p, const ElementHote& e, const QRect& r)
{
    if (e.c.BackStyle == 1)
        p.fillRect(r, CouleurQt(e.c.BackColor));
    if (e.r->BorderStyle == 1)
        Contour(p, r, Qt::black);
    p.setFont(PoliceHote(e.r->FontName, e.r->FontSize, e.r->FontBold));
    p.setPen(CouleurQt(e.r->ForeColor));
    p.drawText(r, DispositionLabel, AvecSautsDeLigne(e.r->Caption));
}

void DessinerImage(QPainter& p, const ElementHote& e, const QRect& r)
{
    const QImage pixels = e.r->Picture.Pixels();
    if (pixels.isNull())
        return;
    if (e.r->Stretch)
        p.drawImage(r, pixels);
    else
        p.drawImage(r.topLeft(), pixels, QRect(QPoint(0, 0), r.size()));
}

void DessinerShape(QPainter& p, const ElementHote& e, const QRect& r)
{
    p.setCompositionMode(CompositionDe(e.c.DrawMode));
    if (e.c.BackStyle == 1)
        p.fillRect(r, CouleurQt(e.c.BackColor));
    if (e.r->BorderStyle != 0)
        Contour(p, r, CouleurQt(e.r->BorderColor));
}

void DessinerLigne(QPainter& p, const ElementHote& e, double unite)
{
    if (e.r->BorderStyle == 0)
        return;
    p.setCompositionMode(CompositionDe(e.c.DrawMode));
    p.setPen(QPen(CouleurQt(e.r->BorderColor), 0));
    p.drawLine(QPoint(PixelDe(e.r->X1, unite), PixelDe(e.r->Y1, unite)),
               QPoint(PixelDe(e.r->X2, unite), PixelDe(e.r->Y2, unite)));
}

void DessinerProgression(QPainter& p, const ElementHote& e, const QRect& r)
{
    p.fillRect(r, QColor(230, 230, 230));
    // The model keeps Min < Max and Value between them.
    const double part = (e.r->Value - e.r->Min) / (e.r->Max - e.r->Min);
    p.fillRect(QRect(r.topLeft(), QSize(static_cast<int>(std::clamp(part, 0.0, 1.0) * r.width()), r.height())),
               QColor(6, 176, 37));
    Contour(p, r, QColor(188, 188, 188));
}

void DessinerLecteur(QPainter& p, const QRect& r)
{
    p.fillRect(r, QColor(32, 32, 32));
    p.fillRect(r.adjusted(8, r.height() / 2 - 1, -8, -(r.height() / 2 - 1)), QColor(120, 120, 120));
}

// The pixels a line control's ends span.
QRect EtendueLigne(const ElementHote& e, double unite)
{
    return QRect(QPoint(PixelDe(e.r->X1, unite), PixelDe(e.r->Y1, unite)),
                 QPoint(PixelDe(e.r->X2, unite), PixelDe(e.r->Y2, unite))).normalized();
}

// The pixels a control covers: from the pixel of its left (top) edge to the pixel of its right (bottom)
// edge, so that controls side by side in twips stay side by side in pixels.
QRect Cadre(const ElementHote& e, double unite)
{
    const QPoint hautGauche(PixelDe(e.c.Left, unite), PixelDe(e.c.Top, unite));
    const QPoint basDroit(PixelDe(e.c.Left + e.c.Width, unite), PixelDe(e.c.Top + e.c.Height, unite));
    return QRect(hautGauche, QSize(basDroit.x() - hautGauche.x(), basDroit.y() - hautGauche.y()));
}

// Wider than any place PixelDe gives.
const QRect Partout(QPoint(-2000000, -2000000), QPoint(2000000, 2000000));

}  // namespace

// Walks the containers of a window, which only the model may read.
class RenduFenetre {
public:
    // clip: the pixels being painted, in the container's; what lies wholly outside is skipped before the
    // painter is touched.
    static void DessinerControle(QPainter& p, const ElementHote& e, double unite, const QRect& clip)
    {
        const QRect r = Cadre(e, unite);
        const QRect etendue = e.genre == GenreControle::Line ? EtendueLigne(e, unite) : r;
        if (!clip.intersects(etendue.adjusted(-1, -1, 1, 1)))
            return;
        p.save();
        switch (e.genre) {
        case GenreControle::Label: DessinerLabel(p, e, r); break;
        case GenreControle::Image: DessinerImage(p, e, r); break;
        case GenreControle::Shape: DessinerShape(p, e, r); break;
        case GenreControle::Line: DessinerLigne(p, e, unite); break;
        case GenreControle::PictureBox:
            p.setClipRect(r, Qt::IntersectClip);
            p.translate(r.topLeft());
            e.dessin->Peindre(p);
            break;
        case GenreControle::Frame: p.fillRect(r, CouleurQt(e.c.BackColor)); break;
        case GenreControle::TextBox:
            p.fillRect(r, Qt::white);
            Contour(p, r, QColor(122, 122, 122));
            break;
        case GenreControle::ProgressBar: DessinerProgression(p, e, r); break;
        case GenreControle::Player: DessinerLecteur(p, r); break;
        case GenreControle::CommonDialog: break;
        }
        p.restore();
        if (e.genre == GenreControle::PictureBox || e.genre == GenreControle::Frame) {
            p.save();
            p.setClipRect(r, Qt::IntersectClip);
            p.translate(r.topLeft());
            DessinerEnfants(p, e.groupe->enfants, ZoneDessin::TwipsParPixel);
            p.restore();
        }
    }

    // Back to front, windowed controls after the graphical ones. unite: the container's units per pixel
    // (15 for twips). A panel holds hundreds of thousands of controls of which a viewport shows a few: the
    // walk tests each one's place against the clip, which is found once.
    static void DessinerEnfants(QPainter& p, const PileZ& pile, double unite)
    {
        const QRect clip = p.hasClipping() ? p.clipBoundingRect().toAlignedRect() : Partout;
        std::vector<const ElementHote*> fenetres;
        for (const ElementHote* e = pile.fond; e; e = e->versDevant) {
            if (!e->c.Visible || e->genre == GenreControle::CommonDialog)
                continue;
            if (EstFenetre(e->genre))
                fenetres.push_back(e);
            else
                DessinerControle(p, *e, unite, clip);
        }
        for (const ElementHote* e : fenetres)
            DessinerControle(p, *e, unite, clip);
    }

    static void DessinerFenetre(QPainter& p, FenetreHote& f)
    {
        DessinerEnfants(p, *f.Pile(QString()), f.EchellePixels() ? 1.0 : ZoneDessin::TwipsParPixel);
    }
};

QImage renderWindow(FenetreHote& fenetre)
{
    QImage image(ZoneDessin::Pixels(fenetre.Width()), ZoneDessin::Pixels(fenetre.Height()), QImage::Format_RGB32);
    image.fill(CouleurQt(fenetre.BackColor()));
    QPainter p(&image);
    p.setClipRect(image.rect());
    RenduFenetre::DessinerFenetre(p, fenetre);
    return image;
}

}  // namespace pavelin
