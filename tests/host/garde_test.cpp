// The helper that skips failing statements and the guard of the corpus code's entries.
#include "host/garde.h"
#include "host/host_error.h"
#include "host/modele_hote.h"
#include "shared/nombres.h"
#include "shared/tableau.h"
#include "support/contexte_test.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <functional>
#include <new>
#include <stdexcept>

namespace pavelin {
namespace {

// Catches a skip helper that stops the statements after a failing one, or swallows other faults.
TEST(Garde, IgnorerEchecSauteSeulementLesRefus)
{
    test::ContexteTest t;
    ControleHote titre = t.hote.Fenetre("FrmEcoute").Controles("LbltitreXtrZ").Load(1);
    std::vector<int> executees;
    ETAPE(executees.push_back(1));
    ETAPE(titre.Width(-40); executees.push_back(2));
    ETAPE(titre.Caption("Thème"); executees.push_back(3));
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
    EXPECT_EQ(t.dialogues.messages.back().texte, "Erreur inattendue : l'opération a été interrompue.");
    EXPECT_EQ(t.hote.Fenetre("FrmEcoute").MousePointer(), 1);

    principal.MousePointer(11);
    EXPECT_TRUE(GarderEntree(t.ctx, "FrmPrincipal", [] {}));
    EXPECT_EQ(t.dialogues.messages.size(), 2u);
    EXPECT_EQ(principal.MousePointer(), 11);
}

// Catches a step form that skips more than its statement, lets a computed value that cannot be held or an
// index outside a table escape, or runs the statement's arguments outside the skip.
TEST(Garde, EtapeSauteSonInstructionSeule)
{
    test::ContexteTest t;
    ControleHote titre = t.hote.Fenetre("FrmEcoute").Controles("LbltitreXtrZ").Load(1);
    Tableau<double> largeurs;
    int suites = 0;
    ETAPE(titre.Left(EntierArrondi(std::nan(""))));
    ++suites;
    ETAPE(titre.Width(largeurs[-1]));
    ++suites;
    ETAPE(titre.Width(titre.Width() / 0.0));
    ++suites;
    ETAPE(titre.Width(200));
    EXPECT_EQ(suites, 3);
    EXPECT_EQ(titre.Width(), 200);
    EXPECT_FALSE(ETAPE(t.hote.Fenetre("FrmEcoute").Controle("Inconnu").Visible(true)));
}

// Catches a guard that puts back only its own window's pointer (a failing sound load left the listening
// window on the hourglass).
TEST(Garde, RemetChaquePointeurChange)
{
    test::ContexteTest t;
    FenetreHote& principal = t.hote.Fenetre("FrmPrincipal");
    FenetreHote& ecoute = t.hote.Fenetre("FrmEcoute");
    FenetreHote& donnees = t.hote.Fenetre("FrmData");
    donnees.MousePointer(11);   // set before the entry: not the entry's doing
    EXPECT_FALSE(GarderEntree(t.ctx, "FrmPrincipal", [&] {
        principal.MousePointer(11);
        ecoute.MousePointer(13);
        throw HostError("refus");
    }));
    EXPECT_EQ(principal.MousePointer(), 1);
    EXPECT_EQ(ecoute.MousePointer(), 1);
    EXPECT_EQ(donnees.MousePointer(), 11);
}

// Catches a wait on the player that never ends, ends before the sound has loaded, runs no events, or lets
// an event start another entry of the corpus code in the middle of the waiting one.
TEST(Garde, AttenteDuLecteurBorneeEtSansReentree)
{
    const struct {
        const char* nom;
        int regardsAvantPret;
        int etat;
        int regards;
    } cas[] = {
        {"déjà prêt", 0, Lecteur::Pret, 0},
        {"prêt au troisième regard", 3, Lecteur::Pret, 3},
        {"jamais prêt", -1, Lecteur::Transition, 10},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        test::ContexteTest t;
        ControleHote media = t.hote.Fenetre("FrmEcoute").Controle("Media");
        t.lecteur.regardsAvantPret = c.regardsAvantPret;
        int refusees = 0;
        int entrees = 0;
        t.lecteur.pendantAttente = [&] {
            EXPECT_TRUE(t.hote.Occupe());
            refusees += !GarderEntree(t.ctx, "FrmPrincipal", [&] { ++entrees; });
        };
        bool fini = GarderEntree(t.ctx, "FrmPrincipal", [&] {
            media.Url("/corpus/a.wav");
            EXPECT_EQ(media.AttendreChargement(), c.etat);
        });
        EXPECT_TRUE(fini);
        EXPECT_EQ(t.lecteur.regards, c.regards);
        EXPECT_EQ(refusees, c.regards);
        EXPECT_EQ(entrees, 0);
        EXPECT_FALSE(t.hote.Occupe());
        EXPECT_TRUE(t.dialogues.messages.empty());
    }
}

// Keeps the warnings written while it lives, instead of letting them reach standard error.
class AvertissementsRetenus {
public:
    AvertissementsRetenus() { s_retenus.clear(); m_precedent = qInstallMessageHandler(&Retenir); }
    ~AvertissementsRetenus() { qInstallMessageHandler(m_precedent); }
    QString Texte() const { return s_retenus.join(QLatin1Char('\n')); }

private:
    static void Retenir(QtMsgType, const QMessageLogContext&, const QString& message) { s_retenus << message; }
    static inline QStringList s_retenus;
    QtMessageHandler m_precedent;
};

// Catches a fault's own (English, technical) words shown to the user instead of a French sentence,
// or lost instead of written to standard error.
TEST(Garde, FauteImpreveEnFrancaisPourLUtilisateur)
{
    struct Cas {
        const char* nom;
        std::function<void()> entree;
        QString message;
        const char* avertissement;
    };
    const QString inattendue = QStringLiteral("Erreur inattendue : l'opération a été interrompue.");
    const Cas cas[] = {
        {"runtime_error", [] { throw std::runtime_error("disk full"); }, inattendue, "disk full"},
        {"bad_alloc", [] { throw std::bad_alloc(); }, QStringLiteral("Mémoire insuffisante : l'opération a été interrompue."),
         std::bad_alloc().what()},
        {"autre chose", [] { throw 42; }, inattendue, "exception inconnue"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        test::ContexteTest t;
        AvertissementsRetenus avertissements;
        EXPECT_FALSE(GarderEntree(t.ctx, "FrmEcoute", c.entree));
        ASSERT_EQ(t.dialogues.messages.size(), 1u);
        EXPECT_EQ(t.dialogues.messages[0].texte.toStdString(), c.message.toStdString());
        EXPECT_TRUE(avertissements.Texte().contains(QString::fromLatin1(c.avertissement))) << avertissements.Texte().toStdString();
    }
}

}  // namespace
}  // namespace pavelin
