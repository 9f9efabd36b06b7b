#include "shared/tableau.h"
#include "shared/tableau_de_temps.h"
#include "shared/tableau_de_textes.h"

#include <QLocale>
#include <QString>
#include <cmath>
#include <memory>
#include <random>
#include <vector>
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

// Catches texts read from the table that run into each other, miss the 0 that ends a text, go with the buffer
// they share, or write into each other's characters when one of them is changed, whether the others are still
// there or not.
TEST(TableauDeTextes, EachTextReadIsAnOrdinaryTextOfItsOwn)
{
    const QString source = QStringLiteral("12,5::0::3600.25::é");
    const std::vector<QStringView> vues{QStringView(source).first(4), QStringView(source).sliced(6, 1),
                                        QStringView(source).sliced(8, 0), QStringView(source).sliced(9, 7),
                                        QStringView(source).last(1)};
    auto table = std::make_unique<TableauDeTextes>(vues);
    std::vector<QString> copies;
    for (std::size_t k = 0; k < vues.size(); ++k)
        copies.push_back((*table)[static_cast<std::int64_t>(k)]);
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

    // The last one left, the table gone, writes over the room of the others.
    QString seule = copies[3];
    copies.clear();
    table.reset();
    seule.append(QStringLiteral(" secondes")).prepend(u'~');
    EXPECT_EQ(seule, QStringLiteral("~3600.25 secondes"));
    EXPECT_EQ(TableauDeTextes(std::vector<QStringView>{}).Taille(), 0u);
}

// Catches places that wrap once a table's texts pass 65,535 characters, built whole or grown past it by a
// write, or a table that keeps its old places after the write.
TEST(TableauDeTextes, ReadsBackTextsOnEitherSideOf65535Characters)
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

// Catches texts numbered in 16 bits that wrap past 65,536 distinct texts, a repeated text stored or numbered
// twice, or numbers that do not follow the order texts first come in.
TEST(TableauDeTextes, NumbersEachDistinctTextOnceOnEitherSideOf16Bits)
{
    for (const int distincts : {65536, 65537}) {
        SCOPED_TRACE(distincts);
        std::vector<QString> noms;
        for (int k = 0; k < distincts; ++k)
            noms.push_back(QString::number(k));
        const TableauDeTextes t(std::vector<QStringView>(noms.begin(), noms.end()));
        ASSERT_EQ(t.Distincts(), noms.size());
        for (const std::size_t i : {std::size_t{0}, std::size_t{1}, noms.size() - 2, noms.size() - 1}) {
            EXPECT_EQ(t[static_cast<std::int64_t>(i)], noms[i]);
            EXPECT_EQ(t.NumeroDe(i), i);
        }
    }
    const QString source = QStringLiteral("100101100");
    const TableauDeTextes t({QStringView(source).first(3), QStringView(source).sliced(3, 3), QStringView(source).last(3)});
    EXPECT_EQ(t.Distincts(), 2u);
    EXPECT_EQ(t.NumeroDe(2), 0u);
    EXPECT_EQ(t.Distinct(1), QStringLiteral("101"));
    EXPECT_EQ(t[2], QStringLiteral("100"));
}

// A time, the locale it is read in, and the number it reads as (NaN for none).
struct CasTemps {
    QString texte;
    QLocale::Language langue;
    double nombre;
};

// Catches a table of times that gives back another text than the one read (a zero dropped, the other
// decimal separator, blanks, an exponent, digits past what a double holds, a text that is no number) or
// another number than the locale reads from it, or that takes such a text for an empty one.
TEST(TableauDeTemps, GivesBackEachTextAsReadAndItsNumber)
{
    const double rien = std::nan("");
    const std::vector<CasTemps> cas{
        {"9,5", QLocale::French, 9.5},         {"1791,5", QLocale::French, 1791.5},
        {"0,1", QLocale::French, 0.1},         {"-3,25", QLocale::French, -3.25},
        {"1800", QLocale::French, 1800},       {"0", QLocale::French, 0},
        {"9,50", QLocale::French, 9.5},        {"09,5", QLocale::French, 9.5},
        {" 9,5", QLocale::French, 9.5},        {"9.5", QLocale::English, 9.5},
        {"9,5", QLocale::English, rien},       {"1e3", QLocale::English, 1000},
        {"0,30000000000000004", QLocale::French, 0.30000000000000004},
        {"0,300000000000000001", QLocale::French, 0.3},
        {"12345678901234567890", QLocale::French, 12345678901234567890.0},
        {"abc", QLocale::French, rien},        {"-", QLocale::French, rien},
    };
    for (const CasTemps& c : cas) {
        SCOPED_TRACE(c.texte.toStdString() + " / " + QLocale::languageToCode(c.langue).toStdString());
        const LecteurNombres lecteur{QLocale(c.langue)};
        TableauDeTemps t(3, lecteur);
        EXPECT_TRUE(std::isnan(t.Poser(1, QStringLiteral("2,5"), lecteur)) == (c.langue != QLocale::French));
        const double lu = t.Poser(2, c.texte, lecteur);
        EXPECT_EQ(t[2], c.texte);
        EXPECT_FALSE(t.Vide(2));
        EXPECT_EQ(t[1], QStringLiteral("2,5"));
        EXPECT_TRUE(t.Vide(0) && t[0].isEmpty() && std::isnan(t.Nombre(0)));
        for (const double n : {lu, t.Nombre(2)}) {
            if (std::isnan(c.nombre))
                EXPECT_TRUE(std::isnan(n));
            else
                EXPECT_EQ(n, c.nombre);
        }
    }
}

// Catches a table that takes a time for the writing of its number when it is not: across decimals of every
// length, leading and trailing zeros, up to past what a double tells apart, each reads back as it was read.
TEST(TableauDeTemps, GivesBackEveryPlainDecimalAsRead)
{
    const LecteurNombres francais{QLocale(QLocale::French)};
    std::mt19937 alea(32767);
    const auto chiffres = [&](int n) {
        QString t;
        for (int k = 0; k < n; ++k)
            t += QChar(u'0' + static_cast<char16_t>(alea() % 10));
        return t;
    };
    TableauDeTemps t(1, francais);
    for (int essai = 0; essai < 200000; ++essai) {
        QString texte = (alea() % 8 == 0 ? QStringLiteral("-") : QString()) + chiffres(1 + alea() % 20);
        if (alea() % 2)
            texte += u',' + chiffres(1 + alea() % 20);
        t.Poser(0, texte, francais);
        ASSERT_EQ(t[0].toStdString(), texte.toStdString());
    }
}

// Catches a text kept beside its number that outlives a later write of its place, or is lost when another
// place is written, and a table that grows on a read or refuses to grow on a write.
TEST(TableauDeTemps, WritesAPlaceOverAndGrowsOnWriteOnly)
{
    const LecteurNombres francais{QLocale(QLocale::French)};
    TableauDeTemps t(2, francais);
    t.Poser(1, QStringLiteral("5,0"), francais);
    t.Poser(0, QStringLiteral("x"), francais);
    t.Poser(1, QStringLiteral("5"), francais);
    EXPECT_EQ(t[0], QStringLiteral("x"));
    EXPECT_EQ(t[1], QStringLiteral("5"));
    t.Poser(0, QString(), francais);
    EXPECT_TRUE(t.Vide(0));
    EXPECT_TRUE(t[7].isEmpty() && t.Vide(7) && std::isnan(t.Nombre(7)));
    EXPECT_EQ(t.Taille(), 2u);
    t.Modifier(4) = QStringLiteral("fin");
    EXPECT_EQ(t.Taille(), 5u);
    EXPECT_EQ(t[4], QStringLiteral("fin"));
    EXPECT_TRUE(t.Vide(3));
    EXPECT_THROW(t[-1], ErreurExecution);
    EXPECT_THROW(t.Modifier(-1), ErreurExecution);
}

}  // namespace
}  // namespace pavelin
