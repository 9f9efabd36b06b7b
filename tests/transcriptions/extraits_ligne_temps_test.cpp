#include "transcriptions/extraits_ligne_temps.h"

#include "ecoute_temporaire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pavelin {
namespace {

using test::EcouteTemporaire;

// A listening window whose overview spans 6,000 for a sound of 600 s, with three themes.
class LigneTemps : public testing::Test {
protected:
    LigneTemps()
    {
        ecoute.Controle("Picture1").Width(6000);
        ecoute.ctx().son.DureeSon = 600;
        ecoute.Theme("ABC", "&HFF0000", " Bleu");
        ecoute.Theme("DEF", "255", " Rouge");
        ecoute.Theme("DEF", "&H00FF00", " Vert, jamais pris");
    }

    ControleHote Element(const char* tableau, int k) { return ecoute.Ecoute().Controles(tableau)(k); }

    test::LocaleFrancaise francais;
    EcouteTemporaire ecoute;
};

// Catches a bar placed off the overview's scale, an inner shape not offset by 15, or a colour, tooltip or
// visibility left unset; and, for two themes with one code, the later theme winning.
TEST_F(LigneTemps, EachExtractSpansItsTimesInItsThemesColour)
{
    ecoute.Extraits({{"30", "45", "ABC", ""}, {"60,5", "60,5", "DEF", ""}});
    Afficher_Extraits(ecoute.ctx());

    ControleHote barre = Element("LblXtr", 1);
    EXPECT_DOUBLE_EQ(barre.Left(), 300);
    EXPECT_DOUBLE_EQ(barre.Width(), 150);
    EXPECT_EQ(barre.BackColor(), 0xFF0000);
    EXPECT_EQ(barre.ToolTipText(), "ABC");
    EXPECT_TRUE(barre.Visible());
    for (const char* forme : {"ShpXtr", "ShpXtrInt"}) {
        SCOPED_TRACE(forme);
        EXPECT_DOUBLE_EQ(Element(forme, 1).Left(), forme == std::string("ShpXtr") ? 300 : 315);
        EXPECT_DOUBLE_EQ(Element(forme, 1).Width(), 150);
        EXPECT_EQ(Element(forme, 1).BackColor(), 0xFF0000);
        EXPECT_TRUE(Element(forme, 1).Visible());
    }
    EXPECT_DOUBLE_EQ(Element("LblXtr", 2).Left(), 605);
    EXPECT_DOUBLE_EQ(Element("LblXtr", 2).Width(), 0);
    EXPECT_EQ(Element("LblXtr", 2).BackColor(), 255);
    EXPECT_EQ(Element("ShpXtrInt", 2).BackColor(), 255);
}

// Catches a bar given a colour for an unknown theme, or shapes not falling back on the first theme.
TEST_F(LigneTemps, UnknownThemeKeepsTheTemplatesColourOnTheBarOnly)
{
    const Couleur modele = Element("LblXtr", 0).BackColor();
    ecoute.Extraits({{"10", "20", "abc", ""}});
    Afficher_Extraits(ecoute.ctx());
    EXPECT_EQ(Element("LblXtr", 1).BackColor(), modele);
    EXPECT_EQ(Element("LblXtr", 1).ToolTipText(), "abc");
    EXPECT_EQ(Element("ShpXtr", 1).BackColor(), 0xFF0000);
    EXPECT_EQ(Element("ShpXtrInt", 1).BackColor(), 0xFF0000);
}

// Catches an extract that cannot be placed stopping the drawing (or drawn somewhere), indices shifted by
// a skipped extract, or old bars left from an earlier call.
TEST_F(LigneTemps, ExtractsThatCannotBePlacedAreLoadedHidden)
{
    ecoute.Extraits({{"1", "2", "ABC", ""}, {"1", "2", "ABC", ""}, {"1", "2", "ABC", ""}, {"1", "2", "ABC", ""},
                     {"1", "2", "ABC", ""}, {"1", "2", "ABC", ""}});
    Afficher_Extraits(ecoute.ctx());
    ecoute.Extraits({{"0", "", "ABC", ""}, {"50", "40", "ABC", ""}, {"abc", "40", "ABC", ""}, {"5", "1e999", "ABC", ""},
                     {"10", "20", "DEF", ""}});
    Afficher_Extraits(ecoute.ctx());
    for (const char* tableau : {"LblXtr", "ShpXtr", "ShpXtrInt"}) {
        SCOPED_TRACE(tableau);
        EXPECT_EQ(ecoute.Ecoute().Controles(tableau).Count(), 6);
        for (int k = 1; k <= 4; ++k)
            EXPECT_FALSE(Element(tableau, k).Visible()) << k;
        EXPECT_TRUE(Element(tableau, 5).Visible());
    }
    EXPECT_DOUBLE_EQ(Element("LblXtr", 5).Left(), 100);
}

class DureeInutilisable : public LigneTemps, public testing::WithParamInterface<double> {};

// Catches a sound duration of no use dividing the bars into nowhere, or failing the drawing.
TEST_P(DureeInutilisable, NoBarIsShown)
{
    ecoute.ctx().son.DureeSon = GetParam();
    ecoute.Extraits({{"10", "20", "ABC", ""}});
    Afficher_Extraits(ecoute.ctx());
    EXPECT_EQ(ecoute.Ecoute().Controles("LblXtr").Count(), 2);
    EXPECT_FALSE(Element("LblXtr", 1).Visible());
    EXPECT_FALSE(Element("ShpXtr", 1).Visible());
}

INSTANTIATE_TEST_SUITE_P(Durees, DureeInutilisable,
                         testing::Values(0.0, -600.0, std::numeric_limits<double>::quiet_NaN()));

// Catches a bar hidden behind its own shapes: the shapes are loaded after the bar is brought forward.
TEST_F(LigneTemps, TheBarStaysInFrontOfItsShapes)
{
    ecoute.Extraits({{"10", "20", "ABC", ""}, {"30", "40", "DEF", ""}});
    Afficher_Extraits(ecoute.ctx());
    const std::vector<QString> ordre = ecoute.Ecoute().OrdreZ();
    const auto rang = [&](const QString& nom) { return std::find(ordre.begin(), ordre.end(), nom) - ordre.begin(); };
    for (int k : {1, 2}) {
        SCOPED_TRACE(k);
        EXPECT_LT(rang(QStringLiteral("LblXtr(%1)").arg(k)), rang(QStringLiteral("ShpXtr(%1)").arg(k)));
        EXPECT_LT(rang(QStringLiteral("LblXtr(%1)").arg(k)), rang(QStringLiteral("ShpXtrInt(%1)").arg(k)));
    }
}

}  // namespace
}  // namespace pavelin
