#include "corpus/lectures_paralleles.h"

#include "shared/erreur_execution.h"
#include "support/allocations_en_echec.h"
#include "support/contexte_test.h"

#include <QSemaphore>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <new>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

namespace pavelin {
namespace {

struct CasFaute {
    const char* nom;
    std::function<void()> lancer;
};

void PrintTo(const CasFaute& c, std::ostream* os) { *os << c.nom; }

class FauteSurUnFil : public testing::TestWithParam<CasFaute> {};

// Catches an error raised on a reading thread that reaches the user as an unexpected error (the thread
// pool's wrapper) instead of the box it gets on the main thread, or the error of a later element in place of
// the first one's.
TEST_P(FauteSurUnFil, ReachesTheUserAsOnTheMainThread)
{
    const CasFaute& c = GetParam();
    std::vector<int> elements(64);
    std::iota(elements.begin(), elements.end(), 0);
    const QString surLesCoeurs = test::BoiteDeLEntree([&] {
        SurTousLesCoeurs(elements, [&](int k) {
            if (k == 20)
                c.lancer();
            if (k == 40)
                throw ErreurExecution(QStringLiteral("Une erreur plus loin"));
        });
    });
    EXPECT_EQ(surLesCoeurs, test::BoiteDeLEntree(c.lancer));
}

INSTANTIATE_TEST_SUITE_P(
    Lectures, FauteSurUnFil,
    testing::Values(CasFaute{"ErreurExecution", [] { throw ErreurExecution(QStringLiteral("Dépassement de capacité (1e+99)")); }},
                    CasFaute{"MemoireInsuffisante", [] { throw std::bad_alloc(); }},
                    CasFaute{"AutreFaute", [] { throw std::runtime_error("panne"); }}),
    [](const testing::TestParamInfo<CasFaute>& info) { return std::string(info.param.nom); });

// Catches every task run again, or one left out, when none fails.
TEST(SurTousLesCoeurs, RunsEachTaskOnce)
{
    std::vector<int> elements(1000, 0);
    SurTousLesCoeurs(elements, [](int& n) { ++n; });
    EXPECT_EQ(std::count(elements.begin(), elements.end(), 1), 1000);
}

// Catches storage not lent again once given back, storage lent before and counted again when a reading
// asks anew, or kept storage that a reading waits for instead of letting it go.
TEST(TamponsDeTexte, LendsKeptStorageAgainAndLetsItGoForRoom)
{
    TamponsDeTexte textes(1000);  // bytes: 500 characters
    const QChar* garde = nullptr;
    {
        TamponsDeTexte::Pret a(textes);
        QString texte = a.Prendre(100);
        EXPECT_GE(texte.capacity(), 100);
        garde = texte.constData();
        a.Rendre(std::move(texte));
    }
    {
        TamponsDeTexte::Pret b(textes);
        QString texte = b.Prendre(50);
        EXPECT_EQ(texte.constData(), garde);
        b.Rendre(std::move(texte));
    }
    EXPECT_LT(textes.PlusHaut(), 250);
    {
        TamponsDeTexte::Pret c(textes);
        c.Prendre(300);  // then let go, as by a reading that failed
        c.Prendre(400);  // beside the 200 bytes kept: the 600 bytes of the first are no longer held
        EXPECT_LT(textes.PlusHaut(), 1050);
    }
    TamponsDeTexte::Pret d(textes);
    EXPECT_GE(d.Prendre(450).capacity(), 450);  // the storage kept goes to make room
    EXPECT_LE(textes.PlusHaut(), 1050);
}

// Catches a reading larger than the limit that waits for ever though nothing else is held.
TEST(TamponsDeTexte, AReadingAloneGoesWhateverItsSize)
{
    TamponsDeTexte textes(1000);
    TamponsDeTexte::Pret seul(textes);
    EXPECT_GE(seul.Prendre(5000).capacity(), 5000);
    EXPECT_EQ(textes.PlusHaut(), 10000);
}

// Catches the bytes of a text that could not be kept (memory ran out as it was given back) left counted with
// nothing behind them, or a reading waiting for room that is not woken: it would wait for ever, even alone.
TEST(TamponsDeTexte, AGiveBackThatFailsLeavesTheRoomToTheNextReading)
{
    // Let go only when no reading waits on it any more.
    auto* textes = new TamponsDeTexte(1000);  // bytes: 500 characters
    QSemaphore servie;
    {
        TamponsDeTexte::Pret premiere(*textes);
        QString texte = premiere.Prendre(400);
        // Waits for the room the first one holds.
        std::thread(
            [textes, &servie] {
                {
                    TamponsDeTexte::Pret suivante(*textes);
                    suivante.Prendre(400);
                }
                servie.release();
            })
            .detach();
        bool manque = false;
        {
            const test::AllocationsEnEchec plusDeMemoire;
            try {
                premiere.Rendre(std::move(texte));
            } catch (const std::bad_alloc&) {
                manque = true;
            }
        }
        ASSERT_TRUE(manque);
    }
    ASSERT_TRUE(servie.tryAcquire(1, 10000)) << "la lecture suivante attend toujours";
    EXPECT_EQ(textes->Tenus(), 0);
    {
        TamponsDeTexte::Pret seule(*textes);
        EXPECT_GE(seule.Prendre(500).capacity(), 500);
    }
    delete textes;
}

}  // namespace
}  // namespace pavelin
