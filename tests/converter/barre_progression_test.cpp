#include "converter/barre_progression.h"

#include <gtest/gtest.h>

#include <QImage>

namespace pavelin {
namespace {

// Catches a value change reported as a repaint when the bar's end does not move (the conversion would
// paint for nothing), one not reported when it moves, a value past the scale drawn past the bar's end,
// and a maximum of 0 accepted (it would divide by zero).
TEST(BarreProgression, ReportsOnlyChangesThatMoveTheBarsEnd)
{
    BarreProgression barre(nullptr);
    barre.resize(100, 4);
    barre.DefinirMax(1000);
    const struct { int valeur; bool change; int valeurGardee; } pas[] = {
        {5, false, 5}, {10, true, 10}, {19, false, 19}, {20, true, 20}, {5000, true, 1000}, {1000, false, 1000},
        {-3, true, 0},
    };
    for (const auto& p : pas) {
        SCOPED_TRACE(p.valeur);
        EXPECT_EQ(barre.DefinirValeur(p.valeur), p.change);
        EXPECT_EQ(barre.Valeur(), p.valeurGardee);
    }
    barre.DefinirMax(0);
    EXPECT_EQ(barre.Max(), 1000);
}

// Catches the filled part drawn at another length than value / maximum of the width.
TEST(BarreProgression, FillsItsShareOfTheWidth)
{
    BarreProgression barre(nullptr);
    barre.resize(100, 4);
    barre.DefinirMax(4);
    barre.DefinirValeur(1);
    const QImage image = barre.grab().toImage();
    EXPECT_NE(image.pixel(24, 2), image.pixel(25, 2));
    EXPECT_EQ(image.pixel(0, 2), image.pixel(24, 2));
    EXPECT_EQ(image.pixel(25, 2), image.pixel(99, 2));
}

}  // namespace
}  // namespace pavelin
