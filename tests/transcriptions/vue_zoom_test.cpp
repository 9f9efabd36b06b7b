#include "transcriptions/vue_zoom.h"

#include "transcriptions/chargement_son.h"
#include "ecoute_temporaire.h"

#include <gtest/gtest.h>

namespace pavelin {
namespace {

using test::EcouteTemporaire;
using test::FabriqueWav;
using test::Operations;
using test::Textes;

QByteArray Wav(std::int16_t canaux, const std::vector<std::int16_t>& echantillons)
{
    FabriqueWav wav;
    wav.canaux = canaux;
    wav.Echantillons16(echantillons);
    return wav.Octets();
}

class Zoom : public testing::Test {
protected:
    // The state a load leaves for a sound of `duree` seconds, without loading it.
    void Blocs(double duree, float nbMinutes, double debut)
    {
        EtatSon& son = ecoute.ctx().son;
        son.DureeSon = duree;
        son.NbMinutes = nbMinutes;
        son.ZoomDuree = duree / nbMinutes;
        son.ZoomDeb = debut;
        son.ZoomFin = -1;
    }
    double Rapport() { return ecoute.Controle("Pict_zoom").Height() / ecoute.Controle("Picture1").Height(); }

    EcouteTemporaire ecoute;
};

// Catches a zoom reading past its block, a drawing not scaled to the zoom's height, a last segment that
// spikes, ZoomFin left unset, or a ruler with the wrong ticks or labels.
TEST_F(Zoom, TheFirstBlockAfterALoad)
{
    std::vector<std::int16_t> echantillons(61440, 8000);
    std::fill(echantillons.begin() + 30720, echantillons.end(), -8000);
    ecoute.Son("Entretien.wav", Wav(1, echantillons), 150);
    Charger_Son(ecoute.ctx());
    Afficher_Zoom(ecoute.ctx());

    EXPECT_EQ(ecoute.ctx().son.ZoomFin, 75);
    const std::vector<OperationDessin> segments = Operations(ecoute.Controle("Pict_zoom"), OperationDessin::Segment);
    ASSERT_EQ(segments.size(), 15360u);
    const double y = (570 - 8000 / 57) * Rapport();
    for (const OperationDessin& s : segments) {
        ASSERT_DOUBLE_EQ(s.y1, y) << s.x1;
        ASSERT_DOUBLE_EQ(s.y2, y) << s.x1;
    }
    EXPECT_EQ(segments.back().x2, 15360);
    ControleHote regle = ecoute.Controle("Pict_tpsZ");
    EXPECT_EQ(Operations(regle, OperationDessin::Segment).size(), 77u);
    EXPECT_EQ(Textes(regle), std::vector<QString>({"00:00", "00:10", "00:20", "00:30", "00:40", "00:50",
                                                       "01:00", "01:10"}));
    EXPECT_FALSE(ecoute.Controle("ProgressBar1").Visible());
    EXPECT_EQ(ecoute.Ecoute().MousePointer(), FenetreHote::Fleche);
}

// Catches a block read from the wrong place: at ZoomDeb 120 of 600 s the first sample read lies a fifth of
// the data after the first sample byte. A mono zoom takes HauteurOnde as it finds it (here a scale of 1).
TEST_F(Zoom, ABlockFurtherInStartsAtItsShareOfTheData)
{
    std::vector<std::int16_t> rampe(153600);
    for (std::size_t i = 0; i < rampe.size(); ++i)
        rampe[i] = static_cast<std::int16_t>(i / 8);
    ecoute.Son("Entretien.wav", Wav(1, rampe), 600);
    Blocs(600, 10, 120);
    ecoute.ctx().son.HauteurOnde = 65534;
    Afficher_Zoom(ecoute.ctx());

    EXPECT_EQ(ecoute.ctx().son.PasOctets, 2);
    EXPECT_EQ(ecoute.ctx().son.ZoomFin, -1);
    const std::vector<OperationDessin> segments = Operations(ecoute.Controle("Pict_zoom"), OperationDessin::Segment);
    ASSERT_EQ(segments.size(), 15360u);
    EXPECT_DOUBLE_EQ(segments[0].y1, (32767 - 30720 / 8) * Rapport());
    EXPECT_DOUBLE_EQ(segments[800].y1, (32767 - (30720 + 800) / 8) * Rapport());
    EXPECT_EQ(Textes(ecoute.Controle("Pict_tpsZ")).front(), "02:00");
}

// Catches a block smaller than a sample per column read anywhere but at its start: a flat line.
TEST_F(Zoom, ABlockSmallerThanItsColumnsIsAFlatLine)
{
    std::vector<std::int16_t> rampe(30000);
    for (std::size_t i = 0; i < rampe.size(); ++i)
        rampe[i] = static_cast<std::int16_t>(i);
    ecoute.Son("Entretien.wav", Wav(1, rampe), 600);
    Blocs(600, 10, 120);
    ecoute.ctx().son.HauteurOnde = 65534;
    Afficher_Zoom(ecoute.ctx());
    EXPECT_EQ(ecoute.ctx().son.PasOctets, 0);
    for (const OperationDessin& s : Operations(ecoute.Controle("Pict_zoom"), OperationDessin::Segment))
        ASSERT_DOUBLE_EQ(s.y2, (32767 - 6000) * Rapport()) << s.x1;
}

// Catches a stereo zoom drawing channel 1, centre lines not taken from a third of the zoom's height, or
// the last segment not joined to channel 1's first point.
TEST_F(Zoom, AStereoZoomDrawsChannelZeroJoinedToChannelOne)
{
    ecoute.Son("Entretien.wav", Wav(2, std::vector<std::int16_t>(2 * 61440, 0)), 150);
    Blocs(150, 2, 0);
    Afficher_Zoom(ecoute.ctx());
    const EtatSon& son = ecoute.ctx().son;
    EXPECT_EQ(son.HauteurOnde, 4825 / 3);
    EXPECT_EQ(son.Milieu[0], 4825 / 3 / 4);
    const std::vector<OperationDessin> segments = Operations(ecoute.Controle("Pict_zoom"), OperationDessin::Segment);
    ASSERT_EQ(segments.size(), 15360u);
    EXPECT_DOUBLE_EQ(segments[0].y1, son.Milieu[0] * Rapport());
    EXPECT_DOUBLE_EQ(segments.back().y1, son.Milieu[0] * Rapport());
    EXPECT_DOUBLE_EQ(segments.back().y2, son.Milieu[1] * Rapport());
}

// Catches a mono zoom with no earlier sample pass dividing by a centre line of 0.
TEST_F(Zoom, AMonoZoomWithoutAPassTakesTheOverviewsHeight)
{
    ecoute.Son("Entretien.wav", Wav(1, std::vector<std::int16_t>(61440, 8000)), 150);
    Blocs(150, 2, 0);
    Afficher_Zoom(ecoute.ctx());
    EXPECT_EQ(ecoute.ctx().son.HauteurOnde, 1140);
    EXPECT_EQ(Operations(ecoute.Controle("Pict_zoom"), OperationDessin::Segment).size(), 15360u);
}

// Catches a zoom drawn before any sound is loaded (dividing by no block), or failing instead of going on to
// the extracts.
TEST_F(Zoom, BeforeAnySoundNothingIsDrawn)
{
    ecoute.Son("Entretien.wav", Wav(1, std::vector<std::int16_t>(1000, 8000)), 150);
    ecoute.Extraits({{"1", "2", "ABC", ""}});
    Afficher_Zoom(ecoute.ctx());
    EXPECT_EQ(ecoute.Controle("Pict_zoom").Journal().size(), 1u);
    EXPECT_EQ(ecoute.Controle("Pict_tpsZ").Journal().size(), 1u);
    EXPECT_EQ(ecoute.ctx().son.ZoomFin, 0);
    EXPECT_TRUE(ecoute.t.dialogues.messages.empty());
    EXPECT_EQ(ecoute.Ecoute().Controles("LblXtr").Count(), 1);  // the extracts read again: none
    EXPECT_EQ(ecoute.Ecoute().MousePointer(), FenetreHote::Fleche);
}

// Catches a waveform drawn for a sound that is not WAV, or the ruler and the extracts then left out.
TEST_F(Zoom, ASoundThatIsNotWavGetsItsRulerAndExtractsOnly)
{
    ecoute.Son("Entretien.mp3", QByteArray("ID3"), 150);
    ecoute.Retranscription({{"10", "20", "ABC", "x"}});
    Blocs(150, 2, 0);
    ecoute.Ecoute().Show();
    Afficher_Zoom(ecoute.ctx());
    EXPECT_TRUE(Operations(ecoute.Controle("Pict_zoom"), OperationDessin::Segment).empty());
    EXPECT_EQ(Operations(ecoute.Controle("Pict_tpsZ"), OperationDessin::Segment).size(), 77u);
    EXPECT_EQ(ecoute.Ecoute().Controles("LblXtrZ").Count(), 2);
    EXPECT_TRUE(ecoute.t.dialogues.messages.empty());
    EXPECT_EQ(ecoute.Ecoute().MousePointer(), FenetreHote::Fleche);
}

struct CasEtiquettes {
    const char* nom;
    double debut;
    double duree;
    std::vector<QString> premieres;
    std::size_t nombre;
};

void PrintTo(const CasEtiquettes& c, std::ostream* os) { *os << c.nom; }

class EtiquettesSecondes : public Zoom, public testing::WithParamInterface<CasEtiquettes> {};

// Catches labels spaced by the wrong rule for the block's length, counted up to the wrong second, or times
// written otherwise than Formater_Duree writes them.
TEST_P(EtiquettesSecondes, LongerBlocksAreLabelledMoreSparsely)
{
    const CasEtiquettes& c = GetParam();
    ecoute.Son("Entretien.mp3", QByteArray(), 0);
    Blocs(c.duree, 1, c.debut);
    Afficher_Zoom(ecoute.ctx());
    const std::vector<QString> etiquettes = Textes(ecoute.Controle("Pict_tpsZ"));
    ASSERT_EQ(etiquettes.size(), c.nombre);
    EXPECT_EQ(std::vector<QString>(etiquettes.begin(), etiquettes.begin() + 2), c.premieres);
}

INSTANTIATE_TEST_SUITE_P(
    Blocs, EtiquettesSecondes,
    testing::Values(CasEtiquettes{"Secondes300", 0, 300, {"00:00", "00:10"}, 31},
                    CasEtiquettes{"Secondes300v5", 0, 300.5, {"00:00", "00:15"}, 21},
                    CasEtiquettes{"Secondes601", 0, 601, {"00:00", "00:30"}, 21},
                    CasEtiquettes{"ApresUneHeure", 3600, 60, {"1:00:00", "1:00:10"}, 7},
                    CasEtiquettes{"Secondes4801", 0, 4801, {"00:00", "05:00"}, 17}),
    [](const testing::TestParamInfo<CasEtiquettes>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pavelin
