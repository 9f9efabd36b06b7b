#include "transcriptions/trace_onde.h"

#include "host/images.h"
#include "ecoute_temporaire.h"

#include <gtest/gtest.h>

#include <array>

namespace pavelin {
namespace {

using test::EcouteTemporaire;

// Five columns of points, and channel 1's when there are two.
class Trace : public testing::Test {
protected:
    void Points(int canaux)
    {
        EtatSon& son = ecoute.ctx().son;
        son.LargeurOnde = 5;
        son.PointsOnde.Recreer(10);
        for (int i = 0; i < 10; ++i)
            son.PointsOnde.Modifier(i) = static_cast<std::int16_t>(100 + 10 * i);
        ecoute.ctx().Entete.NbCanaux = static_cast<std::int16_t>(canaux);
    }

    std::vector<OperationDessin> Segments() { return test::Operations(ecoute.Controle("Picture1"), OperationDessin::Segment); }

    EcouteTemporaire ecoute;
};

struct CasTrace {
    const char* nom;
    int canaux;
    std::size_t segments;
    std::size_t i;                  // a segment checked
    std::array<double, 4> bouts;    // its ends: x1, y1, x2, y2
};

void PrintTo(const CasTrace& c, std::ostream* os) { *os << c.nom; }

class SegmentsOnde : public Trace, public testing::WithParamInterface<CasTrace> {};

// Catches a segment too many or too few, one between the wrong columns, the joining segment left out, or
// channel 1 drawn off channel 0's columns. A cached picture is there, so the drawing stays in the log.
TEST_P(SegmentsOnde, JoinEachColumnToTheNext)
{
    const CasTrace& c = GetParam();
    ecoute.Son("Entretien.wav", QByteArray(), 0);
    test::EcrireOctets(ecoute.Chemin("Entretien.Bmp"), "ancienne");
    Points(c.canaux);
    Tracer_Onde(ecoute.ctx());
    const std::vector<OperationDessin> segments = Segments();
    ASSERT_EQ(segments.size(), c.segments);
    const OperationDessin& s = segments[c.i];
    EXPECT_EQ((std::array<double, 4>{s.x1, s.y1, s.x2, s.y2}), c.bouts);
    EXPECT_EQ(s.couleur, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Canaux, SegmentsOnde,
    testing::Values(CasTrace{"UnCanalDernierSegment", 1, 4, 3, {3, 130, 4, 140}},
                    CasTrace{"DeuxCanauxJonction", 2, 9, 4, {4, 140, 5, 150}},
                    CasTrace{"DeuxCanauxPremierDuSecond", 2, 9, 5, {0, 150, 1, 160}},
                    CasTrace{"DeuxCanauxDernierSegment", 2, 9, 8, {3, 180, 4, 190}}),
    [](const testing::TestParamInfo<CasTrace>& info) { return std::string(info.param.nom); });

// Catches a cached picture rewritten (it never is, even when its sound changed) or made the box's picture.
TEST_F(Trace, AnExistingCachedPictureIsNeverRewritten)
{
    ecoute.Son("Entretien.wav", QByteArray(), 0);
    test::EcrireOctets(ecoute.Chemin("ENTRETIEN.BMP"), "ancienne");
    Points(1);
    Tracer_Onde(ecoute.ctx());
    EXPECT_EQ(test::LireOctets(ecoute.Chemin("ENTRETIEN.BMP")), "ancienne");
    EXPECT_EQ(test::Contenu(ecoute.Dossier()), QStringList({"ENTRETIEN.BMP", "Entretien.wav"}));
    EXPECT_TRUE(ecoute.Controle("Picture1").Picture().isNull());
}

// Catches the cached picture written through a dangling link at its name, created where the link points,
// outside the sound's folder: the name itself gets the picture.
TEST_F(Trace, APictureNeverGoesThroughALinkAtItsName)
{
    QTemporaryDir ailleurs;
    ecoute.Son("Entretien.wav", QByteArray(), 0);
    ASSERT_TRUE(QFile::link(ailleurs.filePath("Entretien.Bmp"), ecoute.Chemin("Entretien.Bmp")));
    Points(1);
    Tracer_Onde(ecoute.ctx());
    EXPECT_EQ(test::Contenu(ailleurs.path()), QStringList());
    EXPECT_FALSE(QFileInfo(ecoute.Chemin("Entretien.Bmp")).isSymLink());
    EXPECT_EQ(LoadPicture(ecoute.Chemin("Entretien.Bmp")), ecoute.Controle("Picture1").Picture());
}

// Catches a waveform drawn for a sound that is not WAV, or its picture not kept.
TEST_F(Trace, ASoundThatIsNotWavKeepsThePictureAsItStands)
{
    ecoute.Son("Entretien.ogg", QByteArray(), 0);
    Points(1);
    ControleHote image = ecoute.Controle("Picture1");
    image.Line(0, 0, 3000, 600, 0xFF0000);
    const QImage avant = image.Image();
    Tracer_Onde(ecoute.ctx());
    EXPECT_TRUE(Segments().empty());
    EXPECT_EQ(image.Picture(), avant);
    EXPECT_EQ(LoadPicture(ecoute.Chemin("Entretien.Bmp")), avant);
}

// Catches a name rule that keeps the extension's length instead of cutting three characters.
TEST(ImageCache, IsTheSoundsPathLessThreeCharactersAndBmp)
{
    EXPECT_EQ(NomImageCache("/c/Entretien1.wav"), "/c/Entretien1.Bmp");
    EXPECT_EQ(NomImageCache("/c/Entretien2.aiff"), "/c/Entretien2.aBmp");
}

}  // namespace
}  // namespace pavelin
