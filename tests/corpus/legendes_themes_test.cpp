#include "corpus/legendes_themes.h"

#include "host/modele_hote.h"
#include "support/contexte_test.h"

#include <gtest/gtest.h>

namespace pavelin {
namespace {

// Themes 1 to n: code "000" then "1xx", colours in decimal.
void DefinirThemes(EtatCorpus& corpus, int n)
{
    corpus.NbThm = static_cast<float>(n);
    for (int i = 1; i <= n; ++i) {
        corpus.ThmCode.Modifier(i) = i == 1 ? QStringLiteral("000") : QStringLiteral("1%1").arg(i, 2, 10, QChar(u'0'));
        corpus.ThmCouleur.Modifier(i) = QString::number(i * 0x010203);
        corpus.ThmNom.Modifier(i) = QStringLiteral(" Thème %1").arg(i);
    }
}

struct CasListe {
    const char* nom;
    int themes;
    double h;
    bool images;
};

void PrintTo(const CasListe& c, std::ostream* os) { *os << c.nom; }

class HauteurListe : public testing::TestWithParam<CasListe> {};

// Catches the list's rows not shared out over 7,815 twips, not lowered to 495, pictures shown past 385 the
// wrong way, or the rows not one step higher than the other legends'.
TEST_P(HauteurListe, SharesTheListAndShowsPicturesAbove385)
{
    const CasListe& c = GetParam();
    test::ContexteTest t;
    DefinirThemes(t.ctx.corpus, c.themes);
    Afficher_Thematiques(t.ctx);
    FenetreHote& f = t.hote.Fenetre("FrmListeThm");
    for (const int i : {1, 2, c.themes}) {
        SCOPED_TRACE(i);
        const double haut = (i - 2) * c.h;
        EXPECT_FLOAT_EQ(f.Controle("ShpCoul2", i).Height(), c.h);
        EXPECT_FLOAT_EQ(f.Controle("ShpCoul2", i).Top(), haut);
        EXPECT_FLOAT_EQ(f.Controle("ShpThm", i).Top(), haut);
        EXPECT_FLOAT_EQ(f.Controle("LblCoul", i).Top(), haut + 30);
        EXPECT_FLOAT_EQ(f.Controle("ImgCroix", i).Top(), haut + c.h / 2 - 120);
        EXPECT_FLOAT_EQ(f.Controle("Img3pts", i).Top(), haut + c.h / 2 - 120);
        ControleHote image = f.Controle("ImgCoul", i);
        EXPECT_FLOAT_EQ(image.Top() + image.Height(), (i - 1) * c.h);
        EXPECT_EQ(image.Visible(), c.images);
        EXPECT_EQ(f.Controle("LblCoul", i).Caption(), t.ctx.corpus.ThmCode[i] + " - " + t.ctx.corpus.ThmNom[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, HauteurListe,
                         testing::Values(CasListe{"Quinze", 15, 495, true}, CasListe{"Seize", 16, 488.4375, true},
                                         CasListe{"Vingt", 20, 390.75, true},
                                         CasListe{"VingtEtUn", 21, static_cast<float>(7815.0 / 21), false}),
                         [](const testing::TestParamInfo<CasListe>& info) { return std::string(info.param.nom); });

struct CasLegende {
    const char* nom;
    double legende;
    int themes;
    double h;
    bool images;
};

void PrintTo(const CasLegende& c, std::ostream* os) { *os << c.nom; }

class LegendePrincipale : public testing::TestWithParam<CasLegende> {};

// Catches the main and theme windows' rows not shared out over their legend (the theme window's in
// pixels), pictures shown or resized at 255 twips or below, or a picture whose bottom is not on its block's.
TEST_P(LegendePrincipale, SharesTheLegendAndSitsPicturesOnTheBlocksBottom)
{
    const CasLegende& c = GetParam();
    test::ContexteTest t;
    DefinirThemes(t.ctx.corpus, c.themes);
    t.hote.Fenetre("FrmPrincipal").Controle("Frm_thm").Height(c.legende);
    t.hote.Fenetre("FrmCadreThms").Controle("FrmThms").Height(c.legende / 15);
    Afficher_Thematiques(t.ctx);
    for (const char* fenetre : {"FrmPrincipal", "FrmCadreThms"}) {
        FenetreHote& f = t.hote.Fenetre(fenetre);
        for (const int i : {1, c.themes}) {
            SCOPED_TRACE(testing::Message() << fenetre << " " << i);
            ControleHote bloc = f.Controle("ShpCoul", i);
            ControleHote image = f.Controle("ImgCoul", i);
            EXPECT_FLOAT_EQ(bloc.Top(), (i - 1) * c.h);
            EXPECT_FLOAT_EQ(bloc.Height(), c.h);
            EXPECT_FLOAT_EQ(f.Controle("LblCoul", i).Top(), (i - 1) * c.h + 30);
            EXPECT_EQ(image.Visible(), c.images);
            EXPECT_FLOAT_EQ(image.Height(), c.images ? c.h - 255 : f.Controle("ImgCoul", 0).Height());
            EXPECT_FLOAT_EQ(image.Top() + image.Height(), bloc.Top() + bloc.Height());
        }
    }
    EXPECT_FLOAT_EQ(t.hote.Fenetre("FrmPrincipal").Controle("LblCoul", 1).Height(), c.h);
}

INSTANTIATE_TEST_SUITE_P(Themes, LegendePrincipale,
                         testing::Values(CasLegende{"Dix", 4000, 10, 400, true},
                                         CasLegende{"Vingt", 4000, 20, 200, false},
                                         CasLegende{"Pile255", 5100, 20, 255, false},
                                         CasLegende{"DeuxLimiteA495", 4000, 2, 495, true}),
                         [](const testing::TestParamInfo<CasLegende>& info) { return std::string(info.param.nom); });

// Catches a grey text for codes that only look like the default theme, a colour not read as the theme's
// text says, or a label without its code, in any of the three windows.
TEST(Legendes, DefaultThemeGreyOthersBlackColoursFromTheText)
{
    test::ContexteTest t;
    EtatCorpus& corpus = t.ctx.corpus;
    corpus.NbThm = 3;
    const QString codes[] = {"", "000", "00", "0000"};
    const QString couleurs[] = {"", "&H0", "&HFF8000", "255"};
    const Couleur attendues[] = {0, 0, 0xFF8000, 0xFF};
    for (int i = 1; i <= 3; ++i) {
        corpus.ThmCode.Modifier(i) = codes[i];
        corpus.ThmCouleur.Modifier(i) = couleurs[i];
    }
    Afficher_Thematiques(t.ctx);
    for (const char* fenetre : {"FrmPrincipal", "FrmCadreThms", "FrmListeThm"}) {
        FenetreHote& f = t.hote.Fenetre(fenetre);
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE(testing::Message() << fenetre << " " << i);
            ControleHote etiquette = f.Controle("LblCoul", i);
            EXPECT_EQ(etiquette.ForeColor(), i == 1 ? 0x636363 : 0);
            EXPECT_EQ(etiquette.Tag(), codes[i]);
            EXPECT_EQ(etiquette.BackColor(), attendues[i]);
            EXPECT_TRUE(etiquette.Visible());
            EXPECT_EQ(f.Controle(QString(fenetre) == "FrmListeThm" ? "ShpCoul2" : "ShpCoul", i).BackColor(), attendues[i]);
        }
    }
    FenetreHote& liste = t.hote.Fenetre("FrmListeThm");
    EXPECT_FALSE(liste.Controle("ImgCroix", 3).MouseIcon().isNull());
    EXPECT_EQ(liste.Controle("ImgCroix", 0).MouseIcon(), liste.Controle("lbl_fermer", 0).MouseIcon());
}

// Catches rows of an earlier call left behind (in any of the twelve arrays, whatever the main window's
// count says), or a call that fails on a theme window unloaded since, or on an array left short.
TEST(Legendes, SecondCallReplacesEveryRow)
{
    test::ContexteTest t;
    DefinirThemes(t.ctx.corpus, 6);
    Afficher_Thematiques(t.ctx);
    t.hote.Fenetre("FrmCadreThms").Unload();
    t.hote.Fenetre("FrmListeThm").Controles("ShpThm").Unload(2);
    t.hote.Fenetre("FrmPrincipal").Controles("LblCoul").Unload(6);
    DefinirThemes(t.ctx.corpus, 3);
    Afficher_Thematiques(t.ctx);
    const std::pair<const char*, std::vector<const char*>> tableaux[] = {
        {"FrmPrincipal", {"LblCoul", "ShpCoul", "ImgCoul"}},
        {"FrmCadreThms", {"LblCoul", "ShpCoul", "ImgCoul"}},
        {"FrmListeThm", {"LblCoul", "ShpCoul2", "ShpThm", "ImgCoul", "ImgCroix", "Img3pts"}}};
    for (const auto& [fenetre, noms] : tableaux) {
        for (const char* nom : noms) {
            SCOPED_TRACE(testing::Message() << fenetre << "." << nom);
            EXPECT_EQ(t.hote.Fenetre(fenetre).Controles(nom).Indices(), (std::vector<int>{0, 1, 2, 3}));
        }
    }
    EXPECT_EQ(t.hote.Fenetre("FrmPrincipal").Controle("LblCoul", 3).Caption(), " Thème 3");
}

// Catches a corpus without themes that fails or leaves rows.
TEST(Legendes, NoThemeEmptiesTheLegends)
{
    test::ContexteTest t;
    DefinirThemes(t.ctx.corpus, 4);
    Afficher_Thematiques(t.ctx);
    t.ctx.corpus.NbThm = 0;
    Afficher_Thematiques(t.ctx);
    EXPECT_EQ(t.hote.Fenetre("FrmPrincipal").Controles("LblCoul").Count(), 1);
    EXPECT_EQ(t.hote.Fenetre("FrmListeThm").Controles("Img3pts").Count(), 1);
}

}  // namespace
}  // namespace pavelin
