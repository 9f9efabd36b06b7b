#include "data/surlignage_entretien.h"

#include "host/modele_hote.h"
#include "support/contexte_test.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace pavelin {
namespace {

// Rows 1 to n of the interview panel: picture i at Left 680, Top 240 + (i − 1) × 500, 9,600 × 380 twips.
void ConstruireLignes(test::ContexteTest& t, int n)
{
    FenetreHote& f = t.hote.Fenetre("FrmPrincipal");
    t.ctx.corpus.NbEntretiens = static_cast<std::int16_t>(n);
    for (int i = 1; i <= n; ++i) {
        f.Controles("ImgEnt").Load(i).Left(680).Top(240 + (i - 1) * 500).Width(9600).Height(380).Visible(true);
        f.Controles("lblfich").Load(i).Top(240 + (i - 1) * 500).Visible(true);
    }
}

int Rang(FenetreHote& f, const QString& nom)
{
    const std::vector<QString> ordre = f.OrdreZ("Frm_entretiens");
    return static_cast<int>(std::find(ordre.begin(), ordre.end(), nom) - ordre.begin());
}

struct Place {
    double top, left, width, height;
};

// The frame around a 9,600 × 380 picture at (680, y), each piece's size from its picture (12 pixels across,
// the edges one pixel long before they are stretched).
std::vector<Place> Cadre(double y)
{
    const double x = 680, w = 9600, h = 380, c = 180;
    return {{y - c + 80, x - c + 80, c, c},       {y - c + 80, x + 80, w - 80, c},      {y - c + 80, x + w - 80, c, c},
            {y + 80, x + w - 80, c, h - 80},      {y + h - 80, x + w - 80, c, c},       {y + h - 80, x + 80, w - 80, c},
            {y + h - 80, x - c + 80, c, c},       {y + 80, x - c + 80, c, h - 80}};
}

struct CasSurlignage {
    const char* nom;
    std::int16_t avant;  // highlighted first, 0 for none
    std::int16_t numero;
};

void PrintTo(const CasSurlignage& c, std::ostream* os) { *os << c.nom; }

class Surlignage : public testing::TestWithParam<CasSurlignage> {};

// Catches a piece placed or sized wrongly, a label left opaque from an earlier call, the label or the edges
// not sent behind, the corners sent behind, or time-scale lines left in front of the edges.
TEST_P(Surlignage, FramesThePictureAndMarksOnlyItsName)
{
    const CasSurlignage& c = GetParam();
    test::ContexteTest t;
    ConstruireLignes(t, 5);
    FenetreHote& f = t.hote.Fenetre("FrmPrincipal");
    f.Controles("LigneTps").Load(1).Visible(true);
    f.Controles("LigneTps").Load(2).Visible(true);
    if (c.avant != 0)
        Surligner_Entretien(t.ctx, c.avant);

    Surligner_Entretien(t.ctx, c.numero);

    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(f.Controle("lblfich", i).BackStyle(), i == c.numero ? 1 : 0) << i;
    const std::vector<Place> attendu = Cadre(240 + (c.numero - 1) * 500);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        ControleHote piece = f.Controle("ImgSurlig", i);
        EXPECT_TRUE(piece.Visible());
        EXPECT_DOUBLE_EQ(piece.Top(), attendu[i].top);
        EXPECT_DOUBLE_EQ(piece.Left(), attendu[i].left);
        EXPECT_DOUBLE_EQ(piece.Width(), attendu[i].width);
        EXPECT_DOUBLE_EQ(piece.Height(), attendu[i].height);
    }
    // Front to back: pictures, the marked name, the edges, then the loaded time-scale lines; the corners in
    // front of the edges.
    const QString marque = QStringLiteral("lblfich(%1)").arg(c.numero);
    EXPECT_GT(Rang(f, marque), Rang(f, "ImgEnt(5)"));
    EXPECT_LT(Rang(f, "LigneTps(0)"), Rang(f, marque));   // the template line is left where it is
    for (const char* bord : {"ImgSurlig(1)", "ImgSurlig(3)", "ImgSurlig(5)", "ImgSurlig(7)"}) {
        EXPECT_GT(Rang(f, bord), Rang(f, marque)) << bord;
        EXPECT_GT(Rang(f, bord), Rang(f, "ImgSurlig(2)")) << bord;
        EXPECT_LT(Rang(f, bord), Rang(f, "LigneTps(1)")) << bord;
        EXPECT_LT(Rang(f, bord), Rang(f, "LigneTps(2)")) << bord;
    }
}

INSTANTIATE_TEST_SUITE_P(Lignes, Surlignage,
                         testing::Values(CasSurlignage{"Premiere", 0, 1}, CasSurlignage{"Milieu", 0, 3},
                                         CasSurlignage{"DeuxPuisCinq", 2, 5}),
                         [](const testing::TestParamInfo<CasSurlignage>& info) { return std::string(info.param.nom); });

// Catches a number without a row that fails, draws a frame, or leaves the previous highlight standing.
TEST(Surlignage, NumberWithoutRowOnlyClearsThePreviousHighlight)
{
    for (const std::int16_t numero : {0, 6, -1}) {
        SCOPED_TRACE(numero);
        test::ContexteTest t;
        ConstruireLignes(t, 5);
        Surligner_Entretien(t.ctx, 2);
        Surligner_Entretien(t.ctx, numero);
        FenetreHote& f = t.hote.Fenetre("FrmPrincipal");
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(f.Controle("lblfich", i).BackStyle(), 0) << i;
        for (int i = 0; i < 8; ++i)
            EXPECT_FALSE(f.Controle("ImgSurlig", i).Visible()) << i;
    }
}

// Catches edges sized below 0 (refused by the window, the highlight lost) around a picture smaller than the
// corners' overlap.
TEST(Surlignage, TinyPictureGetsEdgesOfNoLength)
{
    test::ContexteTest t;
    ConstruireLignes(t, 1);
    FenetreHote& f = t.hote.Fenetre("FrmPrincipal");
    f.Controle("ImgEnt", 1).Width(50).Height(0);
    Surligner_Entretien(t.ctx, 1);
    EXPECT_EQ(f.Controle("ImgSurlig", 1).Width(), 0);
    EXPECT_EQ(f.Controle("ImgSurlig", 3).Height(), 0);
    EXPECT_TRUE(f.Controle("ImgSurlig", 7).Visible());
}

}  // namespace
}  // namespace pavelin
