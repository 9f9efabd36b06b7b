#include "corpus/defilement_entretiens.h"

#include "host/modele_hote.h"
#include "support/contexte_test.h"

#include <gtest/gtest.h>
#include <optional>

namespace pavelin {
namespace {

struct CasDefilement {
    const char* nom;
    std::optional<double> basDerniereLigne;  // none: no row loaded, the template gives the bottom
    std::int32_t debord;
    bool barreMontree;
    double hauteurPanneau;
    double hauteurCurseur;
    QString tag;
};

void PrintTo(const CasDefilement& c, std::ostream* os) { *os << c.nom; }

class Defilement : public testing::TestWithParam<CasDefilement> {};

// Catches an overflow taken from the wrong row or rounded the wrong way, a scroll bar shown when the rows
// fit (or hidden when they do not), a thumb not in proportion, a Tag written when the rows fit, and an
// overflow of 0 that changes anything.
TEST_P(Defilement, MeasuresTheOverflowAndFitsTheScrollBar)
{
    const CasDefilement& c = GetParam();
    test::ContexteTest t;
    FenetreHote& f = t.hote.Fenetre("FrmPrincipal");
    f.Controle("Frm_fond_entretiens").Height(2000);
    // What an earlier adjustment left: a scroll bar shown, the container scrolled.
    f.Controle("Frm_entretiens").Top(-700).Height(4321);
    f.Controle("ShpScroll").Visible(true).Height(777);
    f.Controle("LblScroll").Visible(true).Tag("ancien");
    f.Controle("LigneScroll").Visible(true);
    TableauControles images = f.Controles("ImgEnt");
    images(0).Top(240).Height(380);
    if (c.basDerniereLigne) {
        images.Load(1).Top(100).Height(100);
        images.Load(2).Top(*c.basDerniereLigne - 300).Height(300);
    }

    Ajuster_Defilement(t.ctx);

    EXPECT_EQ(t.ctx.Debord, c.debord);
    for (const char* nom : {"ShpScroll", "LblScroll", "LigneScroll"})
        EXPECT_EQ(f.Controle(nom).Visible(), c.barreMontree) << nom;
    EXPECT_DOUBLE_EQ(f.Controle("Frm_entretiens").Height(), c.hauteurPanneau);
    EXPECT_DOUBLE_EQ(f.Controle("Frm_entretiens").Top(), c.debord < 0 ? 0 : -700);
    EXPECT_NEAR(f.Controle("ShpScroll").Height(), c.hauteurCurseur, 1e-9);
    EXPECT_EQ(f.Controle("LblScroll").Tag(), c.tag);
}

INSTANTIATE_TEST_SUITE_P(
    Panneau, Defilement,
    testing::Values(CasDefilement{"Deborde", 3000, 1000, true, 3000, 2000.0 * 2000 / 3000, "1000"},
                    CasDefilement{"Tient", 1500, -500, false, 2000, 777, "ancien"},
                    CasDefilement{"PileALaHauteur", 2000, 0, true, 4321, 777, "ancien"},
                    CasDefilement{"DemiVersLePairEnDessous", 2100.5, 100, true, 2100, 2000.0 * 2000 / 2100, "100"},
                    CasDefilement{"DemiVersLePairAuDessus", 2101.5, 102, true, 2102, 2000.0 * 2000 / 2102, "102"},
                    CasDefilement{"AucuneLigneLeModele", std::nullopt, -1380, false, 2000, 777, "ancien"}),
    [](const testing::TestParamInfo<CasDefilement>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pavelin
