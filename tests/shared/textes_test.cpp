#include "shared/textes.h"

#include <gtest/gtest.h>

namespace pavelin {
namespace {

// Catches a text kept at the wrong place, an empty place taken for a number's text, a negative number
// indexed into the table, or a number asked again made anew instead of shared.
TEST(TextesDesNombres, EachNumberAsQStringNumberGivesItAndSharedOnceMade)
{
    TextesDesNombres numeros;
    for (const int n : {7, 0, 12, 7, 1000, 3, -5, 0, 12}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(numeros.Texte(n), QString::number(n));
    }
    EXPECT_TRUE(numeros.Texte(12).isSharedWith(numeros.Texte(12)));
}

}  // namespace
}  // namespace pavelin
