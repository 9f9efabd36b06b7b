// Whole windows drawn as images; a PNG of each window is left under the build folder.
#include "host/modele_hote.h"
#include "host/rendu.h"
#include "support/apercu.h"
#include "support/contexte_test.h"

#include <functional>
#include <gtest/gtest.h>

namespace pavelin {
namespace {

const char* const Fenetres[] = {"FrmPrincipal", "FrmEcoute", "FrmCadreThms", "FrmListeThm", "FrmData", "FrmTAP"};

QRgb Rgb(Couleur bgr) { return CouleurQt(bgr).rgb(); }

// Shows every control, templates included, with a sample caption, so the layout can be seen.
void MontrerLaConception(FenetreHote& f, const QString& conteneur = QString())
{
    for (const QString& nom : f.OrdreZ(conteneur)) {
        const qsizetype parenthese = nom.indexOf(QLatin1Char('('));
        ControleHote c = parenthese < 0 ? f.Controle(nom) : f.Controle(nom.left(parenthese), nom.mid(parenthese + 1).chopped(1).toInt());
        if (c.Genre() == GenreControle::CommonDialog)
            continue;
        c.Visible(true);
        if (c.Genre() == GenreControle::Label && c.Caption().isEmpty())
            c.Caption(c.Nom());
        if (c.Genre() == GenreControle::PictureBox || c.Genre() == GenreControle::Frame)
            MontrerLaConception(f, c.Nom());
    }
}

// Catches a window that cannot be drawn, is drawn at the wrong size, or hides its design.
TEST(Rendu, ApercuDeChaqueFenetre)
{
    test::ContexteTest t;
    for (const char* nom : Fenetres) {
        SCOPED_TRACE(nom);
        FenetreHote& f = t.hote.Fenetre(nom);
        const QImage telle = renderWindow(f);
        EXPECT_EQ(telle.size(), QSize(static_cast<int>(f.Width() / 15), static_cast<int>(f.Height() / 15)));
        test::EnregistrerApercu(telle, QStringLiteral("fenetre_%1").arg(nom));
        MontrerLaConception(f);
        const QImage conception = renderWindow(f);
        EXPECT_NE(conception, telle);
        test::EnregistrerApercu(conception, QStringLiteral("fenetre_%1_conception").arg(nom));
    }
}

// Catches a rendering that ignores z-order, visibility, containers or the merge pen.
TEST(Rendu, OrdreVisibiliteEtConteneurs)
{
    test::ContexteTest t;
    FenetreHote& f = t.hote.Fenetre("FrmPrincipal");
    // Frm_entretiens lies at (3480, 840) twips: its (0, 0) is the window's pixel (232, 56).
    ControleHote barre = f.Controles("ShpThm").Load(1).Left(150).Top(150).Width(300).Height(300).BackColor(0x0000FF)
                             .BorderColor(0x0000FF).Visible(true);
    ControleHote etiquette = f.Controles("Lblthm").Load(1).Left(150).Top(150).Width(300).Height(300).BackStyle(1)
                                 .BackColor(0x00FF00).Visible(true);
    const QPoint milieu(232 + 15, 56 + 15);
    EXPECT_EQ(renderWindow(f).pixel(milieu), Rgb(0x00FF00));
    barre.ZOrder();
    EXPECT_EQ(renderWindow(f).pixel(milieu), Rgb(0x0000FF));
    barre.DrawMode(15);
    EXPECT_EQ(renderWindow(f).pixel(milieu), Rgb(0x00FFFF));
    barre.Visible(false);
    EXPECT_EQ(renderWindow(f).pixel(milieu), Rgb(0x00FF00));
    // The merge pen of a control painted behind does not carry over to the one in front of it.
    barre.Visible(true).ZOrder(1);
    EXPECT_EQ(renderWindow(f).pixel(milieu), Rgb(0x00FF00));
    barre.Visible(false);
    // A child placed outside its container is clipped to it.
    etiquette.Left(-3000);
    EXPECT_EQ(renderWindow(f).pixel(232 - 100 + 15, 56 + 15), Rgb(0xF0F0F0));
}

// Catches a control that reaches into the painted part of its container from outside it being passed
// over as if it lay wholly outside: its inside part must show, to the container's last pixel.
TEST(Rendu, ControlesACheval)
{
    test::ContexteTest t;
    FenetreHote& f = t.hote.Fenetre("FrmPrincipal");
    // Frm_entretiens lies at (3480, 840) twips, 11400 x 8000: the window's pixels (232, 56) to (991, 588).
    const TableauControles barres = f.Controles("ShpThm");
    const TableauControles lignes = f.Controles("LigneTps");
    for (int i = 1; i <= 2000; ++i)   // rows far below, which the viewport does not show
        barres.Load(i).Left(0).Top(8000 + 300 * i).Width(300).Height(300).BackColor(0x0000FF).BorderColor(0x0000FF)
            .Visible(true);
    struct Cas {
        const char* nom;
        std::function<void()> placer;
        QPoint pixel;
    };
    const Cas cas[] = {
        {"par la gauche", [&] { barres(1).Left(-30000).Top(300).Width(30150); }, {232 + 9, 56 + 25}},
        {"par le haut", [&] { barres(1).Left(300).Top(-30000).Height(30015); }, {232 + 25, 56}},
        {"dernière colonne", [&] { barres(1).Left(11385).Top(300).Width(300); }, {991, 56 + 25}},
        {"dernière ligne", [&] { barres(1).Left(300).Top(7985).Height(300); }, {232 + 25, 588}},
        {"ligne traversante", [&] {
             lignes.Load(1).X1(-90000).Y1(3000).X2(90000).Y2(3000).BorderColor(0x0000FF).Visible(true);
         }, {232 + 380, 56 + 200}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        barres(1).Left(0).Top(8000 + 300).Width(300).Height(300);
        if (lignes.Existe(1))
            lignes.Unload(1);
        EXPECT_NE(renderWindow(f).pixel(c.pixel), Rgb(0x0000FF));
        c.placer();
        EXPECT_EQ(renderWindow(f).pixel(c.pixel), Rgb(0x0000FF));
    }
}

// Catches far places clamped short of the tallest content a corpus makes (32,767 rows of 1,020 twips: 2.2
// million pixels): the panel scrolled to its bottom shows its last row.
TEST(Rendu, BasDuPlusGrandPanneau)
{
    test::ContexteTest t;
    FenetreHote& f = t.hote.Fenetre("FrmPrincipal");
    const double bas = 32766.0 * 1020 + 240 + 900;
    f.Controle("Frm_entretiens").Height(bas).Top(-(bas - 8000));
    f.Controles("ShpThm").Load(1).Left(300).Top(bas - 300).Width(300).Height(300).BackColor(0x0000FF)
        .BorderColor(0x0000FF).Visible(true);
    const QImage fenetre = renderWindow(f);
    EXPECT_EQ(fenetre.pixel(232 + 25, 588 - 10), Rgb(0x0000FF));
    EXPECT_NE(fenetre.pixel(232 + 25, 588 - 30), Rgb(0x0000FF));
}

// Catches picture boxes drawn without their raster.
TEST(Rendu, RasterDesBoitesDImage)
{
    test::ContexteTest t;
    FenetreHote& f = t.hote.Fenetre("FrmEcoute");
    ControleHote picture1 = f.Controle("Picture1");
    picture1.Line(1500, 0, 1500, 1125, 0xFF0000);
    // Picture1 lies at the window's left edge.
    const int haut = static_cast<int>(picture1.Top() / 15);
    const QImage image = renderWindow(f);
    EXPECT_EQ(image.pixel(100, haut + 30), Rgb(0xFF0000));
    EXPECT_EQ(image.pixel(101, haut + 30), Rgb(0xFFFFFF));
}

// Catches texts of a tall drawing left out, or cut, where they show through a viewport: the window shows
// the part of the picture box's raster its viewport holds, texts across the viewport's edges included.
TEST(Rendu, TextesDUneBoiteVusParUneFenetre)
{
    test::ContexteTest t;
    FenetreHote& f = t.hote.Fenetre("FrmData");
    ControleHote base = f.Controle("PictBase");
    base.Height(30000).ForeColor(0xFFFFFF);
    for (int ligne = 0; ligne < 100; ++ligne)
        base.PSet(90, ligne * 290.0, 0x000000).Print(QStringLiteral("Ligne %1 de la table").arg(ligne));
    // The viewport (Frm_fond_Data) shows 980 x 560 pixels from the window's (8, 8); the box is scrolled by
    // 407 pixels, so that rows cross both edges of the viewport.
    base.Top(-407 * 15);
    const QImage fenetre = renderWindow(f);
    const QImage raster = base.Image();
    test::EnregistrerApercu(fenetre, QStringLiteral("textes_boite_vue"));
    EXPECT_EQ(fenetre.copy(8, 8, 980, 560), raster.copy(0, 407, 980, 560));
}

}  // namespace
}  // namespace pavelin
