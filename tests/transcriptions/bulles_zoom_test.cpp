#include "transcriptions/extraits_ligne_temps.h"

#include "ecoute_temporaire.h"

#include <gtest/gtest.h>

namespace pavelin {
namespace {

using test::EcouteTemporaire;

// A zoom window from `debut` to `debut` + 60 s of a 600-s sound, spread over a zoom 6,000 wide.
class Bulles : public testing::Test {
protected:
    Bulles()
    {
        ecoute.Controle("Pict_zoom").Width(6000);
        Zoom(0);
        ecoute.ctx().son.DureeSon = 600;
        ecoute.Theme("ABC", "&HFF0000", " Bleu");
    }

    void Zoom(double debut)
    {
        EtatSon& son = ecoute.ctx().son;
        son.ZoomDeb = debut;
        son.ZoomFin = debut + 60;
        son.ZoomDuree = 60;
    }

    TableauControles Tableau(const char* nom) { return ecoute.Ecoute().Controles(nom); }
    ControleHote Element(const char* tableau, int i) { return Tableau(tableau)(i); }
    double Largeur(const char* modele) { return ecoute.Controle(modele).Width(); }

    test::LocaleFrancaise francais;
    EcouteTemporaire ecoute;
};

// Catches a bubble frame, bar, title, text or mark placed off the extract's span, a piece built from the
// wrong template, in the wrong array or in the wrong order, or a title, text or colour left unset.
TEST_F(Bulles, AnExtractInsideTheZoomGetsItsBubble)
{
    ecoute.Extraits({{"10", "20", "ABC", "Le texte"}});
    Afficher_Extraits(ecoute.ctx());

    // Frame: x 880, w 1,240; pieces 1, 4, 5, 7 in Imgbulle, 2 and 8 in ImgBulleInt, 3, 6, 9 in ImgBulleBas.
    const double hg = Largeur("HG");
    const double m = 1240 - (hg + Largeur("HDimg"));
    ASSERT_EQ(Tableau("Imgbulle").Count(), 5);
    ASSERT_EQ(Tableau("ImgBulleInt").Count(), 3);
    ASSERT_EQ(Tableau("ImgBulleBas").Count(), 4);
    EXPECT_EQ(Element("Imgbulle", 1).Picture(), ecoute.Controle("HG").Picture());
    EXPECT_DOUBLE_EQ(Element("Imgbulle", 1).Left(), 880);
    EXPECT_DOUBLE_EQ(Element("Imgbulle", 1).Top(), 120);
    EXPECT_EQ(Element("Imgbulle", 2).Picture(), ecoute.Controle("CH").Picture());
    EXPECT_DOUBLE_EQ(Element("Imgbulle", 2).Left(), 880 + hg - 10);
    EXPECT_DOUBLE_EQ(Element("Imgbulle", 2).Width(), m);
    EXPECT_EQ(Element("Imgbulle", 3).Picture(), ecoute.Controle("C").Picture());
    EXPECT_DOUBLE_EQ(Element("Imgbulle", 3).Top(), 120 + ecoute.Controle("HG").Height() - 1);
    EXPECT_DOUBLE_EQ(Element("Imgbulle", 3).Height(),
                     4885 - (ecoute.Controle("HG").Height() + ecoute.Controle("BG").Height()));
    EXPECT_EQ(Element("Imgbulle", 4).Picture(), ecoute.Controle("HDimg").Picture());
    EXPECT_DOUBLE_EQ(Element("Imgbulle", 4).Left(), 880 + 1240 - Largeur("HDimg") - 20);
    EXPECT_DOUBLE_EQ(Element("ImgBulleInt", 1).Left(), 880);
    EXPECT_DOUBLE_EQ(Element("ImgBulleInt", 2).Left(), 880 + 1240 - Largeur("CD") - 20);
    EXPECT_DOUBLE_EQ(Element("ImgBulleBas", 3).Left(), Element("Imgbulle", 4).Left());
    for (const char* tableau : {"Imgbulle", "ImgBulleInt", "ImgBulleBas"})
        for (int i = 1; i < Tableau(tableau).Count(); ++i)
            EXPECT_TRUE(Element(tableau, i).Visible()) << tableau << i;
    EXPECT_EQ(Element("Imgbulle", 2).Tag(), "1");

    EXPECT_DOUBLE_EQ(Element("LblXtrZ", 1).Left(), 1000);
    EXPECT_DOUBLE_EQ(Element("LblXtrZ", 1).Width(), 1000);
    EXPECT_EQ(Element("LblXtrZ", 1).ToolTipText(), "ABC");
    EXPECT_DOUBLE_EQ(Element("LbltitreXtrZ", 1).Left(), 1120);
    EXPECT_DOUBLE_EQ(Element("LbltitreXtrZ", 1).Width(), 1000 - 160 - Largeur("HDimg"));
    EXPECT_EQ(Element("LbltitreXtrZ", 1).Caption(), " Bleu");
    EXPECT_DOUBLE_EQ(Element("LbltxtXtrZ", 1).Left(), 1120);
    EXPECT_DOUBLE_EQ(Element("LbltxtXtrZ", 1).Width(), 840);
    EXPECT_EQ(Element("LbltxtXtrZ", 1).Caption(), "Le texte");
    EXPECT_DOUBLE_EQ(Element("ShpXtrZ", 1).Left(), 1000);
    EXPECT_DOUBLE_EQ(Element("ShpXtrIntZ", 1).Width(), 1000);
    EXPECT_EQ(Element("ShpXtrIntZ", 1).BackColor(), 0xFF0000);
    for (const char* tableau : {"LblXtrZ", "LbltitreXtrZ", "LbltxtXtrZ", "ShpXtrZ", "ShpXtrIntZ"})
        EXPECT_TRUE(Element(tableau, 1).Visible()) << tableau;
}

struct CasSelection {
    const char* nom;
    QString debut, fin;
    bool montre;
};

void PrintTo(const CasSelection& c, std::ostream* os) { *os << c.nom; }

class Selection : public Bulles, public testing::WithParamInterface<CasSelection> {};

// Catches a comparison that is not strict at the zoom's edges, or an extract that covers the whole
// window, or one with a time that is no number, wrongly kept or dropped.
TEST_P(Selection, OnlyExtractsReachingIntoTheZoomAreShown)
{
    Zoom(60);
    ecoute.Extraits({{GetParam().debut, GetParam().fin, "ABC", ""}});
    Afficher_Extraits(ecoute.ctx());
    EXPECT_EQ(Tableau("LblXtrZ").Count(), GetParam().montre ? 2 : 1);
    EXPECT_EQ(Tableau("Imgbulle").Count(), GetParam().montre ? 5 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Extraits, Selection,
    testing::Values(CasSelection{"DebutAuBordPuisApres", "60", "130", false},
                    CasSelection{"DebutAuBordFinDedans", "60", "70", true},
                    CasSelection{"ToutAvant", "10", "50", false}, CasSelection{"ToutApres", "130", "150", false},
                    CasSelection{"AvantJusquAuBordDeFin", "50", "120", false},
                    CasSelection{"ChevaucheLeDebut", "50", "70", true},
                    CasSelection{"CouvreToutLeZoom", "50", "130", true},
                    CasSelection{"SansFinDedans", "70", "", true},
                    CasSelection{"TempsQuiNestPasUnNombre", "soixante", "70", false}),
    [](const testing::TestParamInfo<CasSelection>& info) { return std::string(info.param.nom); });

// Catches a bar, title or text not cut at the zoom's left edge, or a bubble frame cut with them.
TEST_F(Bulles, AnExtractStartingBeforeTheZoomIsCutAtItsLeftEdge)
{
    Zoom(60);
    ecoute.Extraits({{"50", "80", "ABC", ""}});
    Afficher_Extraits(ecoute.ctx());
    EXPECT_DOUBLE_EQ(Element("Imgbulle", 1).Left(), -1000 - 120);
    EXPECT_DOUBLE_EQ(Element("LblXtrZ", 1).Left(), 0);
    EXPECT_DOUBLE_EQ(Element("LblXtrZ", 1).Width(), 2000);
    EXPECT_DOUBLE_EQ(Element("LbltitreXtrZ", 1).Left(), 120);
    EXPECT_DOUBLE_EQ(Element("LbltxtXtrZ", 1).Width(), 1840);
}

struct CasThemeInconnu {
    const char* nom;
    int nbThemes;
    bool valeursDuModele;   // else the empty title and the black bar of the element past the last theme
};

void PrintTo(const CasThemeInconnu& c, std::ostream* os) { *os << c.nom; }

class ThemeInconnu : public Bulles, public testing::WithParamInterface<CasThemeInconnu> {};

// Catches a theme past the last one stopping the drawing or given a name or colour of its own, and, with
// 999 themes, a title or colour set from outside the theme table instead of left at the template's.
TEST_P(ThemeInconnu, TitleAndBarColour)
{
    for (int t = 2; t <= GetParam().nbThemes; ++t)
        ecoute.Theme(QStringLiteral("T%1").arg(t), "255", QStringLiteral(" Thème %1").arg(t));
    ASSERT_EQ(ecoute.ctx().corpus.NbThm, GetParam().nbThemes);
    Element("LbltitreXtrZ", 0).Caption(QStringLiteral("Modèle"));
    Element("ShpXtrIntZ", 0).BackColor(0x123456);
    ecoute.Extraits({{"10", "20", "XYZ", "inconnu"}, {"30", "40", "ABC", "connu"}});
    Afficher_Extraits(ecoute.ctx());

    const ControleHote titre = Element("LbltitreXtrZ", 1);
    const ControleHote barre = Element("ShpXtrIntZ", 1);
    if (GetParam().valeursDuModele) {
        EXPECT_EQ(titre.Caption(), Element("LbltitreXtrZ", 0).Caption());
        EXPECT_EQ(barre.BackColor(), Element("ShpXtrIntZ", 0).BackColor());
    } else {
        EXPECT_EQ(titre.Caption(), "");
        EXPECT_EQ(barre.BackColor(), 0);
    }
    EXPECT_TRUE(titre.Visible());
    EXPECT_TRUE(barre.Visible());
    EXPECT_EQ(Element("LbltxtXtrZ", 1).Caption(), "inconnu");
    EXPECT_EQ(Element("LbltitreXtrZ", 2).Caption(), " Bleu");
    EXPECT_EQ(Element("ShpXtrIntZ", 2).BackColor(), 0xFF0000);
}

INSTANTIATE_TEST_SUITE_P(
    Extraits, ThemeInconnu,
    testing::Values(CasThemeInconnu{"UnTheme", 1, false}, CasThemeInconnu{"DernierThemeDeLaTable", 998, false},
                    CasThemeInconnu{"TableDeThemesPleine", 999, true}),
    [](const testing::TestParamInfo<CasThemeInconnu>& info) { return std::string(info.param.nom); });

// Catches a refused width stopping the bubble: the title and text of a short extract keep their
// template's widths while every later step still runs.
TEST_F(Bulles, AShortExtractsRefusedWidthsAreSkipped)
{
    ecoute.Extraits({{"10", "10,5", "ABC", "court"}});
    Afficher_Extraits(ecoute.ctx());
    EXPECT_DOUBLE_EQ(Element("LbltitreXtrZ", 1).Width(), Element("LbltitreXtrZ", 0).Width());
    EXPECT_DOUBLE_EQ(Element("LbltxtXtrZ", 1).Width(), Element("LbltxtXtrZ", 0).Width());
    EXPECT_EQ(Element("LbltitreXtrZ", 1).Caption(), " Bleu");
    EXPECT_EQ(Element("LbltxtXtrZ", 1).Caption(), "court");
    EXPECT_TRUE(Element("ShpXtrIntZ", 1).Visible());
    // The middle pieces are kept at 15 rather than refused.
    EXPECT_DOUBLE_EQ(Element("Imgbulle", 2).Width(), 15);
}

// Catches old bubbles left standing, or a zoom block of no length dividing the extracts into nowhere.
TEST_F(Bulles, NoExtractShownLeavesTheZoomEmpty)
{
    ecoute.Extraits({{"10", "20", "ABC", ""}, {"30", "40", "ABC", ""}});
    Afficher_Extraits(ecoute.ctx());
    ASSERT_EQ(Tableau("LblXtrZ").Count(), 3);
    ecoute.ctx().son.ZoomDuree = 0;
    Afficher_Extraits(ecoute.ctx());
    for (const char* tableau : {"LblXtrZ", "LbltitreXtrZ", "LbltxtXtrZ", "ShpXtrZ", "ShpXtrIntZ", "Imgbulle",
                                "ImgBulleInt", "ImgBulleBas"})
        EXPECT_EQ(Tableau(tableau).Count(), 1) << tableau;
}

}  // namespace
}  // namespace pavelin
