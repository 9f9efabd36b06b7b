#include "shared/tableau.h"
#include "shared/tableau_de_textes.h"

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

// Catches a table of texts in one buffer that loses or shifts its other texts when one is written in the
// middle or past its end, gives a text that goes with a later write of the table, or lets a negative index
// through.
TEST(TableauDeTextes, ReadsAndWritesAsATableauOfTexts)
{
    const QString source = QStringLiteral("12,5::::100");
    TableauDeTextes t({QStringView(), QStringView(source).first(4), QStringView(source).sliced(6, 0),
                       QStringView(source).last(3)});
    ASSERT_EQ(t.Taille(), 4u);
    const QString lu = t[1];
    t.Modifier(2) = QStringLiteral("é");
    t.Modifier(6) = QStringLiteral("fin");
    const std::vector<QString> attendus{"", "12,5", "é", "100", "", "", "fin"};
    ASSERT_EQ(t.Taille(), 7u);
    for (std::size_t i = 0; i < attendus.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t[i], attendus[i]);
        EXPECT_EQ(t.Vue(i), attendus[i]);
        EXPECT_EQ(static_cast<Tableau<QString>>(t)[i], attendus[i]);
    }
    EXPECT_EQ(lu, QStringLiteral("12,5"));
    EXPECT_TRUE(t[40].isEmpty());
    EXPECT_EQ(t.Taille(), 7u);
    EXPECT_THROW(t[-1], ErreurExecution);
    EXPECT_THROW(t.Modifier(-1), ErreurExecution);
}

// Catches places kept in 16 bits that wrap once a table's texts pass 65,535 characters, built whole or grown
// past it by a write, or a table that keeps its old places after the write.
TEST(TableauDeTextes, ReadsBackTextsOnEitherSideOf16BitPlaces)
{
    const QString bloc(30000, u'x');
    for (const int longueurFinale : {5000, 5533, 5534, 40000}) {
        SCOPED_TRACE(longueurFinale);
        // 60,002 characters before the last text: it ends at 65,535 with 5,533, past 16 bits from 5,534 on.
        const QString dernier = QString(longueurFinale - 1, u'y') + u'z';
        TableauDeTextes entier({QStringView(bloc), QStringView(bloc), QStringView(dernier)});
        TableauDeTextes agrandi({QStringView(bloc), QStringView(bloc)});
        agrandi.Modifier(2) = dernier;
        for (const TableauDeTextes* t : {&entier, &agrandi}) {
            ASSERT_EQ(t->Taille(), 3u);
            EXPECT_EQ((*t)[1], bloc);
            EXPECT_EQ((*t)[2], dernier);
            EXPECT_EQ(t->Vue(2), dernier);
        }
        agrandi.Modifier(1) = QStringLiteral("court");
        EXPECT_EQ(agrandi[0], bloc);
        EXPECT_EQ(agrandi[1], QStringLiteral("court"));
        EXPECT_EQ(agrandi[2], dernier);
    }
}

}  // namespace
}  // namespace pavelin
