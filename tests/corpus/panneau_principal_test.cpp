// The main window and the two theme windows drawn from a sample corpus; PNGs of them are left under the
// build folder.
#include "corpus/barres_extraits.h"
#include "corpus/legendes_themes.h"
#include "corpus/liste_entretiens.h"
#include "host/images.h"
#include "host/modele_hote.h"
#include "host/rendu.h"
#include "support/apercu.h"
#include "support/corpus_test.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <cmath>

namespace pavelin {
namespace {

QRgb Rgb(Couleur bgr) { return CouleurQt(bgr).rgb(); }

// A cached waveform as the listening window saves it: black strokes on white, 1,024 × 76 pixels, every
// column crossing the middle line.
QImage Onde(int graine)
{
    QImage image(1024, 76, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    for (int x = 0; x < image.width(); ++x) {
        const double enveloppe = 0.35 + 0.65 * std::fabs(std::sin((x + graine * 97) / 61.0));
        const int a = 2 + static_cast<int>(34 * enveloppe * std::fabs(std::sin(x * 0.37 + graine)));
        p.drawLine(x, 38 - a, x, 38 + a);
    }
    return image;
}

struct Echantillon {
    test::LocaleFrancaise francais;
    test::CorpusTemporaire corpus;
    FenetreHote& principal = corpus.t.hote.Fenetre("FrmPrincipal");

    Echantillon()
    {
        EtatCorpus& c = corpus.corpus();
        const QString themes[][3] = {{"000", "0", " Sans thème"},
                                     {"ENF", "&H3040E0", " Enfance"},
                                     {"TRA", "&HD07020", " Travail et usine"},
                                     {"QUA", "&H30B040", " Le quartier"},
                                     {"FAM", "&H10A0F0", " Famille"},
                                     {"MIG", "&HB040A0", " Migrations"}};
        c.NbThm = 6;
        c.ThmActive.Recreer(6);
        for (int j = 1; j <= 6; ++j) {
            c.ThmCode.Modifier(j) = themes[j - 1][0];
            c.ThmCouleur.Modifier(j) = themes[j - 1][1];
            c.ThmNom.Modifier(j) = themes[j - 1][2];
            c.ThmActive.Modifier(j) = j == 6 ? 0 : 1;
        }
        c.HauteurEnt = 500;
        const char* codes[] = {"ENF", "TRA", "000", "QUA", "FAM", "MIG", "TRA", "ZZZ"};
        for (int e = 1; e <= 18; ++e) {
            const int duree = 1200 + (e * 577) % 2400;
            std::vector<test::CorpusTemporaire::Extrait> extraits;
            for (int k = 0; k < 4 + e % 5; ++k) {
                const int debut = (k * duree) / (4 + e % 5) + 30 * (e % 3);
                extraits.push_back({QString::number(debut), QString::number(debut + duree / 12 + 20 * (k % 3)),
                                    codes[(e + k * 3) % 8]});
            }
            const QString nom = QStringLiteral("Entretien_%1.wav").arg(e, 2, 10, QChar(u'0'));
            corpus.AjouterEntretienTranscrit(nom, QString::number(duree), extraits);
            c.Entretiens.Modifier(e).Actif = e != 5;
            if (e % 3 != 2)
                SavePicture(Onde(e), corpus.Chemin(nom.chopped(3) + "Bmp"));
        }
        c.EntCours = 3;
        c.EchelleTps = true;
        Afficher_Thematiques(corpus.t.ctx);
        Afficher_Entretiens(corpus.t.ctx, 1, c.NbEntretiens);
        Afficher_XtrEntretiens(corpus.t.ctx, 1, c.NbEntretiens);
    }

    // A point of a control of Frm_entretiens, in the window's pixels.
    QPoint Pixel(double xPanneau, double yPanneau)
    {
        ControleHote fond = principal.Controle("Frm_fond_entretiens");
        return QPoint(static_cast<int>((fond.Left() + xPanneau) / 15), static_cast<int>((fond.Top() + yPanneau) / 15));
    }
};

// Catches a panel whose rows, bars, legend, highlight and scroll bar do not come out in the picture: a bar
// that does not colour the waveform beneath it, a default-theme bar not black, a highlight frame missing,
// a legend block not in its theme's colour, or a scroll bar not drawn where the rows overflow.
TEST(PanneauPrincipal, ApercuDUnCorpus)
{
    Echantillon echantillon;
    const QImage image = renderWindow(echantillon.principal);
    test::EnregistrerApercu(image, "panneau_FrmPrincipal");
    test::EnregistrerApercu(renderWindow(echantillon.corpus.t.hote.Fenetre("FrmCadreThms")), "panneau_FrmCadreThms");
    test::EnregistrerApercu(renderWindow(echantillon.corpus.t.hote.Fenetre("FrmListeThm")), "panneau_FrmListeThm");

    FenetreHote& f = echantillon.principal;
    // The first bar of interview 1, merged over the black middle line of its waveform: the theme's colour.
    const TableauControles barres = f.Controles("ShpThm");
    ControleHote barre = barres(1);
    ASSERT_EQ(barre.Tag(), "1");
    ASSERT_EQ(barre.DrawMode(), 15);
    const QPoint milieu = echantillon.Pixel(barre.Left() + barre.Width() / 2, barre.Top() + barre.Height() / 2);
    EXPECT_EQ(image.pixel(milieu), Rgb(barre.BackColor()));
    // A default-theme bar of interview 4 is black and opaque.
    for (const int k : barres.Indices()) {
        ControleHote b = barres(k);
        if (k > 0 && b.Tag() == "4" && b.DrawMode() == 13 && b.BackColor() == 0) {
            EXPECT_EQ(image.pixel(echantillon.Pixel(b.Left() + b.Width() / 2, b.Top() + 40)), Rgb(0));
            break;
        }
    }
    // The highlight's top-left corner, outside the current row's picture.
    ControleHote courante = f.Controle("ImgEnt", 3);
    const QImage coin = image.copy(QRect(echantillon.Pixel(courante.Left() - 100, courante.Top() - 100), QSize(6, 6)));
    EXPECT_NE(coin, QImage(coin.size(), coin.format()).convertToFormat(coin.format()));
    bool orange = false;
    for (int y = 0; y < coin.height(); ++y)
        for (int x = 0; x < coin.width(); ++x)
            orange = orange || (qRed(coin.pixel(x, y)) > 200 && qBlue(coin.pixel(x, y)) < 80);
    EXPECT_TRUE(orange);
    // Legend blocks: a shown theme in its colour, the hidden one grey.
    ControleHote legende = f.Controle("Frm_thm");
    for (const auto& [j, couleur] : {std::pair{2, 0x3040E0}, std::pair{6, 0x808080}}) {
        ControleHote bloc = f.Controle("ShpCoul", j);
        EXPECT_EQ(image.pixel(static_cast<int>((legende.Left() + bloc.Left() + 60) / 15),
                              static_cast<int>((legende.Top() + bloc.Top() + bloc.Height() / 2) / 15)),
                  Rgb(couleur))
            << j;
    }
    // The scroll bar's thumb.
    ControleHote curseur = f.Controle("ShpScroll");
    ASSERT_TRUE(curseur.Visible());
    EXPECT_EQ(image.pixel(static_cast<int>((curseur.Left() + curseur.Width() / 2) / 15),
                          static_cast<int>((curseur.Top() + curseur.Height() / 2) / 15)),
              Rgb(curseur.BackColor()));
}

}  // namespace
}  // namespace pavelin
