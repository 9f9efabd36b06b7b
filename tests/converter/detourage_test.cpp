#include "converter/detourage.h"

#include <gtest/gtest.h>

#include <QStringList>

static void InitialiserImages() { Q_INIT_RESOURCE(pavelin); }

namespace pavelin {
namespace {

// A picture drawn as text: '.' is the colour of pixel (0, 0) unless the first row says otherwise,
// '#' another colour, 'o' a third one; 'a' is the colour of '.' with another alpha.
QImage Dessin(const QStringList& lignes)
{
    QImage image(int(lignes.first().size()), int(lignes.size()), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QChar c = lignes[y][x];
            image.setPixel(x, y, c == u'#' ? qRgb(200, 10, 10) : c == u'o' ? qRgb(1, 0, 0)
                                 : c == u'a'                  ? qRgba(0, 0, 0, 7)
                                                              : qRgb(0, 0, 0));
        }
    return image;
}

struct CasRuns {
    const char* nom;
    QStringList dessin;
    std::vector<QRect> attendu;
};

void PrintTo(const CasRuns& c, std::ostream* os) { *os << c.nom; }

class RunsDUneImage : public testing::TestWithParam<CasRuns> {};

// Catches runs merged across a hole, a run at the right edge carried into the next row or lost, a
// last row dropped, colours compared with a tolerance or with alpha, and pixel (0, 0) counted inside.
TEST_P(RunsDUneImage, OneRectanglePerRunRowByRow)
{
    const CasRuns& c = GetParam();
    EXPECT_EQ(Rectangles_RegionImage(Dessin(c.dessin)), c.attendu);
    QRegion attendue;
    for (const QRect& r : c.attendu)
        attendue += r;
    EXPECT_EQ(Creer_RegionImage(Dessin(c.dessin)), attendue);
}

INSTANTIATE_TEST_SUITE_P(
    Detourage, RunsDUneImage,
    testing::Values(
        CasRuns{"trous", {".##.#", ".....", "#.#.#"},
                {{1, 0, 2, 1}, {4, 0, 1, 1}, {0, 2, 1, 1}, {2, 2, 1, 1}, {4, 2, 1, 1}}},
        CasRuns{"bord_droit_puis_ligne_suivante", {"..###", "#....", "....#"},
                {{2, 0, 3, 1}, {0, 1, 1, 1}, {4, 2, 1, 1}}},
        CasRuns{"derniere_ligne", {"...", "..#"}, {{2, 1, 1, 1}}},
        CasRuns{"couleurs_voisines_sans_tolerance", {".o#.", "...."}, {{1, 0, 2, 1}}},
        CasRuns{"alpha_ignore", {".a#", "aa."}, {{2, 0, 1, 1}}},
        CasRuns{"un_pixel", {"."}, {}},
        CasRuns{"uniforme", {"###", "###"}, {}},
        CasRuns{"pixel_origine_hors_region", {"#..", "..."}, {{1, 0, 2, 1}, {0, 1, 3, 1}}}),
    [](const testing::TestParamInfo<CasRuns>& info) { return std::string(info.param.nom); });

// Catches a skin whose outline no longer matches the window's shape: exactly one run in each of the
// rows 1 to 259, row 1 from 11 to 624, rows 7 to 254 from 5 to 630, row 259 from 9 to 625.
TEST(Detourage, SkinOutlineGivesTheWindowShape)
{
    InitialiserImages();
    const QImage peau(QStringLiteral(":/peau.png"));
    ASSERT_EQ(peau.size(), QSize(631, 261));
    const std::vector<QRect> runs = Rectangles_RegionImage(peau);
    ASSERT_EQ(runs.size(), 259u);
    for (int y = 1; y <= 259; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(runs[y - 1].top(), y);
        EXPECT_EQ(runs[y - 1].height(), 1);
        EXPECT_LT(runs[y - 1].width(), 626);
    }
    EXPECT_EQ(runs.front(), QRect(QPoint(11, 1), QPoint(623, 1)));
    for (int y = 7; y <= 254; ++y)
        EXPECT_EQ(runs[y - 1], QRect(5, y, 625, 1)) << y;
    EXPECT_EQ(runs.back(), QRect(QPoint(9, 259), QPoint(624, 259)));
}

// Catches a skin drawn opaque outside its outline (the corners would show black where the compositor
// honours transparency), a pixel inside altered, or, for a picture drawn at twice the size, an outline
// taken at the wrong scale.
TEST(Detourage, SkinIsTransparentOutsideTheRegionAtEachScale)
{
    const QImage simple = Dessin({"..#.", ".###", "...."});
    const QRegion region = Creer_RegionImage(simple);
    for (const int echelle : {1, 2}) {
        SCOPED_TRACE(echelle);
        QImage peau = simple.scaled(simple.size() * echelle);
        peau.setDevicePixelRatio(echelle);
        const QImage detouree = Detourer_Image(peau, region).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(detouree.size(), peau.size());
        EXPECT_EQ(detouree.devicePixelRatio(), echelle);
        for (int y = 0; y < detouree.height(); ++y)
            for (int x = 0; x < detouree.width(); ++x) {
                const bool dedans = region.contains(QPoint(x / echelle, y / echelle));
                EXPECT_EQ(detouree.pixel(x, y), dedans ? peau.pixel(x, y) : 0u) << x << ", " << y;
            }
    }
}

// Catches a skin drawn at twice the size whose outline is not the window's shape: outside the shape it
// must be of the transparent colour, inside it of another, pixel for pixel.
TEST(Detourage, DoubleSkinFollowsTheShapeExactly)
{
    InitialiserImages();
    const QRegion region = Creer_RegionImage(QImage(QStringLiteral(":/peau.png")));
    const QImage peau = QImage(QStringLiteral(":/peau@2x.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(peau.size(), QSize(1262, 522));
    int erreurs = 0;
    for (int y = 0; y < peau.height(); ++y)
        for (int x = 0; x < peau.width(); ++x)
            erreurs += region.contains(QPoint(x / 2, y / 2)) == ((peau.pixel(x, y) & RGB_MASK) == 0);
    EXPECT_EQ(erreurs, 0);
}

}  // namespace
}  // namespace pavelin
