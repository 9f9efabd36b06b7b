// The column headers of both data tables, judged on the windows' pixels with the program's own fonts.
#include "data/table_donnees.h"
#include "data/tri_a_plat.h"

#include "data/donnees_test.h"
#include "support/apercu.h"
#include "support/texte_entier.h"

#include <gtest/gtest.h>

namespace pavelin {
namespace {

struct CasEntetes {
    const char* nom;
    const char* fenetre;
    const char* entetes;
    void (*afficher)(Contexte&);
};

void PrintTo(const CasEntetes& c, std::ostream* os) { *os << c.nom; }

class Entetes : public testing::TestWithParam<CasEntetes> {};

// Catches a header drawn wrapped and cut by its height: in the data table one sized to the width measured
// for its name, in the flat count one that keeps a template's width narrower than its name.
TEST_P(Entetes, EachHeaderReadsWholeOnOneLine)
{
    test::CorpusDonnees c;
    c.t.hote.DefinirMesureur(MesureQt);
    c.Variable(1, QStringLiteral("Situation familiale"),
               {QStringLiteral("Célibataire"), QStringLiteral("Marié(e)"), QStringLiteral("Veuf, veuve")});
    c.Variable(2, QStringLiteral("Sexe"), {"Homme", "Femme"});
    c.Variable(3, QStringLiteral("Niveau d'études"), {"Primaire", "Secondaire", QStringLiteral("Supérieur")});
    c.Variable(4, QStringLiteral("Catégorie socioprofessionnelle"), {"Cadre", QStringLiteral("Employé")});
    for (int i = 1; i <= 12; ++i)
        c.AjouterEntretien(QStringLiteral("entretien%1.wav").arg(i), {float(i % 4), float(1 + i % 2), float(i % 3), 2});
    GetParam().afficher(c.t.ctx);

    FenetreHote& f = c.Fenetre(GetParam().fenetre);
    test::EnregistrerApercu(renderWindow(f), QStringLiteral("entetes_%1").arg(GetParam().nom));
    const std::vector<int> indices = test::Elements(f, GetParam().entetes);
    ASSERT_EQ(indices.size(), 5u);
    for (const int i : indices) {
        if (i == 0)
            continue;
        const ControleHote entete = f.Controle(QLatin1String(GetParam().entetes), i);
        SCOPED_TRACE(entete.Caption().toStdString());
        EXPECT_TRUE(test::TexteEntierSurUneLigne(f, entete));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, Entetes,
    testing::Values(CasEntetes{"TableDeDonnees", "FrmData", "lblvarD", Afficher_Donnees},
                    CasEntetes{"TriAPlat", "FrmTAP", "lblvar", Afficher_TriAPlat}),
    [](const testing::TestParamInfo<CasEntetes>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pavelin
