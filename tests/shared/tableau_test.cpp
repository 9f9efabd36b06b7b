#include "shared/tableau.h"

#include <QString>
#include <gtest/gtest.h>

namespace pavelin {
namespace {

// Catches a table that fails or loses contents when used past the bound it was created with.
TEST(Tableau, GrowsOnWriteAndReadsEmptyPastItsEnd)
{
    Tableau<QString> t;
    EXPECT_EQ(t.Taille(), 0u);
    t.Recreer(3);
    EXPECT_EQ(t.Taille(), 4u);
    t[2] = QStringLiteral("b");
    t[10] = QStringLiteral("k");
    EXPECT_EQ(t.Taille(), 11u);
    EXPECT_EQ(t[2], QStringLiteral("b"));
    const auto& lecture = t;
    EXPECT_TRUE(lecture[500].isEmpty());
    EXPECT_EQ(t.Taille(), 11u);
    t.Redimensionner(2);
    EXPECT_EQ(t[2], QStringLiteral("b"));
    t.Recreer(2);
    EXPECT_TRUE(t[2].isEmpty());
}

}  // namespace
}  // namespace pavelin
