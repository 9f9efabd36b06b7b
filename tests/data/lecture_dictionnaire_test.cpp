#include "data/lecture_dictionnaire.h"

#include "host/modele_hote.h"
#include "support/corpus_test.h"

#include <gtest/gtest.h>

namespace pavelin {
namespace {

using test::CorpusTemporaire;

struct Entree {
    int variable;
    int modalite;  // -1 for a variable's name
    QString texte;
};

struct CasLigne {
    const char* nom;
    QStringList variables;  // lines of the "<|POS|" section
    QStringList modalites;  // lines of the "<|DIC|" section
    std::vector<Entree> attendues;  // every entry that is not empty afterwards
};

// Cases show by their name in test names and failures.
void PrintTo(const CasLigne& c, std::ostream* os) { *os << c.nom; }

class LignesDuDictionnaire : public testing::TestWithParam<CasLigne> {};

std::vector<Entree> EntreesNonVides(const Dictionnaire& d)
{
    std::vector<Entree> entrees;
    for (int v = 0; v <= 99; ++v) {
        if (!d.VarNom[v].isEmpty())
            entrees.push_back({v, -1, d.VarNom[v]});
        for (int m = 0; m <= 99; ++m) {
            if (!d.VarMod[v][m].isEmpty())
                entrees.push_back({v, m, d.VarMod[v][m]});
        }
    }
    return entrees;
}

// Catches numbers rounded halves away from zero or read with the locale, names cut at a later comma or
// trimmed, a closing tag on a data line read as data, or a malformed line written somewhere.
TEST_P(LignesDuDictionnaire, FillsTheEntriesTheLinesName)
{
    const CasLigne& c = GetParam();
    test::LocaleFrancaise francais;
    CorpusTemporaire corpus;
    corpus.EcrireLignes("corpus.Crp", QStringList{"<|THEM|", ">|THEM|", "<|POS|"} + c.variables + QStringList{">|POS|", "<|DIC|"}
                                          + c.modalites + QStringList{">|DIC|", "<|ENTR|", ">|ENTR|"});
    Lire_BaseDonnees(corpus.t.ctx);
    EXPECT_TRUE(corpus.t.dialogues.messages.empty());
    const std::vector<Entree> lues = EntreesNonVides(corpus.t.ctx.dictionnaire);
    ASSERT_EQ(lues.size(), c.attendues.size());
    for (std::size_t k = 0; k < lues.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(lues[k].variable, c.attendues[k].variable);
        EXPECT_EQ(lues[k].modalite, c.attendues[k].modalite);
        EXPECT_EQ(lues[k].texte, c.attendues[k].texte);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dictionnaire, LignesDuDictionnaire,
    testing::Values(
        CasLigne{"Simple", {"1,A"}, {}, {{1, -1, "A"}}},
        CasLigne{"BlancEnTeteGarde", {"2, B "}, {}, {{2, -1, " B "}}},
        CasLigne{"TroisEtDemiVersQuatre", {"3.5,C"}, {}, {{4, -1, "C"}}},
        CasLigne{"DeuxEtDemiVersDeux", {"2.5,D"}, {}, {{2, -1, "D"}}},
        CasLigne{"VirguleDecimaleNonLue", {"2,5,E"}, {}, {{2, -1, "5,E"}}},
        CasLigne{"SansNumero", {",E"}, {}, {{0, -1, "E"}}},
        CasLigne{"NomVideEffaceLePrecedent", {"3,Ancien", "3,"}, {}, {}},
        CasLigne{"DerniereLigneGagne", {"5,Un", "5,Deux"}, {}, {{5, -1, "Deux"}}},
        CasLigne{"FermetureSurLaLigne", {"1,A>|POS|", "2,B"}, {}, {}},
        CasLigne{"LigneVideSautee", {"1,A", "", "2,B"}, {}, {{1, -1, "A"}, {2, -1, "B"}}},
        CasLigne{"BlancsDansLeNumero", {"1 2,Douze"}, {}, {{12, -1, "Douze"}}},
        CasLigne{"SansVirguleIgnoree", {"1 A", "2,B"}, {}, {{2, -1, "B"}}},
        CasLigne{"HorsBornesIgnores", {"100,X", "-1,Y", "99.5,Z", "-0.5,Zero", "99,Max"}, {}, {{0, -1, "Zero"}, {99, -1, "Max"}}},
        CasLigne{"ModaliteAvecVirgules", {}, {"1,2,F, G"}, {{1, 2, "F, G"}}},
        CasLigne{"ModaliteSansNumero", {}, {"1,,H"}, {{1, 0, "H"}}},
        CasLigne{"ModaliteArrondie", {}, {"2.5,3.5,I"}, {{2, 4, "I"}}},
        CasLigne{"ModaliteMalFormeeIgnoree", {}, {"1,2", "1 2 3", "1,100,J", "1,3,K"}, {{1, 3, "K"}}}),
    [](const testing::TestParamInfo<CasLigne>& info) { return std::string(info.param.nom); });

// Catches a reader that depends on the sections' order.
TEST(Lire_BaseDonnees, ReadsModalitiesStandingBeforeTheVariables)
{
    CorpusTemporaire corpus;
    corpus.EcrireLignes("corpus.Crp", {"<|DIC|", "1,1,Homme", ">|DIC|", "x <|POS| y", "1,Sexe", ">|POS|"});
    Lire_BaseDonnees(corpus.t.ctx);
    EXPECT_TRUE(corpus.t.dialogues.messages.empty());
    EXPECT_EQ(corpus.t.ctx.dictionnaire.VarNom[1], "Sexe");
    EXPECT_EQ(corpus.t.ctx.dictionnaire.VarMod[1][1], "Homme");
}

// Catches the wrong box, or both boxes, for a missing section, or names lost when only the modalities
// are missing.
TEST(Lire_BaseDonnees, AMissingSectionGetsItsOwnBox)
{
    const struct { const char* cas; QStringList lignes; const char* texte; const char* nom1; } cas[] = {
        {"sans POS", {"<|pos|", "1,Sexe", ">|POS|", "<|DIC|", "1,1,Homme", ">|DIC|"},
         "Impossible de trouver la balise d'ouverture du POS.", ""},
        {"sans DIC", {"<|POS|", "1,Sexe", ">|POS|"}, "Impossible de trouver la balise d'ouverture du DIC.", "Sexe"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        CorpusTemporaire corpus;
        corpus.EcrireLignes("corpus.Crp", c.lignes);
        Lire_BaseDonnees(corpus.t.ctx);
        ASSERT_EQ(corpus.t.dialogues.messages.size(), 1u);
        EXPECT_EQ(corpus.t.dialogues.messages[0].texte, c.texte);
        EXPECT_EQ(corpus.t.dialogues.messages[0].style, 64);
        EXPECT_EQ(corpus.t.dialogues.messages[0].titre, "Erreur lors de la recherche des informations sur la base de données");
        EXPECT_EQ(corpus.t.ctx.dictionnaire.VarNom[1], c.nom1);
        EXPECT_TRUE(corpus.t.ctx.dictionnaire.VarMod[1][1].isEmpty());
    }
}

// Catches a box, or a crash, when the corpus file has gone since the opening read it.
TEST(Lire_BaseDonnees, AnUnreadableCorpusLeavesTheDictionaryEmptyWithoutABox)
{
    CorpusTemporaire corpus;
    Lire_BaseDonnees(corpus.t.ctx);
    EXPECT_TRUE(corpus.t.dialogues.messages.empty());
    EXPECT_TRUE(corpus.t.ctx.dictionnaire.VarNom[0].isEmpty());
}

// Catches a path on which the data table is not drawn, or drawn before the dictionary is read.
TEST(Lire_BaseDonnees, DrawsTheDataTableOnEveryPath)
{
    const struct { const char* cas; std::optional<QStringList> lignes; std::vector<int> entetes; } cas[] = {
        {"complet", QStringList{"<|POS|", "1,Sexe", ">|POS|", "<|DIC|", "1,1,Homme", ">|DIC|"}, {0, 1}},
        {"sans POS", QStringList{"<|DIC|", "1,1,Homme", ">|DIC|"}, {0}},
        {"sans DIC", QStringList{"<|POS|", "1,Sexe", ">|POS|"}, {0, 1}},
        {"illisible", std::nullopt, {0}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        CorpusTemporaire corpus;
        if (c.lignes)
            corpus.EcrireLignes("corpus.Crp", *c.lignes);
        corpus.AjouterEntretien("a.wav");
        Lire_BaseDonnees(corpus.t.ctx);
        FenetreHote& data = corpus.t.hote.Fenetre("FrmData");
        EXPECT_EQ(data.Controles("lblvarD").Indices(), c.entetes);
        const std::vector<OperationDessin>& dessin = data.Controle("PictBase").Journal();
        ASSERT_FALSE(dessin.empty());
        EXPECT_EQ(dessin.front().type, OperationDessin::Cls);
        EXPECT_EQ(dessin.back().couleur, 0x242424);  // the closing line, drawn last
    }
}

}  // namespace
}  // namespace pavelin
