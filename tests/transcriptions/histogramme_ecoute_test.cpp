#include "transcriptions/histogramme_ecoute.h"

#include "ecoute_temporaire.h"

#include <gtest/gtest.h>

namespace pavelin {
namespace {

using test::EcouteTemporaire;

constexpr double Largeur = 9000;

std::vector<OperationDessin> Boites(const ControleHote& histogramme)
{
    return test::Operations(histogramme, OperationDessin::BoitePleine);
}

struct CasTranches {
    const char* nom;
    double duree;
    int tranchesEntieres;  // over which the width is shared
    int tranchesLues;
};

void PrintTo(const CasTranches& c, std::ostream* os) { *os << c.nom; }

class Tranches : public testing::TestWithParam<CasTranches> {};

// Catches slices counted from a duration rounded the wrong way, read past their count, spread over the
// wrong number of whole slices (or divided by none), or drawn off their own span.
TEST_P(Tranches, EachSliceHeardOnceIsOneBoxOverItsSpan)
{
    const CasTranches& c = GetParam();
    EcouteTemporaire ecoute;
    ecoute.Son("Entretien.wav", QByteArray(), 0);
    ecoute.Ecoutes(QByteArray(40, 1));
    ecoute.ctx().son.DureeSon = c.duree;
    ControleHote histogramme = ecoute.Controle("PictLect");
    histogramme.Width(Largeur);
    Dessiner_Lectures(ecoute.ctx(), ecoute.corpus().EntCours);

    const std::vector<OperationDessin> boites = Boites(histogramme);
    ASSERT_EQ(boites.size(), static_cast<std::size_t>(c.tranchesLues));
    const double tranche = Largeur / c.tranchesEntieres;
    for (std::size_t j = 0; j < boites.size(); ++j) {
        SCOPED_TRACE(j);
        EXPECT_DOUBLE_EQ(boites[j].x1, j * tranche);
        EXPECT_DOUBLE_EQ(boites[j].x2, (j + 1) * tranche);
    }
}

INSTANTIATE_TEST_SUITE_P(Durees, Tranches,
                         testing::Values(CasTranches{"Secondes95v4", 95.4, 9, 19},
                                         CasTranches{"Secondes99v5", 99.5, 10, 20},
                                         CasTranches{"Secondes99v4", 99.4, 9, 19},
                                         CasTranches{"MoinsDUneTranche", 4, 1, 10}),
                         [](const testing::TestParamInfo<CasTranches>& info) { return std::string(info.param.nom); });

// Catches boxes stacked at the wrong heights or in the wrong colour, a slice never heard drawn, a count
// read as signed, or the bytes missing from a short file not counting as never heard.
TEST(Histogramme, ASliceHeardNTimesStacksNBoxes)
{
    EcouteTemporaire ecoute;
    ecoute.Son("Entretien.wav", QByteArray(), 0);
    ecoute.Ecoutes(QByteArray("\x00\x03", 2));
    ecoute.ctx().son.DureeSon = 600;
    ControleHote histogramme = ecoute.Controle("PictLect");
    Dessiner_Lectures(ecoute.ctx(), ecoute.corpus().EntCours);
    const std::vector<OperationDessin> boites = Boites(histogramme);
    ASSERT_EQ(boites.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(boites[i].y1, 90.0 * i);
        EXPECT_DOUBLE_EQ(boites[i].y2, 90.0 * i + 45);
        EXPECT_EQ(boites[i].couleur, 0x191819);
        EXPECT_DOUBLE_EQ(boites[i].x1, histogramme.Width() / 60);
    }

    ecoute.Ecoutes(QByteArray("\xFF", 1));
    histogramme.Cls();
    Dessiner_Lectures(ecoute.ctx(), ecoute.corpus().EntCours);
    EXPECT_EQ(Boites(histogramme).size(), 255u);
}

// Catches a histogram cleared, or drawn from nothing, when the interview has no listening file.
TEST(Histogramme, WithoutListeningFileThePreviousDrawingStays)
{
    EcouteTemporaire ecoute;
    ecoute.Son("Entretien.wav", QByteArray(), 0);
    ecoute.ctx().son.DureeSon = 600;
    ControleHote histogramme = ecoute.Controle("PictLect");
    histogramme.PSet(10, 10);
    Dessiner_Lectures(ecoute.ctx(), ecoute.corpus().EntCours);
    ASSERT_EQ(histogramme.Journal().size(), 1u);
    EXPECT_EQ(histogramme.Journal()[0].type, OperationDessin::Point);
}

}  // namespace
}  // namespace pavelin
