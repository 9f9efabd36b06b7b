// The helper that skips failing statements and the guard of the corpus code's entries.
#include "host/garde.h"
#include "host/host_error.h"
#include "host/modele_hote.h"
#include "support/contexte_test.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace pavelin {
namespace {

// Catches a skip helper that stops the statements after a failing one, or swallows other faults.
TEST(Garde, IgnorerEchecSauteSeulementLesRefus)
{
    test::ContexteTest t;
    ControleHote titre = t.hote.Fenetre("FrmEcoute").Controles("LbltitreXtrZ").Load(1);
    std::vector<int> executees;
    IgnorerEchecs({
        [&] { executees.push_back(1); },
        [&] { titre.Width(-40); executees.push_back(2); },
        [&] { titre.Caption("Thème"); executees.push_back(3); },
    });
    EXPECT_EQ(executees, (std::vector<int>{1, 3}));
    EXPECT_EQ(titre.Width(), 1000);
    EXPECT_EQ(titre.Caption(), "Thème");
    EXPECT_FALSE(IgnorerEchec([&] { t.hote.Fenetre("FrmEcoute").Controle("TxtCtrl").SetFocus(); }));
    EXPECT_TRUE(IgnorerEchec([] {}));
    EXPECT_THROW(IgnorerEchec([] { throw std::logic_error("faute"); }), std::logic_error);
}

// Catches an entry failure that escapes, shows no box, or leaves the hourglass.
TEST(Garde, GarderEntreeMontreEtRemetLaFleche)
{
    test::ContexteTest t;
    FenetreHote& principal = t.hote.Fenetre("FrmPrincipal");
    const bool fini = GarderEntree(t.ctx, "FrmPrincipal", [&] {
        principal.MousePointer(11);
        principal.Controles("ShpThm").Unload(0);
    });
    EXPECT_FALSE(fini);
    EXPECT_EQ(principal.MousePointer(), 1);
    ASSERT_EQ(t.dialogues.messages.size(), 1u);
    EXPECT_EQ(t.dialogues.messages[0].style, 16);
    EXPECT_EQ(t.dialogues.messages[0].titre, "Orvik");
    EXPECT_TRUE(t.dialogues.messages[0].texte.contains("ShpThm"));

    EXPECT_FALSE(GarderEntree(t.ctx, "FrmEcoute", [] { throw std::runtime_error("disque plein"); }));
    EXPECT_TRUE(t.dialogues.messages.back().texte.contains("disque plein"));
    EXPECT_EQ(t.hote.Fenetre("FrmEcoute").MousePointer(), 1);

    principal.MousePointer(11);
    EXPECT_TRUE(GarderEntree(t.ctx, "FrmPrincipal", [] {}));
    EXPECT_EQ(t.dialogues.messages.size(), 2u);
    EXPECT_EQ(principal.MousePointer(), 11);
}

}  // namespace
}  // namespace pavelin
