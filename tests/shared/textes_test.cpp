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

// Catches copies that run into each other, miss the 0 that ends a text, go with the buffer they share, or
// write into each other's characters when one of them is changed, whether the others are still there or not.
TEST(CopiesPartagees, EachAnOrdinaryTextOfItsOwn)
{
    const QString source = QStringLiteral("12,5::0::3600.25::é");
    const std::vector<QStringView> vues{QStringView(source).first(4), QStringView(source).sliced(6, 1),
                                        QStringView(source).sliced(8, 0), QStringView(source).sliced(9, 7),
                                        QStringView(source).last(1)};
    std::vector<QString> copies = CopiesPartagees(vues);
    ASSERT_EQ(copies.size(), vues.size());
    for (std::size_t k = 0; k < vues.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(copies[k], vues[k]);
        EXPECT_EQ(copies[k].utf16()[copies[k].size()], u'\0');
        EXPECT_FALSE(copies[k].isNull());
    }
    EXPECT_TRUE(copies[0].isSharedWith(copies[1]));

    copies[0] += QStringLiteral("0 et plus");
    copies[1].replace(0, 1, u'9');
    EXPECT_EQ(copies[0], QStringLiteral("12,50 et plus"));
    EXPECT_EQ(copies[1], QStringLiteral("9"));
    EXPECT_EQ(copies[3], QStringLiteral("3600.25"));

    // The last one left writes over the room of the others, gone.
    QString seule = copies[3];
    copies.clear();
    seule.append(QStringLiteral(" secondes")).prepend(u'~');
    EXPECT_EQ(seule, QStringLiteral("~3600.25 secondes"));
    EXPECT_TRUE(CopiesPartagees({}).empty());
}

}  // namespace
}  // namespace pavelin
