#include "host/rendu.h"

#include "host/element_hote.h"
#include "host/fenetre_hote.h"
#include "host/modele_hote.h"
#include "shared/textes.h"

#include <QPainter>
#include <algorithm>
#include <limits>
#include <vector>

namespace pavelin {

namespace {

void Contour(QPainter& p, const QRect& r, const QColor& couleur)
{
    p.setPen(QPen(couleur, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void DessinerLabel(QPainter& p, const ElementHote& e, const ProprietesRares& rares, const QString& caption,
                   const QRect& r)
{
    if (e.BackStyle == 1)
        p.fillRect(r, CouleurQt(e.BackColor));
    if (rares.BorderStyle == 1)
        Contour(p, r, Qt::black);
    // Most labels of a corpus (those over the extract bars) have no caption: no font to make, no text to lay out.
    if (caption.isEmpty())
        return;
    p.setFont(PoliceHote(rares.FontName, rares.FontSize, rares.FontBold));
    p.setPen(CouleurQt(rares.ForeColor));
    p.drawText(r, DispositionLabel, AvecSautsDeLigne(caption));
}

void DessinerImage(QPainter& p, const ProprietesRares& rares, const QRect& r)
{
    const QImage pixels = rares.Picture.Pixels();
    if (pixels.isNull())
        return;
    if (rares.Stretch)
        p.drawImage(r, pixels);
    else
        p.drawImage(r.topLeft(), pixels, QRect(QPoint(0, 0), r.size()));
}

void DessinerShape(QPainter& p, const ElementHote& e, const ProprietesRares& rares, const QRect& r)
{
    p.setCompositionMode(CompositionDe(e.DrawMode));
    if (e.BackStyle == 1)
        p.fillRect(r, CouleurQt(e.BackColor));
    if (rares.BorderStyle != 0)
        Contour(p, r, CouleurQt(rares.BorderColor));
}

void DessinerLigne(QPainter& p, const ElementHote& e, const ProprietesRares& rares, double unite)
{
    if (rares.BorderStyle == 0)
        return;
    p.setCompositionMode(CompositionDe(e.DrawMode));
    p.setPen(QPen(CouleurQt(rares.BorderColor), 0));
    const ProprietesParticulieres& fin = *rares.p;
    p.drawLine(QPoint(PixelDe(fin.X1, unite), PixelDe(fin.Y1, unite)), QPoint(PixelDe(fin.X2, unite), PixelDe(fin.Y2, unite)));
}

void DessinerProgression(QPainter& p, const ProprietesParticulieres& plage, const QRect& r)
{
    p.fillRect(r, QColor(230, 230, 230));
    // The model keeps Min < Max and Value between them.
    const double part = (plage.Value - plage.Min) / (plage.Max - plage.Min);
    p.fillRect(QRect(r.topLeft(), QSize(static_cast<int>(std::clamp(part, 0.0, 1.0) * r.width()), r.height())),
               QColor(6, 176, 37));
    Contour(p, r, QColor(188, 188, 188));
}

void DessinerLecteur(QPainter& p, const QRect& r)
{
    p.fillRect(r, QColor(32, 32, 32));
    p.fillRect(r.adjusted(8, r.height() / 2 - 1, -8, -(r.height() / 2 - 1)), QColor(120, 120, 120));
}

// The pixels a control covers: from the pixel of its left (top) edge to the pixel of its right (bottom)
// edge, so that controls side by side in twips stay side by side in pixels.
QRect Cadre(const ElementHote& e, double unite)
{
    const QPoint hautGauche(PixelDe(e.Left, unite), PixelDe(e.Top, unite));
    const QPoint basDroit(PixelDe(e.Left + e.Width, unite), PixelDe(e.Top + e.Height, unite));
    return QRect(hautGauche, QSize(basDroit.x() - hautGauche.x(), basDroit.y() - hautGauche.y()));
}

// The part of a container being painted, in the container's units, wide by a pixel more on each side than
// the pixels a control covers (see Cadre): a control outside it paints nothing. Found once per container,
// it spares the hundreds of thousands of controls a viewport does not show any conversion to pixels.
class ZoneVisible {
public:
    ZoneVisible(const QPainter& p, double unite)
    {
        if (!p.hasClipping())
            return;
        const QRect clip = p.clipBoundingRect().toAlignedRect();
        m_gauche = (clip.left() - 1) * unite;
        m_haut = (clip.top() - 1) * unite;
        m_droite = (clip.right() + 2) * unite;
        m_bas = (clip.bottom() + 2) * unite;
    }

    // A control other than a line, by its place and size.
    bool Rencontre(const ElementHote& e) const { return Rencontre(e.Left, e.Top, e.Left + e.Width, e.Top + e.Height); }
    // A line, by its ends.
    bool Rencontre(const ProprietesParticulieres& l) const
    {
        return Rencontre(std::min(l.X1, l.X2), std::min(l.Y1, l.Y2), std::max(l.X1, l.X2), std::max(l.Y1, l.Y2));
    }

private:
    bool Rencontre(double gauche, double haut, double droite, double bas) const
    {
        return droite >= m_gauche && gauche < m_droite && bas >= m_haut && haut < m_bas;
    }

    static constexpr double Infini = std::numeric_limits<double>::infinity();
    double m_gauche = -Infini, m_haut = -Infini, m_droite = Infini, m_bas = Infini;
};

}  // namespace

// Walks the containers of a window, which only the model may read.
class RenduFenetre {
public:
    static void DessinerControle(QPainter& p, const FenetreHote& f, NumeroElement n, double unite)
    {
        const ElementHote& e = f.De(n);
        const QRect r = Cadre(e, unite);
        // Each control sets the pen, brush and font it draws with; only the pen mode would carry over to
        // the next one. No save and restore for each of the thousands of controls a viewport may show.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        switch (e.genre) {
        case GenreControle::Label: DessinerLabel(p, e, f.Rares(e), f.Texte(f.TextesDe(n).Caption), r); break;
        case GenreControle::Image: DessinerImage(p, f.Rares(e), r); break;
        case GenreControle::Shape: DessinerShape(p, e, f.Rares(e), r); break;
        case GenreControle::Line: DessinerLigne(p, e, f.Rares(e), unite); break;
        case GenreControle::PictureBox:
            p.save();
            p.setClipRect(r, Qt::IntersectClip);
            p.translate(r.topLeft());
            f.Dessin(n).Peindre(p);
            p.restore();
            break;
        case GenreControle::Frame: p.fillRect(r, CouleurQt(e.BackColor)); break;
        case GenreControle::TextBox:
            p.fillRect(r, Qt::white);
            Contour(p, r, QColor(122, 122, 122));
            break;
        case GenreControle::ProgressBar: DessinerProgression(p, *f.Rares(e).p, r); break;
        case GenreControle::Player: DessinerLecteur(p, r); break;
        case GenreControle::CommonDialog: break;
        }
        if (e.genre == GenreControle::PictureBox || e.genre == GenreControle::Frame) {
            p.save();
            p.setClipRect(r, Qt::IntersectClip);
            p.translate(r.topLeft());
            DessinerEnfants(p, f, f.Groupe(e).enfants, ZoneDessin::TwipsParPixel);
            p.restore();
        }
    }

    // Back to front, windowed controls after the graphical ones; what lies wholly outside the part being
    // painted is passed over. unite: the container's units per pixel (15 for twips).
    static void DessinerEnfants(QPainter& p, const FenetreHote& f, const PileZ& pile, double unite)
    {
        const ZoneVisible zone(p, unite);
        std::vector<NumeroElement> fenetres;
        for (NumeroElement n = pile.fond; n; n = f.De(n).versDevant) {
            const ElementHote& e = f.De(n);
            if (!e.Visible || e.genre == GenreControle::CommonDialog
                || !(e.genre == GenreControle::Line ? zone.Rencontre(*f.Rares(e).p) : zone.Rencontre(e)))
                continue;
            if (EstFenetre(e.genre))
                fenetres.push_back(n);
            else
                DessinerControle(p, f, n, unite);
        }
        for (const NumeroElement n : fenetres)
            DessinerControle(p, f, n, unite);
    }

    static void DessinerFenetre(QPainter& p, FenetreHote& f)
    {
        DessinerEnfants(p, f, *f.Pile(QString()), f.EchellePixels() ? 1.0 : ZoneDessin::TwipsParPixel);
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
