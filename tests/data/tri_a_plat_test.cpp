#include "data/tri_a_plat.h"

#include "data/donnees_test.h"
#include "host/rendu.h"
#include "support/apercu.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <limits>
#include <map>

namespace pavelin {
namespace {

using test::CorpusDonnees;
using T = OperationDessin;

ControleHote Image(CorpusDonnees& c) { return c.Fenetre("FrmTAP").Controle("PictTAP"); }
ControleHote Element(CorpusDonnees& c, const char* tableau, int i) { return c.Fenetre("FrmTAP").Controle(tableau, i); }

QStringList Libelles(CorpusDonnees& c)
{
    QStringList libelles;
    for (int i : test::Elements(c.Fenetre("FrmTAP"), "lblmod")) {
        if (i > 0)
            libelles << Element(c, "lblmod", i).Caption();
    }
    return libelles;
}

// The worked example: modalities 1 and 2 labelled, ten interviews valued 1 four times, 2 five times, 0 once
// (one of them switched off); a second variable every interview has.
class ExempleTriAPlat : public testing::Test {
protected:
    void SetUp() override
    {
        c.Variable(1, "Sexe", {"Homme", "Femme"});
        c.Variable(2, "Ville", {"Paris"});
        for (float valeur : {1, 1, 1, 1, 2, 2, 2, 2, 2, 0}) {
            const std::int16_t i = c.AjouterEntretien("a.wav", {valeur, 1});
            c.corpus().Entretiens.Modifier(i).Actif = i != 3;
        }
        Afficher_TriAPlat(c.t.ctx);
    }

    CorpusDonnees c;
};

// Catches counts that skip a switched-off interview or miscount "Non renseigné".
TEST_F(ExempleTriAPlat, Counts)
{
    const Dictionnaire& d = c.t.ctx.dictionnaire;
    EXPECT_EQ(std::tuple(d.VarEff[1][1], d.VarEff[1][2], d.VarEff[1][99], d.VarEff[2][1], d.VarEff[2][99]),
              std::tuple(4, 5, 1, 10, 0));
    EXPECT_EQ(d.VarEff[1][0], 0);
    EXPECT_EQ(d.VarEff[0][1], 0);
}

// Catches rows placed or tagged wrongly, a label widened when it is not the widest text so far (or
// "Non renseigné" ever), bars not scaled by their own label's width, counts printed at the wrong place, or
// the next column not placed past the widest text.
TEST_F(ExempleTriAPlat, RowsBarsAndCountsWhereTheTableSays)
{
    EXPECT_EQ(Libelles(c), QStringList({"Homme", "Femme", QStringLiteral("Non renseigné"), "Paris"}));
    const ControleHote entete = Element(c, "lblvar", 1);
    EXPECT_EQ(std::tuple(entete.Left(), entete.Top(), entete.Tag(), entete.Caption()), std::tuple(320.0, 10.0, QString("1"), QString("Sexe")));
    EXPECT_EQ(Element(c, "lblvar", 2).Left(), 320 + 1300 + 560);
    // The header sizes itself to its caption: one line of the labels' font (12 pixels) tall, so the first row
    // stands at 10 + 180 + 90, and each next one a label's height (240) + 60 lower.
    EXPECT_EQ(entete.Height(), 180);
    const struct { double top, largeurLibelle, largeurBarre; const char* tagBarre; const char* tagImage; } lignes[] = {
        {280, 620, 248, "1", "1"},
        {580, 1200, 600, "2", "1"},
        {880, 1200, 120, "99", "99"},
    };
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const auto& l = lignes[i - 1];
        const ControleHote libelle = Element(c, "lblmod", i);
        const ControleHote image = Element(c, "ImgOnOffD", i);
        const ControleHote barre = Element(c, "ShpTAP", i);
        EXPECT_EQ(std::tuple(libelle.Left(), libelle.Top(), libelle.Width(), libelle.Tag(), libelle.Visible()),
                  std::tuple(410.0, l.top, l.largeurLibelle, QString("1"), true));
        EXPECT_EQ(std::tuple(image.Left(), image.Top(), image.Tag(), image.Visible()),
                  std::tuple(140.0, l.top, QString(l.tagImage), false));
        EXPECT_EQ(std::tuple(barre.Left(), barre.Top(), barre.Width(), barre.Tag(), barre.Visible()),
                  std::tuple(350.0, l.top, l.largeurBarre, QString(l.tagBarre), true));
    }
    EXPECT_EQ(Element(c, "ShpTAP", 3).BackColor(), 0x2C1E12);
    EXPECT_NE(Element(c, "ShpTAP", 1).BackColor(), 0x2C1E12);
    // Every interview has "Paris": its bar is exactly as wide as its label.
    EXPECT_EQ(Element(c, "ShpTAP", 4).Width(), Element(c, "lblmod", 4).Width());

    const ControleHote image = Image(c);
    EXPECT_EQ(test::TextesImprimes(image), QStringList({" 4 ", " 5 ", " 1 ", " 10 "}));
    const std::vector<OperationDessin> points = test::Operations(image, T::Point);
    ASSERT_EQ(points.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::tuple(points[i].x1, points[i].y1, points[i].couleur), std::tuple(1830.0, lignes[i].top, 0x191819));
    }
}

// Catches a label hidden by its bar: the bars lie behind every row label.
TEST_F(ExempleTriAPlat, LabelsInFrontOfTheirBars)
{
    const std::vector<QString> ordre = c.Fenetre("FrmTAP").OrdreZ("PictTAP");
    const auto rang = [&](const QString& nom) { return std::find(ordre.begin(), ordre.end(), nom) - ordre.begin(); };
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(rang(QStringLiteral("lblmod(%1)").arg(i)), rang(QStringLiteral("ShpTAP(%1)").arg(i)));
        EXPECT_LT(rang(QStringLiteral("lblmod(%1)").arg(i)), rang(QStringLiteral("ShpTAP(%1)").arg(4)));
    }
}

struct CasClasse {
    const char* nom;
    float valeur;
    std::map<int, int> cellules;  // the non-zero cells of the variable's counts, 99 for "Non renseigné"
    QStringList lignes;           // the rows shown
    QStringList effectifs;        // the counts printed
};
void PrintTo(const CasClasse& c, std::ostream* os) { *os << c.nom; }

class Classement : public testing::TestWithParam<CasClasse> {};

// Catches 0 and 99 not compared exactly, rounding away from even, or a value without a row (unlabelled,
// beyond the dictionary, not a number) counted as "Non renseigné", crashing, or shown somewhere.
TEST_P(Classement, OneInterviewsValue)
{
    const CasClasse& k = GetParam();
    CorpusDonnees c;
    c.Variable(1, "V");
    c.Modalite(1, 0, "Zero");
    c.Modalite(1, 2, "Deux");
    c.AjouterEntretien("a.wav", {k.valeur});
    Afficher_TriAPlat(c.t.ctx);
    std::map<int, int> cellules;
    for (int m = 0; m <= 99; ++m) {
        if (c.t.ctx.dictionnaire.VarEff[1][m] != 0)
            cellules[m] = c.t.ctx.dictionnaire.VarEff[1][m];
    }
    EXPECT_EQ(cellules, k.cellules);
    EXPECT_EQ(Libelles(c), k.lignes);
    EXPECT_EQ(test::TextesImprimes(Image(c)), k.effectifs);
}

const QString NR = QStringLiteral("Non renseigné");

INSTANTIATE_TEST_SUITE_P(
    Valeurs, Classement,
    testing::Values(CasClasse{"Zero", 0, {{99, 1}}, {"Zero", "Deux", NR}, {" 1 "}},
                    CasClasse{"NonDonne", 99, {{99, 1}}, {"Zero", "Deux", NR}, {" 1 "}},
                    CasClasse{"PresqueZero", 0.4f, {{0, 1}}, {"Zero", "Deux"}, {" 1 "}},
                    CasClasse{"DeuxEtDemi", 2.5f, {{2, 1}}, {"Zero", "Deux"}, {" 1 "}},
                    CasClasse{"PresqueNonDonne", 98.6f, {}, {"Zero", "Deux"}, {}},
                    CasClasse{"SansLibelle", 7, {{7, 1}}, {"Zero", "Deux"}, {}},
                    CasClasse{"HorsDictionnaire", 150, {}, {"Zero", "Deux"}, {}},
                    CasClasse{"PasUnNombre", std::numeric_limits<float>::quiet_NaN(), {}, {"Zero", "Deux"}, {}}),
    [](const testing::TestParamInfo<CasClasse>& info) { return std::string(info.param.nom); });

// Catches a labelled modality 99 not showing the "Non renseigné" count, or that row not following.
TEST(Afficher_TriAPlat, ALabelForModality99ShowsTheNonRenseigneCount)
{
    CorpusDonnees c;
    c.Variable(1, "V", {"Un"});
    c.Modalite(1, 99, "NSP");
    for (float valeur : {99, 0, 1})
        c.AjouterEntretien("a.wav", {valeur});
    Afficher_TriAPlat(c.t.ctx);
    EXPECT_EQ(Libelles(c), QStringList({"Un", "NSP", NR}));
    EXPECT_EQ(test::TextesImprimes(Image(c)), QStringList({" 1 ", " 2 ", " 2 "}));
}

// Catches a division by a count of 0 interviews, a "Non renseigné" row without interviews, or bars resized
// with nothing counted.
TEST(Afficher_TriAPlat, NoInterviewBuildsTheRowsOnly)
{
    CorpusDonnees c;
    c.Variable(1, "V", {"Un", "Deux"});
    Afficher_TriAPlat(c.t.ctx);
    EXPECT_EQ(Libelles(c), QStringList({"Un", "Deux"}));
    EXPECT_EQ(Element(c, "ShpTAP", 1).Width(), Element(c, "ShpTAP", 0).Width());
    EXPECT_EQ(Element(c, "ShpTAP", 2).Width(), Element(c, "ShpTAP", 0).Width());
    EXPECT_TRUE(test::TextesImprimes(Image(c)).isEmpty());
}

// Catches rows, headers or counts of a first table left by a second, smaller one, or a variable 0 drawn.
TEST(Afficher_TriAPlat, ASecondCallLeavesOnlyItsOwnTable)
{
    CorpusDonnees c;
    c.Variable(1, "A", {"Un", "Deux", "Trois"});
    c.Variable(2, "B", {"Un", "Deux"});
    for (int i = 0; i < 4; ++i)
        c.AjouterEntretien("a.wav", {float(i % 3), 1});
    Afficher_TriAPlat(c.t.ctx);
    ASSERT_EQ(Libelles(c).size(), 6);
    c.t.ctx.dictionnaire = {};
    c.Variable(0, "Zero", {"Un"});
    c.Variable(2, "B", {"Un"});
    Afficher_TriAPlat(c.t.ctx);
    FenetreHote& tap = c.Fenetre("FrmTAP");
    EXPECT_EQ(test::Elements(tap, "lblvar"), std::vector<int>({0, 1}));
    for (const char* tableau : {"lblmod", "ImgOnOffD", "ShpTAP"})
        EXPECT_EQ(test::Elements(tap, tableau), std::vector<int>({0, 1})) << tableau;
    EXPECT_EQ(Image(c).Journal().front().type, T::Cls);
    EXPECT_EQ(test::TextesImprimes(Image(c)), QStringList({" 4 "}));
    EXPECT_EQ(Element(c, "lblvar", 1).Left(), 320);

    // With no named variable, nothing but the templates, and a cleared picture.
    c.t.ctx.dictionnaire = {};
    Afficher_TriAPlat(c.t.ctx);
    for (const char* tableau : {"lblvar", "lblmod", "ImgOnOffD", "ShpTAP"})
        EXPECT_EQ(test::Elements(tap, tableau), std::vector<int>{0}) << tableau;
    ASSERT_EQ(Image(c).Journal().size(), 1u);
    EXPECT_EQ(Image(c).Journal().front().type, T::Cls);
}

// The window as the user sees it, with the program's own fonts: labels over their bars, counts to the right.
TEST(Afficher_TriAPlat, Apercu)
{
    CorpusDonnees c;
    c.t.hote.DefinirMesureur(MesureQt);
    c.RemplirExemple();
    Afficher_TriAPlat(c.t.ctx);
    FenetreHote& tap = c.Fenetre("FrmTAP");
    const QImage image = renderWindow(tap);
    test::EnregistrerApercu(image, QStringLiteral("tri_a_plat"));
    // The bar of "Homme" (half the interviews) lets its label's text show over it.
    const ControleHote barre = tap.Controle("ShpTAP", 1);
    bool texte = false;
    for (int y = int(barre.Top() / 15); y < int((barre.Top() + barre.Height()) / 15); ++y) {
        for (int x = int((barre.Left() + 60) / 15); x < int((barre.Left() + barre.Width()) / 15); ++x)
            texte = texte || image.pixel(x, y) == CouleurQt(0xC0C0C0).rgb();
    }
    EXPECT_TRUE(texte);
}

}  // namespace
}  // namespace pavelin
