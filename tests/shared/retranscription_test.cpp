#include "shared/retranscription.h"

#include <gtest/gtest.h>

namespace pavelin {
namespace {

// Catches times cut at the wrong place, a theme longer than three characters, text before the first
// marker read as part of the time, or a malformed marker that crashes or stops being a marker.
TEST(DecouperMarqueur, TimeBetweenTheFirstTwoMarkersThenThreeThemeCharacters)
{
    const struct { const char* ligne; bool marqueur; const char* temps; const char* theme; } cas[] = {
        {"::12::ABC", true, "12", "ABC"},
        {"::12,5::ABCDEF suite", true, "12,5", "ABC"},
        {"texte ::3::001", true, "3", "001"},
        {"::15::", true, "15", ""},
        {"::15::AB", true, "15", "AB"},
        {"::::", true, "", ":"},
        {"::", true, "", ""},
        {"texte :: sans second", true, "", ""},
        {":::12::ABC", true, "", "12:"},
        {"pas de marqueur : ici", false, "", ""},
        {"", false, "", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        const QString ligne = QString::fromUtf8(c.ligne);
        const std::optional<Marqueur> m = DecouperMarqueur(ligne);
        ASSERT_EQ(m.has_value(), c.marqueur);
        if (!m)
            continue;
        EXPECT_EQ(m->temps.toString(), QString::fromUtf8(c.temps));
        EXPECT_EQ(m->theme.toString(), QString::fromUtf8(c.theme));
    }
}

// Catches a marker line cut short or taken from the wrong line, a single colon taken for a marker, or a
// line end of one kind or another mishandled while passing over text lines.
TEST(MarqueurSuivant, FindsEachMarkerLineInTurn)
{
    const QString texte = QStringLiteral("note : rien\r\nDébut ::10::ABC suite\rtexte: x\n::20::\r\n\r\n a::b::C");
    QStringList temps, themes;
    qsizetype depuis = 0;
    while (const std::optional<MarqueurTrouve> trouve = MarqueurSuivant(texte, depuis)) {
        temps << trouve->marqueur.temps.toString();
        themes << trouve->marqueur.theme.toString();
        ASSERT_GT(trouve->suivante, depuis);
        depuis = trouve->suivante;
    }
    EXPECT_EQ(temps, (QStringList{"10", "20", "b"}));
    EXPECT_EQ(themes, (QStringList{"ABC", "", "C"}));
    EXPECT_EQ(depuis, texte.size());
    EXPECT_FALSE(MarqueurSuivant(QStringLiteral("a : b\r\nc:d"), 0));
}

}  // namespace
}  // namespace pavelin
