#include "shared/nombres.h"

#include "shared/erreur_execution.h"

#include <cmath>
#include <limits>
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

// Catches an undefined cast of a value that cannot be held, or rounding halves away from zero.
TEST(EntierArrondi, RoundsHalvesToEvenAndRefusesWhatCannotBeHeld)
{
    const struct { double valeur; std::int32_t attendu; } tenus[] = {
        {0.5, 0}, {1.5, 2}, {-2.5, -2}, {2147483647.0, 2147483647}, {-2147483648.0, -2147483647 - 1},
        {2147483647.4, 2147483647},
    };
    for (const auto& c : tenus) {
        SCOPED_TRACE(c.valeur);
        EXPECT_EQ(EntierArrondi(c.valeur), c.attendu);
    }
    const double refuses[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, 2147483648.0, -2147483649.0, 1e300};
    for (double v : refuses) {
        SCOPED_TRACE(v);
        EXPECT_THROW(EntierArrondi(v), ErreurExecution);
    }
}

// Catches dividing before rounding, or rounding the quotient instead of truncating it; and, on operands
// read from a file, a crash (a divisor rounding to 0, the lowest bound over -1) or an undefined cast (NaN,
// a value past the 64-bit range).
TEST(DivisionEntiere, RoundsOperandsThenTruncates)
{
    constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    const double nan = std::nan("");
    const struct { double a, b; std::int64_t attendu; } cas[] = {
        {7, 2, 3}, {-7, 2, -3}, {7.5, 2, 4}, {6.5, 2, 3}, {10, 2.5, 5}, {10, 3.5, 2}, {0, 5, 0},
        {7, 0, 0}, {7, 0.5, 0}, {7, -0.4, 0}, {nan, 2, 0}, {7, nan, 0}, {nan, 0, 0},
        {1e300, 1, Max}, {-1e300, 1, Min}, {HUGE_VAL, 2, Max / 2}, {-HUGE_VAL, -1, Max}, {-1e300, -1, Max},
        {9223372036854775808.0, 1, Max}, {-9223372036854775808.0, 1, Min}, {5, 1e300, 0}, {1e300, 1e300, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        EXPECT_EQ(DivisionEntiere(c.a, c.b), c.attendu);
    }
}

// Catches a number taken before rounding (99.5 let in as 99), a bound left out, or a huge or missing
// number let through.
TEST(NumeroEnTete, LeadingNumberRoundedHalfToEvenWithinBounds)
{
    const struct { const char* texte; int min, max; std::optional<int> attendu; } cas[] = {
        {"3", 0, 99, 3}, {"2.5", 0, 99, 2}, {"3.5", 0, 99, 4}, {"99", 0, 99, 99}, {"99.5", 0, 99, std::nullopt},
        {"-0.5", 0, 99, 0}, {"-1", 0, 99, std::nullopt}, {"", 0, 99, 0}, {"", 1, 99, std::nullopt},
        {"0.5", 1, 99, std::nullopt}, {"1.5", 1, 99, 2}, {"1e400", 0, 99, 1}, {"1 2,5", 0, 99, 12},
        {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
         0, 99, std::nullopt},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(NumeroEnTete(QString::fromLatin1(c.texte), c.min, c.max), c.attendu);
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

// Catches a locale-dependent or strtod-based reading of the file's numbers, blanks not skipped, or text
// that does not begin with a number read as anything but 0.
TEST(NombreEnTete, LeadingNumberWithAPeriod)
{
    const QLocale avant;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const struct { const char* texte; double attendu; } cas[] = {
        {"3", 3}, {"3.5", 3.5}, {" 2", 2}, {"1 2", 12}, {"\t4\t", 4}, {"2,5", 2}, {"12abc", 12}, {"abc", 0},
        {"", 0}, {"-3", -3}, {"- 3", -3}, {"+7", 7}, {".5", 0.5}, {"5.", 5}, {"1.2.3", 1.2}, {"-", 0}, {".", 0},
        {"00099", 99},
        {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
         HUGE_VAL},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(NombreEnTete(QString::fromLatin1(c.texte)), c.attendu);
    }
    QLocale::setDefault(avant);
}

// Catches durations and times read with a period in a French setting, or a text that is no number read
// as 0 instead of being told apart.
TEST(LecteurNombres, FollowsTheLocaleAndAllowsBlanksAround)
{
    const LecteurNombres francais(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(francais.Lire(u" 100 "), 100);
    EXPECT_EQ(francais.Lire(u"12,5"), 12.5);
    EXPECT_EQ(francais.Lire(u"-3,25"), -3.25);
    EXPECT_FALSE(francais.Lire(u"12.5"));
    EXPECT_FALSE(francais.Lire(u""));
    EXPECT_FALSE(francais.Lire(u"abc"));
    EXPECT_FALSE(francais.Lire(u"12,5x"));
    const LecteurNombres c(QLocale::c());
    EXPECT_FALSE(c.Lire(u"inf"));
    EXPECT_FALSE(c.Lire(u"nan"));
    EXPECT_EQ(c.Lire(u"12.5"), 12.5);
}

// Catches a quick path that reads a number otherwise than the locale's own parser does, within its bounds or
// past them.
TEST(LecteurNombres, AgreesWithTheLocalesParser)
{
    for (const QLocale& locale : {QLocale(QLocale::French, QLocale::France), QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        const LecteurNombres lecteur(locale);
        const QString d = locale.decimalPoint();
        for (const QString& texte : QStringList{"0", "007", "12" + d + "5", "-3" + d + "25", "0" + d + "1", "1234567890123456789",
                                     d + "5", "5" + d, "-" + d + "5", "-", d, "--1", "1-", "+4", "1e3",
                                     "1" + locale.groupSeparator() + "234" + d + "5", "123456789012345678901234567890123456",
                                     "0" + d + "30000000000000000444089209850062616169452667236328125",
                                     // either side of the quick conversion's bounds (digits up to 2^53, decimals
                                     // up to 22): past them, dividing would round twice
                                     "-0", "2" + d + "675", "9007199254740992", "9007199254740993",
                                     "0" + d + "0000000000000000000009", "0" + d + "000000000000000000000001",
                                     "4466737540192532" + d + "76", "-383442784086" + d + "19748"}) {
            SCOPED_TRACE(texte.toStdString() + " " + locale.name().toStdString());
            bool ok = false;
            const double attendu = locale.toDouble(texte, &ok);
            const std::optional<double> lu = lecteur.Lire(texte);
            ASSERT_EQ(lu.has_value(), ok);
            if (ok) {
                EXPECT_EQ(*lu, attendu);
            }
        }
    }
}

}  // namespace
}  // namespace pavelin
