#include "data/lecture_attributs.h"

#include "support/corpus_test.h"

#include <gtest/gtest.h>
#include <limits>

namespace pavelin {
namespace {

using test::CorpusTemporaire;

struct CasAttribut {
    const char* nom;
    QStringList section;  // lines between "<|ATTR|" and ">|ATTR|"
    std::vector<std::pair<int, float>> valeurs;  // every entry that differs from its earlier value 7
};

// Cases show by their name in test names and failures.
void PrintTo(const CasAttribut& c, std::ostream* os) { *os << c.nom; }

class Attributs : public testing::TestWithParam<CasAttribut> {};

// Catches values rounded or read with the locale, blanks not skipped, variables outside 1..99 written
// (or crashing), a closing tag on a data line read as data, entries the section does not list changed, or
// values beyond the range of floats converted instead of held to it.
TEST_P(Attributs, SetsTheValuesTheSectionLists)
{
    const CasAttribut& c = GetParam();
    test::LocaleFrancaise francais;
    CorpusTemporaire corpus;
    const std::int16_t i = corpus.AjouterEntretien("Entretien.WAV");
    corpus.EcrireLignes("entretien.rtr", QStringList{"100", "<|OBS|", "3,5", ">|OBS|", "<|ATTR|"} + c.section
                                             + QStringList{">|ATTR|", "::1::AAA", "4,4", "::2::"});
    Entretien& e = corpus.corpus().Entretiens.Modifier(i);
    e.Valeurs.fill(7);
    Lire_Attributs(corpus.t.ctx, i);
    std::vector<std::pair<int, float>> changees;
    for (int v = 0; v <= 99; ++v) {
        if (e.Valeurs[v] != 7)
            changees.emplace_back(v, e.Valeurs[v]);
    }
    EXPECT_EQ(changees, c.valeurs);
    EXPECT_TRUE(corpus.t.dialogues.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Retranscriptions, Attributs,
    testing::Values(CasAttribut{"Simple", {"3,2"}, {{3, 2}}},
                    CasAttribut{"BlancSaute", {"3, 2"}, {{3, 2}}},
                    CasAttribut{"ValeurNonArrondie", {"3,2.5"}, {{3, 2.5f}}},
                    CasAttribut{"ValeurNonNumerique", {"3,A"}, {{3, 0}}},
                    CasAttribut{"ValeurAbsente", {"3,"}, {{3, 0}}},
                    CasAttribut{"NonRenseigne", {"3,99"}, {{3, 99}}},
                    CasAttribut{"VariableArrondie", {"4.5,1", "5.5,1"}, {{4, 1}, {6, 1}}},
                    CasAttribut{"VirguleDecimaleNonLue", {"3,2,5"}, {{3, 2}}},
                    CasAttribut{"LigneVideSautee", {"3,1", "", "8,2"}, {{3, 1}, {8, 2}}},
                    CasAttribut{"DerniereLigneGagne", {"3,1", "3,2"}, {{3, 2}}},
                    CasAttribut{"FermetureSurLaLigne", {"3,1>|ATTR|", "4,1"}, {}},
                    CasAttribut{"HorsBornesIgnorees", {"0,1", "100,1", "-2,1", "0.5,1", "99.5,1", "99,3"}, {{99, 3}}},
                    CasAttribut{"SansVirguleIgnoree", {"3 2", "4,1"}, {{4, 1}}},
                    CasAttribut{"HorsDesFlottantsBornee",
                                {"3,1" + QString(60, u'0'), "4,-1" + QString(400, u'0')},
                                {{3, std::numeric_limits<float>::max()}, {4, -std::numeric_limits<float>::max()}}}),
    [](const testing::TestParamInfo<CasAttribut>& info) { return std::string(info.param.nom); });

// Catches values changed, or a box shown, when there is nothing to read.
TEST(Lire_Attributs, NothingToReadChangesNothing)
{
    const struct { const char* cas; std::optional<QStringList> fichier; } cas[] = {
        {"sans fichier", std::nullopt},
        {"sans section", QStringList{"100", "<|attr|", "3,2", ">|ATTR|"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        CorpusTemporaire corpus;
        const std::int16_t i = corpus.AjouterEntretien("a.wav");
        if (c.fichier)
            corpus.EcrireLignes("a.Rtr", *c.fichier);
        corpus.corpus().Entretiens.Modifier(i).Valeurs.fill(7);
        Lire_Attributs(corpus.t.ctx, i);
        for (int v = 1; v <= 99; ++v)
            EXPECT_EQ(corpus.corpus().Entretiens.Modifier(i).Valeurs[v], 7);
        EXPECT_TRUE(corpus.t.dialogues.messages.empty());
    }
}

}  // namespace
}  // namespace pavelin
