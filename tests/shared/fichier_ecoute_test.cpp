#include "shared/fichier_ecoute.h"

#include "support/fichiers_test.h"

#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace pavelin {
namespace {

// Catches rounding halves away from zero, a rounded instead of truncated division, or a count that
// overflows 16 bits on a long sound.
TEST(NbTranchesEcoute, RoundedDurationOverTenPlusTen)
{
    const struct { double duree; std::int32_t tranches; } cas[] = {
        {60, 16}, {64.5, 16}, {65.5, 16}, {69.9, 17}, {5, 10}, {0, 10}, {-200, -10},
        {400000, 40010}, {1e12, std::numeric_limits<std::int32_t>::max()}, {std::nan(""), 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.duree);
        EXPECT_EQ(NbTranchesEcoute(c.duree), c.tranches);
    }
}

// Catches bytes read past the slices asked for, or a short file refused instead of read as far as it goes.
TEST(LireFichierEcoute, ReadsAtMostTheSlicesAskedFor)
{
    QTemporaryDir d;
    const QString chemin = d.filePath("e.Lct");
    ASSERT_TRUE(test::EcrireOctets(chemin, QByteArray("\x01\x00\x02", 3)));
    EXPECT_EQ(LireFichierEcoute(chemin, 2), QByteArray("\x01\x00", 2));
    EXPECT_EQ(LireFichierEcoute(chemin, 16), QByteArray("\x01\x00\x02", 3));
    EXPECT_EQ(LireFichierEcoute(chemin, -5), QByteArray());
    EXPECT_FALSE(LireFichierEcoute(d.filePath("absent.Lct"), 16));
    EXPECT_FALSE(LireFichierEcoute(d.path(), 16));
}

}  // namespace
}  // namespace pavelin
