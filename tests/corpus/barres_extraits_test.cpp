#include "corpus/barres_extraits.h"

#include "corpus/legendes_themes.h"
#include "host/modele_hote.h"
#include "support/contexte_test.h"
#include "support/fichiers_test.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace pavelin {
namespace {

struct Extrait {
    QString debut, fin, theme;
};

// A corpus of `n` interviews of 600 s, switched on, with the rows the interview list leaves: picture e at
// Left 1,000, Top 240 + (e − 1) × 500, 6,000 × 380 twips; themes "000" (black), "ABC" (red) and "DEF"
// (green), all shown, in the three legends.
class Panneau {
public:
    explicit Panneau(int n)
    {
        EtatCorpus& c = corpus();
        c.NbThm = 3;
        const QString codes[] = {"", "000", "ABC", "DEF"}, couleurs[] = {"", "0", "&HFF", "&HFF00"};
        for (int j = 1; j <= 3; ++j) {
            c.ThmCode.Modifier(j) = codes[j];
            c.ThmCouleur.Modifier(j) = couleurs[j];
            c.ThmActive.Modifier(j) = 1;
        }
        Afficher_Thematiques(t.ctx);
        for (int e = 1; e <= n; ++e)
            AjouterEntretien();
    }

    std::int16_t AjouterEntretien()
    {
        const std::int16_t e = ++corpus().NbEntretiens;
        Entretien& entretien = corpus().Entretiens.Modifier(e);
        entretien.Fichier = QStringLiteral("Entretien%1.wav").arg(e);
        entretien.Duree = 600;
        entretien.Actif = true;
        f.Controles("ImgEnt").Load(e).Left(1000).Top(240 + (e - 1) * 500).Width(6000).Height(380).Visible(true);
        for (const char* nom : {"ShpFich", "ImgOnOff", "ImgPlay"})
            f.Controles(nom).Load(e).Visible(true).ZOrder();
        return e;
    }

    // The rows as the reading of a transcription leaves them, the times read in the user's locale.
    void Extraits(int e, const std::vector<Extrait>& extraits)
    {
        for (std::size_t k = 1; k <= extraits.size(); ++k) {
            corpus().XtrDebEnt.Modifier(e).Modifier(k) = extraits[k - 1].debut;
            corpus().XtrFinEnt.Modifier(e).Modifier(k) = extraits[k - 1].fin;
            corpus().XtrThmEnt.Modifier(e).Modifier(k) = extraits[k - 1].theme;
        }
        corpus().Entretiens.Modifier(e).NbExtraits = static_cast<float>(extraits.size());
    }

    // The loaded bars of interview e, shown or not.
    std::vector<int> Barres(int e)
    {
        std::vector<int> indices;
        for (const int k : f.Controles("ShpThm").Indices()) {
            if (k > 0 && f.Controle("ShpThm", k).Tag() == QString::number(e))
                indices.push_back(k);
        }
        return indices;
    }

    EtatCorpus& corpus() { return t.ctx.corpus; }

    test::LocaleFrancaise francais;
    test::ContexteTest t;
    FenetreHote& f = t.hote.Fenetre("FrmPrincipal");
};

struct CasGeometrie {
    const char* nom;
    float duree;
    const char* debut;
    const char* fin;
    double left, width;
};

void PrintTo(const CasGeometrie& c, std::ostream* os) { *os << c.nom; }

class Geometrie : public testing::TestWithParam<CasGeometrie> {};

// Catches a bar not spanning its extract's share of the picture, times read without the user's locale, a
// label that is not the bar's twin, or Tags that do not hold the interview and extract numbers.
TEST_P(Geometrie, BarSpansTheExtractsShareOfThePicture)
{
    const CasGeometrie& c = GetParam();
    Panneau p(2);
    p.corpus().Entretiens.Modifier(2).Duree = c.duree;
    p.Extraits(2, {{"0", "1", "ABC"}, {c.debut, c.fin, "ABC"}});
    Afficher_XtrEntretiens(p.t.ctx, 1, 2);
    ASSERT_EQ(p.Barres(2).size(), 2u);
    const int k = p.Barres(2)[1];
    for (const char* nom : {"ShpThm", "Lblthm"}) {
        SCOPED_TRACE(nom);
        ControleHote c2 = p.f.Controle(nom, k);
        EXPECT_DOUBLE_EQ(c2.Top(), 740 + 10);
        EXPECT_DOUBLE_EQ(c2.Height(), 380 - 20);
        EXPECT_NEAR(c2.Left(), c.left, 1e-9);
        EXPECT_NEAR(c2.Width(), c.width, 1e-9);
    }
    EXPECT_EQ(p.f.Controle("Lblthm", k).Tag(), "2");
    EXPECT_TRUE(p.f.Controle("Lblthm", k).Visible());
}

INSTANTIATE_TEST_SUITE_P(Extraits, Geometrie,
                         testing::Values(CasGeometrie{"TrenteAQuatreVingtDix", 600, "30", "90", 1300, 600},
                                         CasGeometrie{"VirgulesDecimales", 100, "12,5", "62,5", 1750, 3000},
                                         CasGeometrie{"ExtraitVide", 600, "60", "60", 1600, 0}),
                         [](const testing::TestParamInfo<CasGeometrie>& info) { return std::string(info.param.nom); });

struct CasPlume {
    const char* nom;
    const char* theme;
    bool themeMontre;
    bool entretienActif;
    Couleur couleur;
    int drawMode;
    bool visible;
};

void PrintTo(const CasPlume& c, std::ostream* os) { *os << c.nom; }

class Plume : public testing::TestWithParam<CasPlume> {};

// Catches a wrong colour or pen for a bar: the merge pen on the first theme (black would vanish), the copy
// pen on the others, no grey for an interview switched off, a hidden theme's bar shown or its label hidden.
TEST_P(Plume, ColourAndPenFollowTheThemeAndTheInterview)
{
    const CasPlume& c = GetParam();
    Panneau p(1);
    p.corpus().ThmActive.Modifier(2) = c.themeMontre ? 1 : 0;
    p.corpus().ThmActive.Modifier(1) = c.themeMontre ? 1 : 0;
    p.corpus().Entretiens.Modifier(1).Actif = c.entretienActif;
    p.Extraits(1, {{"30", "90", c.theme}});
    Afficher_XtrEntretiens(p.t.ctx, 1, 1);
    ASSERT_EQ(p.Barres(1).size(), 1u);
    ControleHote barre = p.f.Controle("ShpThm", p.Barres(1)[0]);
    EXPECT_EQ(barre.BackColor(), c.couleur);
    EXPECT_EQ(barre.DrawMode(), c.drawMode);
    EXPECT_EQ(barre.BackStyle(), 1);
    EXPECT_EQ(barre.Visible(), c.visible);
    EXPECT_TRUE(p.f.Controle("Lblthm", p.Barres(1)[0]).Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Barres, Plume,
    testing::Values(CasPlume{"AucunTheme", "XYZ", true, true, 0xFFFFFF, 13, true},
                    CasPlume{"AucunThemeEntretienEteint", "XYZ", true, false, 0xFFFFFF, 13, true},
                    CasPlume{"PremierThemeNoir", "000", true, true, 0, 13, true},
                    CasPlume{"PremierThemeEntretienEteint", "000", true, false, 0x808080, 13, true},
                    CasPlume{"AutreTheme", "ABC", true, true, 0xFF, 15, true},
                    CasPlume{"AutreThemeEntretienEteint", "ABC", true, false, 0x808080, 15, true},
                    CasPlume{"ThemeCache", "ABC", false, true, 0xFFFFFF, 13, false},
                    CasPlume{"PremierThemeCache", "000", false, true, 0xFFFFFF, 13, false}),
    [](const testing::TestParamInfo<CasPlume>& info) { return std::string(info.param.nom); });

// Catches a bar coloured after a later theme that shares the code instead of the first one.
TEST(Barres, FirstThemeOfACodeColoursTheBar)
{
    Panneau p(1);
    p.corpus().NbThm = 4;
    p.corpus().ThmCode.Modifier(4) = "ABC";
    p.corpus().ThmCouleur.Modifier(4) = "&HFF0000";
    p.corpus().ThmActive.Modifier(4) = 1;
    Afficher_Thematiques(p.t.ctx);
    p.Extraits(1, {{"30", "90", "ABC"}});
    Afficher_XtrEntretiens(p.t.ctx, 1, 1);
    EXPECT_EQ(p.f.Controle("ShpThm", p.Barres(1)[0]).BackColor(), 0xFF);
}

// Catches counters counted wrongly or written in another form, a hidden theme's block not greyed, a shown
// one not given its colour back, a switch showing the wrong picture, or a frame left opaque.
TEST(Barres, CountersLegendAndSwitches)
{
    Panneau p(3);
    p.corpus().ThmActive.Modifier(3) = 0;
    p.corpus().Entretiens.Modifier(2).Actif = false;
    p.f.Controle("ShpCoul", 1).BackColor(0x123456);
    Afficher_XtrEntretiens(p.t.ctx, 1, 3);
    EXPECT_EQ(p.f.Controle("etq", 0).Caption(), "Thématiques  (2/3)");
    EXPECT_EQ(p.f.Controle("etq", 1).Caption(), "Entretiens  (2/3)");
    EXPECT_EQ(p.corpus().NbThmActifs, 2);
    EXPECT_EQ(p.corpus().NbEntActifs, 2);
    EXPECT_EQ(p.f.Controle("ShpCoul", 1).BackColor(), 0);
    EXPECT_EQ(p.f.Controle("ShpCoul", 2).BackColor(), 0xFF);
    EXPECT_EQ(p.f.Controle("ShpCoul", 3).BackColor(), 0x808080);
    EXPECT_EQ(p.f.Controle("ImgOnOff", 1).Picture(), p.f.Controle("ImgOn").Picture());
    EXPECT_EQ(p.f.Controle("ImgOnOff", 2).Picture(), p.f.Controle("ImgOff").Picture());
    EXPECT_NE(p.f.Controle("ImgOn").Picture(), p.f.Controle("ImgOff").Picture());
    for (int e = 1; e <= 3; ++e)
        EXPECT_EQ(p.f.Controle("ShpFich", e).BackStyle(), 0) << e;
}

// Catches an interview without a usable duration that gets bars (or divides by it), no box or the wrong
// one, or stops the interviews after it.
TEST(Barres, DurationNotAboveZeroGivesABoxAndNoBar)
{
    for (const float duree : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(duree);
        Panneau p(2);
        p.corpus().Entretiens.Modifier(1).Duree = duree;
        p.Extraits(1, {{"30", "90", "ABC"}});
        p.Extraits(2, {{"30", "90", "ABC"}});
        Afficher_XtrEntretiens(p.t.ctx, 1, 2);
        ASSERT_EQ(p.t.dialogues.messages.size(), 1u);
        EXPECT_EQ(p.t.dialogues.messages[0].texte, "Un problème est survenu lors de l'ouverture de l'entretien Entretien1.wav");
        EXPECT_EQ(p.t.dialogues.messages[0].style, 49);
        EXPECT_EQ(p.t.dialogues.messages[0].titre, "Orvik");
        EXPECT_TRUE(p.Barres(1).empty());
        EXPECT_EQ(p.Barres(2).size(), 1u);
        EXPECT_EQ(p.f.Controle("ImgOnOff", 1).Picture(), p.f.Controle("ImgOn").Picture());
    }
}

// Catches extracts that make no span drawn (or stopping the loop), a loop that runs past the first empty
// start or the stored extract count, or labels numbered by bar instead of by extract.
TEST(Barres, ExtractsWithoutASpanAreSkipped)
{
    Panneau p(1);
    p.Extraits(1, {{"10", "20", "ABC"},
                   {"50", "40", "ABC"},
                   {"x", "60", "ABC"},
                   {"70", "vingt", "ABC"},
                   {"80", "90", "ABC"},
                   {"100", "", "ABC"},
                   {"", "", "ABC"},
                   {"200", "210", "ABC"}});
    Afficher_XtrEntretiens(p.t.ctx, 1, 1);
    std::vector<QString> tags;
    for (const int k : p.Barres(1))
        tags.push_back(p.f.Controle("Lblthm", k).Tag());
    EXPECT_EQ(tags, (std::vector<QString>{"1", "5"}));

    p.Extraits(1, {{"10", "20", "ABC"}, {"30", "40", "ABC"}});
    p.corpus().Entretiens.Modifier(1).NbExtraits = 1;
    Afficher_XtrEntretiens(p.t.ctx, 1, 1);
    EXPECT_EQ(p.Barres(1).size(), 1u);
}

// Catches a partial call that removes or hides other interviews' bars, keeps an interview's earlier bars
// shown, or a full refresh (an import into an empty corpus among them) that leaves old bars loaded.
TEST(Barres, FullRefreshRemovesPartialCallHidesEarlierBars)
{
    Panneau p(2);
    p.Extraits(1, {{"0", "60", "ABC"}});
    p.Extraits(2, {{"0", "60", "ABC"}, {"60", "120", "DEF"}});
    Afficher_XtrEntretiens(p.t.ctx, 1, 2);
    ASSERT_EQ(p.Barres(2).size(), 2u);
    const std::vector<int> avant = p.Barres(2);

    Afficher_XtrEntretiens(p.t.ctx, 2, 2);
    ASSERT_EQ(p.Barres(1).size(), 1u);
    EXPECT_TRUE(p.f.Controle("ShpThm", p.Barres(1)[0]).Visible());
    const std::vector<int> apres = p.Barres(2);
    ASSERT_EQ(apres.size(), 4u);
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(p.f.Controle("ShpThm", avant[n]).Visible());
        EXPECT_FALSE(p.f.Controle("Lblthm", avant[n]).Visible());
        EXPECT_TRUE(p.f.Controle("ShpThm", apres[n + 2]).Visible());
        EXPECT_EQ(p.f.Controle("ShpThm", apres[n + 2]).Left(), p.f.Controle("ShpThm", avant[n]).Left());
    }

    Afficher_XtrEntretiens(p.t.ctx, 1, 2);
    EXPECT_EQ(p.f.Controles("ShpThm").Count(), 1 + 3);
    EXPECT_EQ(p.f.Controles("Lblthm").Count(), 1 + 3);

    // An import into a corpus that had no interview: (1, 1) covers the whole corpus.
    Panneau vide(0);
    vide.f.Controles("ShpThm").Load(1).Tag("1");
    vide.f.Controles("Lblthm").Load(1);
    vide.AjouterEntretien();
    vide.Extraits(1, {{"0", "60", "ABC"}});
    Afficher_XtrEntretiens(vide.t.ctx, 1, 1);
    EXPECT_EQ(vide.f.Controles("ShpThm").Count(), 2);
    EXPECT_TRUE(vide.f.Controle("ShpThm", vide.Barres(1)[0]).Visible());
}

// Catches a partial call that fails on bars an interrupted call left without their label, or that gives a
// new bar and its label different indices.
TEST(Barres, BarLeftWithoutItsLabelDoesNotStopTheNextCall)
{
    Panneau p(2);
    p.f.Controles("ShpThm").Load(1).Tag("2");
    p.f.Controles("Lblthm").Load(2);
    p.Extraits(2, {{"0", "60", "ABC"}});
    Afficher_XtrEntretiens(p.t.ctx, 2, 2);
    EXPECT_FALSE(p.f.Controle("ShpThm", 1).Visible());
    EXPECT_EQ(p.Barres(2), (std::vector<int>{1, 3}));
    EXPECT_EQ(p.f.Controle("Lblthm", 3).Tag(), "1");
}

// Catches play buttons left behind the bars drawn over the pictures.
TEST(Barres, PlayButtonsStayInFront)
{
    Panneau p(2);
    p.Extraits(2, {{"0", "600", "ABC"}});
    Afficher_XtrEntretiens(p.t.ctx, 1, 2);
    const std::vector<QString> ordre = p.f.OrdreZ("Frm_entretiens");
    ASSERT_GE(ordre.size(), 2u);
    EXPECT_EQ(ordre[0], "ImgPlay(2)");
    EXPECT_EQ(ordre[1], "ImgPlay(1)");
}

}  // namespace
}  // namespace pavelin
