#include "shared/tableau.h"

#include <QString>
#include <gtest/gtest.h>

namespace pavelin {
namespace {

// Catches a table that fails or loses contents when used past the bound it was created with, or that
// grows when it is only read.
TEST(Tableau, GrowsOnWriteOnlyAndReadsEmptyPastItsEnd)
{
    Tableau<QString> t;
    EXPECT_EQ(t.Taille(), 0u);
    t.Recreer(3);
    EXPECT_EQ(t.Taille(), 4u);
    t.Modifier(2) = QStringLiteral("b");
    t.Modifier(10) = QStringLiteral("k");
    EXPECT_EQ(t.Taille(), 11u);
    EXPECT_EQ(t[2], QStringLiteral("b"));
    EXPECT_TRUE(t[500].isEmpty());
    EXPECT_EQ(t.Taille(), 11u);
    t.Redimensionner(2);
    EXPECT_EQ(t[2], QStringLiteral("b"));
    t.Recreer(2);
    EXPECT_TRUE(t[2].isEmpty());
}

// Catches a negative index wrapping to a huge one (which emptied the table and read out of bounds).
TEST(Tableau, RefusesANegativeIndex)
{
    Tableau<QString> t;
    t.Recreer(3);
    t.Modifier(1) = QStringLiteral("a");
    EXPECT_THROW(t[-1], ErreurExecution);
    EXPECT_THROW(t.Modifier(-1), ErreurExecution);
    EXPECT_THROW(t.Recreer(-1), ErreurExecution);
    EXPECT_EQ(t.Taille(), 4u);
    EXPECT_EQ(t[1], QStringLiteral("a"));
}

// Catches a checked read that gives the empty element past the end (or refuses the last one) instead of
// failing as outside the table.
TEST(Tableau, CheckedReadRefusesAnIndexPastTheEnd)
{
    Tableau<QString> t;
    t.Recreer(3);
    t.Modifier(3) = QStringLiteral("c");
    EXPECT_EQ(t.Lire(3), QStringLiteral("c"));
    EXPECT_TRUE(t.Lire(0).isEmpty());
    EXPECT_THROW(t.Lire(4), ErreurExecution);
    EXPECT_THROW(t.Lire(-1), ErreurExecution);
    EXPECT_EQ(t.Taille(), 4u);
}

}  // namespace
}  // namespace pavelin
