#include "host/couleur_theme.h"

#include "support/fichiers_test.h"

#include <gtest/gtest.h>

namespace pavelin {
namespace {

// Catches a theme colour read differently from one window to another: a signed or untrimmed hexadecimal,
// a decimal read without the locale, high bits kept, the empty text (the element past the last theme)
// not black, or a text that is no number not white.
TEST(CouleurTheme, TextesDeCouleur)
{
    test::LocaleFrancaise francais;
    const struct { const char* texte; Couleur attendue; } cas[] = {
        {"255", 0xFF}, {"&HFF", 0xFF}, {"&hff", 0xFF}, {"&HFFFFFFFF", 0xFFFFFF}, {"&H0", 0}, {"16777216", 0},
        {"", 0}, {"abc", 0xFFFFFF}, {"&Hzz", 0xFFFFFF}, {"1,5", 2}, {"2,5", 2}, {"1.5", 0xFFFFFF},
        {" 128 ", 128}, {"-1", 0xFFFFFF}, {"1e300", 0xFFFFFF},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(CouleurTheme(QString::fromUtf8(c.texte)), c.attendue);
    }
}

}  // namespace
}  // namespace pavelin
