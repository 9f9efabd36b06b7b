#include "data/defilement_donnees.h"

#include "data/donnees_test.h"

#include <gtest/gtest.h>

namespace pavelin {
namespace {

struct CasDefilement {
    const char* nom;
    std::optional<double> basCellule;  // bottom of the last cell loaded; none: only the template (240)
    // Afterwards:
    std::int32_t debord;
    bool montree;
    double hauteurBase;
    double topBase;
    double pouce;
    const char* tag;
};
void PrintTo(const CasDefilement& c, std::ostream* os) { *os << c.nom; }

class Defilement : public testing::TestWithParam<CasDefilement> {};

// Catches the bottom taken from another cell than the last, a bar shown or hidden on the wrong overflow,
// the box or the thumb sized wrongly, the Tag written when the table fits, or anything changed on an
// overflow of exactly 0. Before the call the bar shows an earlier corpus's state.
TEST_P(Defilement, FitsTheBarToTheLastCell)
{
    const CasDefilement& c = GetParam();
    test::ContexteTest t;
    FenetreHote& data = t.hote.Fenetre("FrmData");
    data.Controle("Frm_fond_Data").Height(600);
    ControleHote base = data.Controle("PictBase");
    base.Top(-200).Height(1500);
    for (const char* nom : {"ShpScroll", "LblScroll", "LigneScroll"})
        data.Controle(nom, 0).Visible(true);
    data.Controle("ShpScroll", 0).Height(100);
    data.Controle("LblScroll", 0).Tag("77");
    TableauControles cellules = data.Controles("lblmodD");
    if (c.basCellule) {
        cellules.Load(1).Top(10).Height(240);
        cellules.Load(2).Top(*c.basCellule - 240).Height(240);
    }
    Ajuster_Defilement_Data(t.ctx);
    EXPECT_EQ(t.ctx.Debord, c.debord);
    for (const char* nom : {"ShpScroll", "LblScroll", "LigneScroll"})
        EXPECT_EQ(data.Controle(nom, 0).Visible(), c.montree) << nom;
    EXPECT_EQ(base.Height(), c.hauteurBase);
    EXPECT_EQ(base.Top(), c.topBase);
    EXPECT_DOUBLE_EQ(data.Controle("ShpScroll", 0).Height(), c.pouce);
    EXPECT_EQ(data.Controle("LblScroll", 0).Tag(), c.tag);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, Defilement,
    testing::Values(CasDefilement{"Deborde", 900, 300, true, 900, -200, 400, "300"},
                    CasDefilement{"DebordeArrondi", 900.5, 300, true, 900, -200, 400, "300"},
                    CasDefilement{"Tient", 500, -100, false, 600, 0, 100, "77"},
                    CasDefilement{"Egal", 600, 0, true, 1500, -200, 100, "77"},
                    CasDefilement{"SansCellule", std::nullopt, -360, false, 600, 0, 100, "77"}),
    [](const testing::TestParamInfo<CasDefilement>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pavelin
