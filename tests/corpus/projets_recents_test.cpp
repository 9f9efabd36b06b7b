#include "corpus/projets_recents.h"

#include "support/contexte_test.h"
#include "support/corpus_test.h"

#include <gtest/gtest.h>

namespace pavelin {
namespace {

using test::DossierParametresTemporaire;
using test::EcrireOctets;
using test::LignesCrLf;
using test::LireOctets;

struct CasListe {
    const char* nom;
    std::optional<QByteArray> avant;
    QString ouvert;
    QByteArray apres;
};

// Cases show by their name in test names and failures.
void PrintTo(const CasListe& c, std::ostream* os) { *os << c.nom; }

class ListeRecente : public testing::TestWithParam<CasListe> {};

// Catches the opened corpus not put first, other entries reordered or lost, empty lines kept, or
// entries compared without regard to case or trimmed.
TEST_P(ListeRecente, PutsTheOpenedCorpusFirstAndKeepsTheOthersInOrder)
{
    const CasListe& c = GetParam();
    DossierParametresTemporaire parametres;
    if (c.avant) {
        ASSERT_TRUE(EcrireOctets(parametres.Liste(), *c.avant));
    }
    test::ContexteTest t;
    t.ctx.corpus.NomCorpus = c.ouvert;
    Actualiser_ProjetsRecents(t.ctx);
    EXPECT_EQ(LireOctets(parametres.Liste()), c.apres);
    EXPECT_TRUE(t.dialogues.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Listes, ListeRecente,
    testing::Values(
        CasListe{"SansListe", std::nullopt, "/c/A.Crp", LignesCrLf({"/c/A.Crp"})},
        CasListe{"CorpusDejaListe", LignesCrLf({"/c/A.Crp", "/c/B.Crp", "/c/C.Crp"}), "/c/B.Crp",
                 LignesCrLf({"/c/B.Crp", "/c/A.Crp", "/c/C.Crp"})},
        CasListe{"LigneVideOmise", LignesCrLf({"/c/A.Crp", "", "/c/B.Crp"}), "/c/C.Crp",
                 LignesCrLf({"/c/C.Crp", "/c/A.Crp", "/c/B.Crp"})},
        CasListe{"VirgulesEtBlancsGardes", LignesCrLf({"  /c/x, y.Crp"}), "/c/A.Crp",
                 LignesCrLf({"/c/A.Crp", "  /c/x, y.Crp"})},
        CasListe{"DoublonsAnciensGardes", LignesCrLf({"/c/A.Crp", "/c/A.Crp"}), "/c/C.Crp",
                 LignesCrLf({"/c/C.Crp", "/c/A.Crp", "/c/A.Crp"})},
        CasListe{"CasseDistinguee", LignesCrLf({"/c/a.Crp", "/c/A.Crp"}), "/c/a.Crp", LignesCrLf({"/c/a.Crp", "/c/A.Crp"})},
        CasListe{"FinsDeLigneSeules", QByteArray("/c/A.Crp\r/c/B.Crp\n/c/C.Crp"), "/c/B.Crp",
                 LignesCrLf({"/c/B.Crp", "/c/A.Crp", "/c/C.Crp"})},
        CasListe{"Accents", QByteArray("/c/\xE9t\xE9.Crp\r\n"), QString::fromUtf8("/c/hiver.Crp"),
                 QByteArray("/c/hiver.Crp\r\n/c/\xE9t\xE9.Crp\r\n")}),
    [](const testing::TestParamInfo<CasListe>& info) { return std::string(info.param.nom); });

// Catches a first opening that fails because the settings folder does not exist yet.
TEST(Actualiser_ProjetsRecents, CreatesTheSettingsFolder)
{
    DossierParametresTemporaire parametres(QStringLiteral("pavelin/profond"));
    test::ContexteTest t;
    t.ctx.corpus.NomCorpus = QStringLiteral("/c/A.Crp");
    Actualiser_ProjetsRecents(t.ctx);
    EXPECT_EQ(LireOctets(parametres.Liste()), LignesCrLf({"/c/A.Crp"}));
}

// Catches a path that would split into two entries, or one written mangled, damaging the list; only the
// line break is the user's to know of (a box), the rest goes to standard error.
TEST(Actualiser_ProjetsRecents, APathItCannotWriteFaithfullyLeavesTheListAsItWas)
{
    const struct { QString chemin; bool boite; } cas[] = {
        {"/c/a\nb.Crp", true},
        {QString::fromUtf8("/c/日本.Crp"), false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemin.toStdString());
        DossierParametresTemporaire parametres;
        const QByteArray avant = LignesCrLf({"/c/A.Crp"});
        ASSERT_TRUE(EcrireOctets(parametres.Liste(), avant));
        test::ContexteTest t;
        t.ctx.corpus.NomCorpus = c.chemin;
        Actualiser_ProjetsRecents(t.ctx);
        EXPECT_EQ(LireOctets(parametres.Liste()), avant);
        ASSERT_EQ(t.dialogues.messages.size(), c.boite ? 1u : 0u);
        if (c.boite) {
            EXPECT_EQ(t.dialogues.messages[0].style, 48);
            EXPECT_EQ(t.dialogues.messages[0].titre, "Orvik");
        }
    }
}

// Catches a crash, or a box, when the list's place is taken by a folder.
TEST(Actualiser_ProjetsRecents, AListThatCannotBeWrittenIsLeftQuietly)
{
    DossierParametresTemporaire parametres;
    ASSERT_TRUE(QDir().mkpath(parametres.Liste()));
    test::ContexteTest t;
    t.ctx.corpus.NomCorpus = QStringLiteral("/c/A.Crp");
    Actualiser_ProjetsRecents(t.ctx);
    EXPECT_TRUE(QFileInfo(parametres.Liste()).isDir());
    EXPECT_TRUE(t.dialogues.messages.empty());
}

}  // namespace
}  // namespace pavelin
