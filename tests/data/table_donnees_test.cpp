#include "data/table_donnees.h"

#include "data/donnees_test.h"
#include "host/rendu.h"
#include "support/apercu.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace pavelin {
namespace {

using test::CorpusDonnees;
using test::Operations;
using T = OperationDessin;

constexpr Couleur Bande = 0x242424;
constexpr Couleur Trait = 0x636363;
// The design: headers 70 from the top and 285 high, cells 240 high; the first row at 70 + 285 + 180.
constexpr double PremiereLigne = 535;
constexpr double LargeurBase = 14700;

ControleHote Base(CorpusDonnees& c) { return c.Fenetre("FrmData").Controle("PictBase"); }
ControleHote Entete(CorpusDonnees& c, int n) { return c.Fenetre("FrmData").Controle("lblvarD", n); }
ControleHote Cellule(CorpusDonnees& c, int n) { return c.Fenetre("FrmData").Controle("lblmodD", n); }

// Catches rows printed without their number's padding, stripes on odd rows or at the wrong height, the
// print position placed elsewhere, or the current interview not left on the last one.
TEST(Afficher_Donnees, FirstColumnOfThreeInterviews)
{
    CorpusDonnees c;
    for (const char* fichier : {"a.wav", "b.wav", "c.wav"})
        c.AjouterEntretien(fichier);
    c.corpus().EntCours = 1;
    Afficher_Donnees(c.t.ctx);
    const ControleHote base = Base(c);
    EXPECT_EQ(test::TextesImprimes(base), QStringList({"  1  a.wav", "  2  b.wav", "  3  c.wav"}));
    const std::vector<OperationDessin> points = Operations(base, T::Point);
    ASSERT_EQ(points.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(points[i].x1, 90);
        EXPECT_EQ(points[i].y1, PremiereLigne + 300 * i);
        EXPECT_EQ(points[i].couleur, 0x191819);
    }
    const std::vector<OperationDessin> bandes = Operations(base, T::BoitePleine);
    ASSERT_EQ(bandes.size(), 1u);
    EXPECT_EQ(std::tuple(bandes[0].x1, bandes[0].y1, bandes[0].x2, bandes[0].y2, bandes[0].couleur),
              std::tuple(0.0, PremiereLigne + 300 - 30, LargeurBase, PremiereLigne + 300 + 240, Bande));
    EXPECT_EQ(c.corpus().EntCours, 3);
}

struct CasNumero {
    int ligne;
    const char* texte;
};
void PrintTo(const CasNumero& c, std::ostream* os) { *os << c.ligne; }

class NumeroDeLigne : public testing::TestWithParam<CasNumero> {};

// Catches a row number not right-aligned in three characters, or cut past 999.
TEST_P(NumeroDeLigne, RightAlignedInThree)
{
    CorpusDonnees c;
    for (int i = 1; i <= GetParam().ligne; ++i)
        c.AjouterEntretien("f.wav");
    Afficher_Donnees(c.t.ctx);
    EXPECT_EQ(test::TextesImprimes(Base(c)).value(GetParam().ligne - 1), GetParam().texte);
}

INSTANTIATE_TEST_SUITE_P(Lignes, NumeroDeLigne,
                         testing::Values(CasNumero{1, "  1  f.wav"}, CasNumero{10, " 10  f.wav"},
                                         CasNumero{100, "100  f.wav"}, CasNumero{1000, "1000  f.wav"}),
                         [](const testing::TestParamInfo<CasNumero>& info) { return std::to_string(info.param.ligne); });

// Catches a first column not measured as "number, two blanks, file" without padding, or a first variable
// column placed elsewhere than 360 past it; with no interview, a row, a cell, or a current interview changed.
TEST(Afficher_Donnees, FirstVariableColumnFollowsTheFirstColumn)
{
    const struct { const char* cas; int entretiens; double gauche; } cas[] = {
        {"sans entretien", 0, 360},
        {"un entretien", 1, 800 + 360},           // "1  a.wav"
        {"dix entretiens", 10, 900 + 360},        // "10  a.wav"
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.cas);
        CorpusDonnees c;
        for (int i = 0; i < k.entretiens; ++i)
            c.AjouterEntretien("a.wav");
        c.Variable(1, "Sexe");
        c.corpus().EntCours = 5;
        Afficher_Donnees(c.t.ctx);
        EXPECT_EQ(Entete(c, 1).Left(), k.gauche);
        EXPECT_EQ(test::Elements(c.Fenetre("FrmData"), "lblmodD").size(), std::size_t(1 + k.entretiens));
        EXPECT_EQ(c.corpus().EntCours, k.entretiens == 0 ? 5 : k.entretiens);
        // The header's box, with nothing of the first column when there is no interview.
        const std::vector<OperationDessin> boites = Operations(Base(c), T::BoitePleine);
        ASSERT_FALSE(boites.empty());
        EXPECT_EQ(boites.back().x1, k.gauche - 120);
        EXPECT_EQ(boites.back().x2, k.gauche + 400 + 240);
        EXPECT_EQ(boites.size(), std::size_t(1 + k.entretiens / 2));
    }
}

// Catches slots without a variable skipped instead of taking their separator and 339 twips, or the closing
// line placed elsewhere or in the wrong colour.
TEST(Afficher_Donnees, EmptySlotsTakeTheirPlace)
{
    CorpusDonnees c;
    c.AjouterEntretien("a.wav");
    Afficher_Donnees(c.t.ctx);
    EXPECT_EQ(test::Elements(c.Fenetre("FrmData"), "lblvarD"), std::vector<int>{0});
    EXPECT_EQ(test::Elements(c.Fenetre("FrmData"), "lblmodD"), std::vector<int>{0});
    const std::vector<OperationDessin> separateurs = Operations(Base(c), T::Segment, Trait);
    ASSERT_EQ(separateurs.size(), 99u);
    for (const OperationDessin& s : separateurs)
        EXPECT_EQ(std::tuple(s.x1, s.y1, s.x2, s.y2), std::tuple(-120.0, 10.0, -120.0, 100000.0));
    const std::vector<OperationDessin> fin = Operations(Base(c), T::Segment, Bande);
    ASSERT_EQ(fin.size(), 1u);
    const double x = 800 + 360 + 99 * 339;
    EXPECT_EQ(std::tuple(fin[0].x1, fin[0].y1, fin[0].x2, fin[0].y2), std::tuple(x, 10.0, x, 100000.0));
}

// Catches an unnamed slot between two columns not taking 339 twips, or its separator not drawn at the
// last header placed.
TEST(Afficher_Donnees, AnUnnamedSlotBetweenTwoColumns)
{
    CorpusDonnees c;
    c.AjouterEntretien("a.wav");
    c.Variable(1, "V1");
    c.Variable(3, "V3");
    Afficher_Donnees(c.t.ctx);
    const double gauche1 = Entete(c, 1).Left();
    EXPECT_EQ(Entete(c, 2).Left(), gauche1 + 200 + 240 + 339);
    EXPECT_EQ(Entete(c, 2).Tag(), "3");
    const std::vector<OperationDessin> separateurs = Operations(Base(c), T::Segment, Trait);
    ASSERT_EQ(separateurs.size(), 99u);
    EXPECT_EQ(separateurs[0].x1, gauche1 - 120);
    EXPECT_EQ(separateurs[1].x1, gauche1 - 120);
    EXPECT_EQ(separateurs[2].x1, Entete(c, 2).Left() - 120);
    EXPECT_EQ(separateurs[0].y1, 10);
}

// Catches cells narrowed to their own text or widened after the fact, or a header not widened to its column.
TEST(Afficher_Donnees, ALongLabelWidensItsRowAndTheFollowingOnly)
{
    CorpusDonnees c;
    c.Variable(1, "V", {"ab", "abcdefghij"});
    for (float valeur : {1, 1, 1, 1, 2, 1})
        c.AjouterEntretien("a.wav", {valeur});
    Afficher_Donnees(c.t.ctx);
    std::vector<double> largeurs;
    for (int n = 1; n <= 6; ++n)
        largeurs.push_back(Cellule(c, n).Width());
    EXPECT_EQ(largeurs, std::vector<double>({560, 560, 560, 560, 1360, 1360}));
    EXPECT_EQ(Entete(c, 1).Width(), 1360);
    const std::vector<OperationDessin> boites = Operations(Base(c), T::Boite, Trait);
    ASSERT_EQ(boites.size(), 2u);  // the inner frame, the header's outline
    EXPECT_EQ(boites[1].x2, Entete(c, 1).Left() + 1360 + 240);
    // Cells stand under their header, one row apart, and carry their variable and interview.
    const ControleHote cellule = Cellule(c, 5);
    EXPECT_EQ(cellule.Left(), Entete(c, 1).Left() + 10);
    EXPECT_EQ(cellule.Top(), 70 + 285 + 120 + 4 * 300);
    EXPECT_EQ(cellule.Tag(), "1");
    EXPECT_EQ(cellule.ToolTipText(), "5");
    EXPECT_TRUE(cellule.Visible());
    // The measuring label keeps the last cell's text, as when every cell was measured in turn.
    EXPECT_EQ(c.t.hote.Fenetre("FrmTAP").Controle("LblTestLong").Caption(), "ab");
}

struct CasValeur {
    const char* nom;
    float valeur;
    const char* libelle;   // the cell's caption
    double largeur;        // the column's width
};
void PrintTo(const CasValeur& c, std::ostream* os) { *os << c.nom; }

class ValeurDeCellule : public testing::TestWithParam<CasValeur> {};

// Catches a value 0 shown as modality 0, rounding away from even, or a value outside the dictionary
// crashing, labelling its cell or widening its column.
TEST_P(ValeurDeCellule, LabelOfTheRoundedModality)
{
    CorpusDonnees c;
    c.Variable(1, "V", {"Un", "Deux"});
    c.Modalite(1, 0, "Zero");
    c.Modalite(1, 99, "NSP");
    c.AjouterEntretien("a.wav", {GetParam().valeur});
    Afficher_Donnees(c.t.ctx);
    EXPECT_EQ(Cellule(c, 1).Caption(), GetParam().libelle);
    EXPECT_EQ(Cellule(c, 1).Width(), GetParam().largeur);
    EXPECT_EQ(Entete(c, 1).Width(), std::max(1200.0, GetParam().largeur));
}

INSTANTIATE_TEST_SUITE_P(
    Valeurs, ValeurDeCellule,
    testing::Values(CasValeur{"Zero", 0, "", 100}, CasValeur{"Deux", 2, "Deux", 760},
                    CasValeur{"DeuxEtDemi", 2.5f, "Deux", 760}, CasValeur{"PresqueZero", 0.4f, "Zero", 760},
                    CasValeur{"SansLibelle", 3.5f, "", 360}, CasValeur{"NonDonne", 99, "NSP", 660},
                    CasValeur{"Negative", -0.6f, "", 100}, CasValeur{"HorsDictionnaire", 150, "", 100},
                    CasValeur{"PasUnNombre", std::numeric_limits<float>::quiet_NaN(), "", 100},
                    CasValeur{"Infinie", std::numeric_limits<float>::infinity(), "", 100}),
    [](const testing::TestParamInfo<CasValeur>& info) { return std::string(info.param.nom); });

// Catches values not read again from the transcriptions, read for another interview than the row's, or a
// transcription whose name differs in case missed.
TEST(Afficher_Donnees, ReadsEveryInterviewsAttributes)
{
    CorpusDonnees c;
    c.Variable(1, "V", {"Un", "Deux", "Trois"});
    for (const char* fichier : {"a.wav", "b.wav", "c.wav", "d.wav"})
        c.AjouterEntretien(fichier, {1});
    c.EcrireLignes("a.Rtr", {"100", "<|ATTR|", "1,2", ">|ATTR|"});
    c.EcrireLignes("c.Rtr", {"100", "<|ATTR|", "1,0", ">|ATTR|"});
    c.EcrireLignes("D.RTR", {"100", "<|ATTR|", "1,3", ">|ATTR|"});
    Afficher_Donnees(c.t.ctx);
    EXPECT_EQ(Cellule(c, 1).Caption(), "Deux");
    EXPECT_EQ(Cellule(c, 2).Caption(), "Un");
    EXPECT_EQ(Cellule(c, 3).Caption(), "");
    EXPECT_EQ(Cellule(c, 4).Caption(), "Trois");
}

// Catches labels or drawing of a first table left behind by a second, smaller one.
TEST(Afficher_Donnees, ASecondCallLeavesOnlyItsOwnTable)
{
    CorpusDonnees c;
    for (int v = 1; v <= 3; ++v)
        c.Variable(v, QStringLiteral("V%1").arg(v), {"Un"});
    for (int i = 0; i < 5; ++i)
        c.AjouterEntretien("a.wav", {1, 1, 1});
    Afficher_Donnees(c.t.ctx);
    c.t.ctx.dictionnaire = {};
    c.Variable(2, "W", {"Un"});
    c.corpus().NbEntretiens = 2;
    Afficher_Donnees(c.t.ctx);
    EXPECT_EQ(test::Elements(c.Fenetre("FrmData"), "lblvarD"), std::vector<int>({0, 1}));
    EXPECT_EQ(test::Elements(c.Fenetre("FrmData"), "lblmodD"), std::vector<int>({0, 1, 2}));
    EXPECT_EQ(Base(c).Journal().front().type, T::Cls);
    EXPECT_EQ(test::TextesImprimes(Base(c)).size(), 2);
    EXPECT_EQ(Entete(c, 1).Caption(), "W");
}

// Catches a header, cell or row label drawn in another font than LblTestLong measured it in (its text then
// overflows the width it was given).
TEST(Afficher_Donnees, LabelsInTheMeasuringFont)
{
    test::ContexteTest t;
    const ControleHote mesure = t.hote.Fenetre("FrmTAP").Controle("LblTestLong");
    const std::pair<const char*, const char*> etiquettes[] = {
        {"FrmData", "lblvarD"}, {"FrmData", "lblmodD"}, {"FrmTAP", "lblvar"}, {"FrmTAP", "lblmod"}};
    for (const auto& [fenetre, nom] : etiquettes) {
        SCOPED_TRACE(nom);
        const ControleHote e = t.hote.Fenetre(fenetre).Controle(nom, 0);
        EXPECT_EQ(std::tuple(e.FontName(), e.FontSize(), e.FontBold()),
                  std::tuple(mesure.FontName(), mesure.FontSize(), mesure.FontBold()));
    }
}

// Catches rows drawn below the box's first height lost when the scroll bar makes it grow.
TEST(Afficher_Donnees, RowsBelowTheFirstHeightShowOnceTheBoxHasGrown)
{
    CorpusDonnees c;
    c.t.hote.DefinirMesureur(MesureQt);
    c.RemplirExemple();
    Afficher_Donnees(c.t.ctx);
    const ControleHote base = Base(c);
    // The last cell ends at 70 + 285 + 120 + 40 × 300 − 60.
    EXPECT_EQ(base.Height(), 12415);
    const QImage image = base.Image();
    ASSERT_EQ(image.height(), 12415 / 15);
    // Left of the text, between the frames: row 40 (even) on its stripe, row 39 on the background.
    const auto pixel = [&](int ligne) { return image.pixel(3, int((PremiereLigne + (ligne - 1) * 300 + 120) / 15)); };
    EXPECT_EQ(pixel(40), CouleurQt(Bande).rgb());
    EXPECT_EQ(pixel(39), CouleurQt(0x1E1E1E).rgb());
    // Row 40's text shows: some pixel of its line is in the first column's colour.
    bool texte = false;
    const int haut = int((PremiereLigne + 39 * 300) / 15);
    for (int y = haut; y < haut + 16 && !texte; ++y) {
        for (int x = 6; x < 100 && !texte; ++x)
            texte = image.pixel(x, y) == CouleurQt(0xC0C0C0).rgb();
    }
    EXPECT_TRUE(texte);
    test::EnregistrerApercu(image, QStringLiteral("donnees_pictbase_40"));
    test::EnregistrerApercu(renderWindow(c.Fenetre("FrmData")), QStringLiteral("donnees_fenetre_40"));
}

}  // namespace
}  // namespace pavelin
