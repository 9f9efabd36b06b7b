#pragma once

// Whether a label shows its whole caption, judged on the window's pixels.

#include "host/modele_hote.h"
#include "host/rendu.h"

#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>

namespace pavelin::test {

// The pixels where two renderings of a window differ.
inline QRect Difference(const QImage& a, const QImage& b)
{
    QRect ecart;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                ecart |= QRect(x, y, 1, 1);
        }
    }
    return ecart;
}

// Whether a shown, transparent label draws its caption whole on one line: the window looks the same as
// with the label wide enough for any text (no word pushed to a second line, no glyph cut at its right
// edge), and there the text is seen, one line tall.
inline testing::AssertionResult TexteEntierSurUneLigne(FenetreHote& f, ControleHote etiquette)
{
    const QImage tel = renderWindow(f);
    const double largeur = etiquette.Width();
    etiquette.Width(1e6);
    const QImage auLarge = renderWindow(f);
    etiquette.Width(largeur).Visible(false);
    const QImage sans = renderWindow(f);
    etiquette.Visible(true);

    const QRect encre = Difference(auLarge, sans);
    const QFont police = PoliceHote(etiquette.FontName(), etiquette.FontSize(), etiquette.FontBold());
    if (encre.isEmpty())
        return testing::AssertionFailure() << "the caption draws nothing";
    if (encre.height() > QFontMetrics(police).height())
        return testing::AssertionFailure() << "the caption takes " << encre.height() << " pixels in height with room";
    const QRect ecart = Difference(tel, auLarge);
    if (!ecart.isEmpty()) {
        return testing::AssertionFailure()
               << "the caption drawn " << largeur << " twips wide differs from its one-line drawing at pixels ("
               << ecart.left() << ", " << ecart.top() << ")-(" << ecart.right() << ", " << ecart.bottom()
               << "); its line spans (" << encre.left() << ", " << encre.top() << ")-(" << encre.right() << ", "
               << encre.bottom() << ")";
    }
    return testing::AssertionSuccess();
}

}  // namespace pavelin::test
