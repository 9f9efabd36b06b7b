#include "corpus/ecoute.h"

#include "support/corpus_test.h"

#include <gtest/gtest.h>

namespace pavelin {
namespace {

struct CasEcoute {
    const char* nom;
    float duree;
    std::optional<QByteArray> fichier;  // the listening file, none when absent
    float prcLect;
};

// Cases show by their name in test names and failures.
void PrintTo(const CasEcoute& c, std::ostream* os) { *os << c.nom; }

class PartEcoutee : public testing::TestWithParam<CasEcoute> {};

QByteArray Octets(std::initializer_list<int> valeurs)
{
    QByteArray octets;
    for (int v : valeurs)
        octets.append(static_cast<char>(v));
    return octets;
}

// Catches a share taken over the wrong number of slices, bytes counted past them or above 127 missed,
// a short file refused, a missing file that changes the share, or a histogram left standing after a
// reading (or cleared without one).
TEST_P(PartEcoutee, CountsTheSlicesListenedToOverTheDurationsSlices)
{
    const CasEcoute& c = GetParam();
    test::CorpusTemporaire corpus;
    const std::int16_t i = corpus.AjouterEntretien("Entretien.WAV");
    corpus.corpus().Entretiens.Modifier(i).Duree = c.duree;
    corpus.corpus().Entretiens.Modifier(i).PrcLect = 0.5f;
    if (c.fichier) {
        ASSERT_TRUE(test::EcrireOctets(corpus.Chemin("entretien.lct"), *c.fichier));  // case differs from the sound's
    }
    ControleHote histogramme = corpus.t.hote.Fenetre("FrmEcoute").Controle("PictLect");
    histogramme.PSet(10, 10);
    Calculer_PrcLect(corpus.t.ctx, i);
    EXPECT_FLOAT_EQ(corpus.corpus().Entretiens[i].PrcLect, c.prcLect);
    EXPECT_TRUE(corpus.t.dialogues.messages.empty());
    const std::vector<OperationDessin> journal = histogramme.Journal();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back().type == OperationDessin::Cls, c.fichier.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Ecoutes, PartEcoutee,
    testing::Values(CasEcoute{"TroisSurSeize", 60, Octets({1, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 0.1875f},
                    CasEcoute{"Toutes", 60, QByteArray(16, '\xFF'), 1},
                    CasEcoute{"OctetsEnTropIgnores", 60, QByteArray(16, 1) + QByteArray(10, 1), 1},
                    CasEcoute{"FichierCourt", 60, Octets({1, 1, 1, 1}), 0.25f},
                    CasEcoute{"DemiVersLePairEnDessous", 64.5f, QByteArray(17, 1), 1},
                    CasEcoute{"DemiVersLePairAuDessus", 65.5f, QByteArray(17, 1), 1},
                    CasEcoute{"DureeNulle", 0, Octets({5}), 0.1f},
                    CasEcoute{"AucuneTranche", -1000, QByteArray(16, 1), 0},
                    CasEcoute{"FichierVide", 60, QByteArray(), 0},
                    CasEcoute{"SansFichier", 60, std::nullopt, 0.5f}),
    [](const testing::TestParamInfo<CasEcoute>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pavelin
