#include "shared/nombres.h"

#include <gtest/gtest.h>

namespace pavelin {
namespace {

// Catches rounding halves away from zero where the files expect halves to even.
TEST(ArrondiPair, HalvesGoToTheEvenNeighbour)
{
    const struct { double valeur, attendu; } cas[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {59.5, 60},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.valeur);
        EXPECT_EQ(ArrondiPair(c.valeur), c.attendu);
    }
}

// Catches dividing before rounding, or rounding the quotient instead of truncating it.
TEST(DivisionEntiere, RoundsOperandsThenTruncates)
{
    const struct { double a, b; std::int64_t attendu; } cas[] = {
        {7, 2, 3}, {-7, 2, -3}, {7.5, 2, 4}, {6.5, 2, 3}, {10, 2.5, 5}, {10, 3.5, 2}, {0, 5, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        EXPECT_EQ(DivisionEntiere(c.a, c.b), c.attendu);
    }
}

// Catches the "0.0" format rounding halves to even or ignoring the locale's separator.
TEST(FormaterUneDecimale, OneDecimalHalvesAwayFromZeroInTheLocale)
{
    const QLocale francais(QLocale::French, QLocale::France);
    const QLocale anglais(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(FormaterUneDecimale(12.5, francais), QStringLiteral("12,5"));
    EXPECT_EQ(FormaterUneDecimale(6.25, francais), QStringLiteral("6,3"));
    EXPECT_EQ(FormaterUneDecimale(0.05, francais), QStringLiteral("0,1"));
    EXPECT_EQ(FormaterUneDecimale(0, francais), QStringLiteral("0,0"));
    EXPECT_EQ(FormaterUneDecimale(-0.04, francais), QStringLiteral("0,0"));
    EXPECT_EQ(FormaterUneDecimale(-2.25, francais), QStringLiteral("-2,3"));
    EXPECT_EQ(FormaterUneDecimale(99.96, anglais), QStringLiteral("100.0"));
}

}  // namespace
}  // namespace pavelin
