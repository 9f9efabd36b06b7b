#include "shared/sections.h"

#include "shared/fichier_texte.h"

#include <gtest/gtest.h>

namespace pavelin {
namespace {

struct CasSection {
    const char* nom;
    const char* fichier;  // lines joined with CR LF
    bool trouvee;
    QStringList lignes;
};

// Cases show by their name in test names and failures.
void PrintTo(const CasSection& c, std::ostream* os) { *os << c.nom; }

class SectionDesThemes : public testing::TestWithParam<CasSection> {};

// Catches a reader that depends on the stored order, misses a tag sharing its line, ignores letter case,
// keeps empty lines, drops lines of blanks, or stops short without a closing tag.
TEST_P(SectionDesThemes, IsFoundAndReadAsTheFileLaysItOut)
{
    const CasSection& c = GetParam();
    const QString texte = QString::fromUtf8(c.fichier);
    const std::optional<Section> section = TrouverSection(texte, BaliseThemes);
    ASSERT_EQ(section.has_value(), c.trouvee);
    if (!section)
        return;
    QStringList lues;
    for (const QStringView l : LignesDeSection(texte, *section))
        lues.append(l.toString());
    EXPECT_EQ(lues, c.lignes);
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, SectionDesThemes,
    testing::Values(
        CasSection{"OrdreRange", "note\r\n<|THEM|\r\n000,&H0, Pas de thématique\r\n>|THEM|\r\n<|ENTR|\r\na.wav\r\n>|ENTR|",
                   true, {"000,&H0, Pas de thématique"}},
        CasSection{"OrdreInverse", "<|ENTR|\r\na.wav\r\n>|ENTR|\r\n<|THEM|\r\n001,255,Rouge\r\n>|THEM|\r\n", true,
                   {"001,255,Rouge"}},
        CasSection{"BaliseDansUneLigne", "x<|THEM|y\r\n001,255,Rouge\r\navant>|THEM|après\r\n002,0,Noir\r\n", true,
                   {"001,255,Rouge"}},
        CasSection{"BaliseEnMinuscules", "<|them|\r\n001,255,Rouge\r\n>|them|\r\n", false, {}},
        CasSection{"SansFermeture", "<|THEM|\r\n001,255,Rouge\r\n<|ENTR|\r\na.wav\r\n", true,
                   {"001,255,Rouge", "<|ENTR|", "a.wav"}},
        CasSection{"LignesVidesEtBlanches", "<|THEM|\r\n\r\n001,255,Rouge\r\n   \r\n\r\n>|THEM|\r\n", true,
                   {"001,255,Rouge", "   "}},
        CasSection{"SectionVide", "<|THEM|\r\n>|THEM|\r\n", true, {}},
        CasSection{"SeulePremiereSection", "<|THEM|\r\nA\r\n>|THEM|\r\n<|THEM|\r\nB\r\n>|THEM|\r\n", true, {"A"}}),
    [](const testing::TestParamInfo<CasSection>& info) { return std::string(info.param.nom); });

// Catches a search that ignores where it was told to start (the observations are looked for after the
// duration line), or a section whose ends are placed off its lines.
TEST(TrouverSection, StartsAtTheGivenLineAndGivesTheLinesAroundIt)
{
    const QString texte = QStringLiteral("<|OBS|\r\nx\r\n<|OBS|\ry\n>|OBS| z\r\nsuite");
    const std::optional<Section> section = TrouverSection(texte, BaliseObservations, 8);
    ASSERT_TRUE(section);
    EXPECT_EQ(texte.sliced(section->contenu, section->finContenu - section->contenu), QStringLiteral("y\n"));
    EXPECT_EQ(texte.sliced(section->suite), QStringLiteral("suite"));
    EXPECT_FALSE(TrouverSection(texte, BaliseObservations, 18));
}

// Catches a section running past the text's end when the opening tag stands on the last line.
TEST(TrouverSection, OpeningTagOnTheLastLine)
{
    for (const QString& texte : {QStringLiteral("a\r\n<|OBS|"), QStringLiteral("a\r\n<|OBS|\r\n")}) {
        const std::optional<Section> section = TrouverSection(texte, BaliseObservations);
        ASSERT_TRUE(section);
        EXPECT_EQ(section->contenu, texte.size());
        EXPECT_EQ(section->finContenu, texte.size());
        EXPECT_TRUE(LignesDeSection(texte, *section).isEmpty());
    }
}

}  // namespace
}  // namespace pavelin
