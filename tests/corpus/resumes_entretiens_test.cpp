#include "corpus/resumes_entretiens.h"

#include "corpus/lectures_paralleles.h"
#include "support/corpus_test.h"

#include <QFile>
#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>

namespace pavelin {
namespace {

using test::CorpusTemporaire;

const QStringList SectionsVides{"<|OBS|", ">|OBS|", "<|ATTR|", ">|ATTR|"};
const QString Zeros300(300, u'0');

struct CasResume {
    const char* nom;
    QStringList lignes;  // the transcription, CR LF after each line
    float duree;
    float prcRtr;
    QString observations;  // "ancienne" when the file has no observation section
    QStringList debuts, fins, themes;
};

// Cases show by their name in test names and failures.
void PrintTo(const CasResume& c, std::ostream* os) { *os << c.nom; }

class Resume : public testing::TestWithParam<CasResume> {};

template <typename Textes>
QStringList Ligne(const Textes& t, int n)
{
    QStringList valeurs;
    for (int k = 1; k <= n; ++k)
        valeurs.append(t[k]);
    return valeurs;
}

// Catches a wrong duration, observation or extract cut, extracts looked for in the wrong lines, times
// read with a period under French settings, a share divided by zero or summing what is no number, or a
// duration or share beyond the range of floats converted instead of held to it.
TEST_P(Resume, ReadsDurationObservationsExtractsAndShare)
{
    const CasResume& c = GetParam();
    test::LocaleFrancaise francais;
    CorpusTemporaire corpus;
    const std::int16_t i = corpus.AjouterEntretien("Entretien.WAV");
    ASSERT_TRUE(test::EcrireOctets(corpus.Chemin("Entretien.WAV"), "x"));
    corpus.EcrireLignes("entretien.rtr", c.lignes);  // found without regard to case
    corpus.corpus().Entretiens.Modifier(i).Observations = "ancienne";
    Lire_Retranscriptions(corpus.t.ctx, i, i);

    const Entretien& e = corpus.corpus().Entretiens[i];
    EXPECT_TRUE(corpus.t.dialogues.messages.empty());
    EXPECT_EQ(e.Duree, c.duree);
    EXPECT_FLOAT_EQ(e.PrcRtr, c.prcRtr);
    EXPECT_FALSE(std::isinf(e.PrcRtr));  // the float comparison takes an infinity for the largest float
    EXPECT_EQ(e.Observations, c.observations);
    const int n = static_cast<int>(c.debuts.size());
    EXPECT_EQ(e.NbExtraits, n);
    EXPECT_EQ(Ligne(corpus.corpus().XtrDebEnt[i], n + 1), c.debuts + QStringList{""});
    EXPECT_EQ(Ligne(corpus.corpus().XtrFinEnt[i], n + 1), c.fins + QStringList{""});
    EXPECT_EQ(Ligne(corpus.corpus().XtrThmEnt[i], n + 1), c.themes + QStringList{""});
}

INSTANTIATE_TEST_SUITE_P(
    Retranscriptions, Resume,
    testing::Values(
        CasResume{"ExempleDeReference",
                  QStringList{" 100 "} + SectionsVides + QStringList{"::10::ABC", "texte", "::25::", "::30::DEF", "::40::"},
                  100, 0.25f, "", {"10", "30"}, {"25", "40"}, {"ABC", "DEF"}},
        CasResume{"SansObservationsDepuisLaLigne1", {"60", "::0::AAA", "::30::"}, 60, 0.5f, "ancienne", {"0"}, {"30"}, {"AAA"}},
        CasResume{"ObservationsAvecLigneVide", {"100", "<|OBS|", "un", "", "  ", "deux", ">|OBS|"}, 100, 0, "un\r  \rdeux\r",
                  {}, {}, {}},
        CasResume{"MarqueurDansLesObservations", {"100", "<|OBS|", "note ::5::", ">|OBS|", "::10::ABC", "::20::"}, 100, 0.1f,
                  "note ::5::\r", {"10"}, {"20"}, {"ABC"}},
        CasResume{"ExtraitOuvertEnFin", QStringList{"100"} + SectionsVides + QStringList{"::10::ABC", "::20::", "::50::XYZ"},
                  100, 0.1f, "", {"10", "50"}, {"20", ""}, {"ABC", "XYZ"}},
        CasResume{"VirgulesDecimales", QStringList{"200,5"} + SectionsVides + QStringList{"::12,5::AAA", "::62,625::"}, 200.5f,
                  static_cast<float>(50.125 / 200.5), "", {"12,5"}, {"62,625"}, {"AAA"}},
        CasResume{"DureeNonNumerique", QStringList{"cent"} + SectionsVides + QStringList{"::0::AAA", "::10::"}, 0, 0, "",
                  {"0"}, {"10"}, {"AAA"}},
        CasResume{"DureeNulle", QStringList{"0"} + SectionsVides + QStringList{"::0::AAA", "::10::"}, 0, 0, "", {"0"}, {"10"},
                  {"AAA"}},
        CasResume{"TempsNonNumeriques",
                  QStringList{"100"} + SectionsVides + QStringList{"::x::AAA", "::10::", "::20::BBB", "::30::", "::40::C", "::?::"},
                  100, 0.1f, "", {"x", "20", "40"}, {"10", "30", "?"}, {"AAA", "BBB", "C"}},
        CasResume{"MarqueurIsole", QStringList{"100"} + SectionsVides + QStringList{"::10::ABC", "fin :: seule", "::30::D"},
                  100, 0, "", {"10", "30"}, {"", ""}, {"ABC", "D"}},
        CasResume{"TexteAvantLesMarqueurs",
                  QStringList{"100"} + SectionsVides + QStringList{"Note : début", "Q. ::10::ABC R.", "texte : suite", "fin ::30::"},
                  100, 0.2f, "", {"10"}, {"30"}, {"ABC"}},
        CasResume{"DureeHorsDesFlottants", QStringList{"1" + QString(60, u'0')} + SectionsVides, FLT_MAX, 0, "", {}, {}, {}},
        CasResume{"PartHorsDesFlottants", QStringList{"1"} + SectionsVides + QStringList{"::0::AAA", "::1" + Zeros300 + "::"},
                  1, FLT_MAX, "", {"0"}, {"1" + Zeros300}, {"AAA"}},
        CasResume{"FichierVide", {}, 0, 0, "ancienne", {}, {}, {}}),
    [](const testing::TestParamInfo<CasResume>& info) { return std::string(info.param.nom); });

// Catches extracts of an earlier reading left in the table past the new count, or an open extract that
// keeps the end it had before.
TEST(Lire_Retranscriptions, ReadingAgainClearsWhatTheFileNoLongerHolds)
{
    CorpusTemporaire corpus;
    const std::int16_t i = corpus.AjouterEntretien("a.wav");
    ASSERT_TRUE(test::EcrireOctets(corpus.Chemin("a.wav"), "x"));
    corpus.EcrireLignes("a.Rtr", {"100", "::1::AAA", "::2::", "::3::BBB", "::4::", "::5::CCC", "::6::"});
    Lire_Retranscriptions(corpus.t.ctx, i, i);
    ASSERT_EQ(corpus.corpus().XtrDebEnt[i][3], "5");
    corpus.EcrireLignes("a.Rtr", {"100", "::1::AAA"});
    Lire_Retranscriptions(corpus.t.ctx, i, i);
    EXPECT_EQ(corpus.corpus().Entretiens[i].NbExtraits, 1);
    EXPECT_EQ(corpus.corpus().XtrDebEnt[i][1], "1");
    EXPECT_EQ(corpus.corpus().XtrFinEnt[i][1], "");
    for (int k = 2; k <= 3; ++k) {
        EXPECT_EQ(corpus.corpus().XtrDebEnt[i][k], "");
        EXPECT_EQ(corpus.corpus().XtrFinEnt[i][k], "");
        EXPECT_EQ(corpus.corpus().XtrThmEnt[i][k], "");
    }
}

// Catches a value written over the one of an earlier reading that keeps part of it (the tail of a longer
// time) or keeps it whole (a theme that changed).
TEST(Lire_Retranscriptions, ReadingAgainReplacesEachValue)
{
    CorpusTemporaire corpus;
    const std::int16_t i = corpus.AjouterEntretien("a.wav");
    ASSERT_TRUE(test::EcrireOctets(corpus.Chemin("a.wav"), "x"));
    corpus.EcrireLignes("a.Rtr", {"100", "::10.25::AAA", "::20.125::", "::30::BBB", "::40::"});
    Lire_Retranscriptions(corpus.t.ctx, i, i);
    corpus.EcrireLignes("a.Rtr", {"100", "::5::CCC", "::7::", "::30::BBB", "::45::"});
    Lire_Retranscriptions(corpus.t.ctx, i, i);
    EXPECT_EQ(Ligne(corpus.corpus().XtrDebEnt[i], 3), (QStringList{"5", "30", ""}));
    EXPECT_EQ(Ligne(corpus.corpus().XtrFinEnt[i], 3), (QStringList{"7", "45", ""}));
    EXPECT_EQ(Ligne(corpus.corpus().XtrThmEnt[i], 3), (QStringList{"CCC", "BBB", ""}));
}

// Catches boxes out of order, a missing transcription that stops the others or wipes the values read
// before, a missing sound that stops the transcription's reading, or the sums of one interview carried
// into the next.
TEST(Lire_Retranscriptions, EachInterviewInTurnWithItsOwnBoxes)
{
    CorpusTemporaire corpus;
    const std::int16_t sansSon = corpus.AjouterEntretien("sans_son.wav");
    corpus.EcrireLignes("sans_son.Rtr", {"100", "::0::AAA", "::50::"});
    const std::int16_t sansRtr = corpus.AjouterEntretien("sans_rtr.wav");
    ASSERT_TRUE(test::EcrireOctets(corpus.Chemin("sans_rtr.wav"), "x"));
    corpus.corpus().Entretiens.Modifier(sansRtr).Duree = 7;
    corpus.corpus().Entretiens.Modifier(sansRtr).PrcRtr = 0.5f;
    const std::int16_t vide = corpus.AjouterEntretien("vide.wav");
    ASSERT_TRUE(test::EcrireOctets(corpus.Chemin("vide.wav"), "x"));
    corpus.EcrireLignes("vide.Rtr", {"100"});

    Lire_Retranscriptions(corpus.t.ctx, 1, 3);

    const auto& messages = corpus.t.dialogues.messages;
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].texte, "Impossible ouvrir le fichier : " + corpus.corpus().RepProjet + "sans_son.wav");
    EXPECT_EQ(messages[1].texte, "Il y a un problème dans l'entretien suivant : \rsans_rtr.wav\rSon fichier Rtr est introuvable");
    EXPECT_EQ(messages[1].style, 48);
    EXPECT_EQ(messages[1].titre, "Orvik");
    EXPECT_FLOAT_EQ(corpus.corpus().Entretiens[sansSon].PrcRtr, 0.5f);
    EXPECT_EQ(corpus.corpus().Entretiens[sansRtr].Duree, 7);
    EXPECT_EQ(corpus.corpus().Entretiens[sansRtr].PrcRtr, 0.5f);
    EXPECT_EQ(corpus.corpus().Entretiens[vide].NbExtraits, 0);
    EXPECT_EQ(corpus.corpus().Entretiens[vide].PrcRtr, 0);
}

// Catches files read ahead of a box and taken as they were then: a user may edit a transcription while a
// box is up, and what comes after the box must be read as it stands when the box closes, the box's own
// interview included when its sound's box came first. Also a large range read out of order.
TEST(Lire_Retranscriptions, WhatFollowsABoxIsReadAfterIt)
{
    CorpusTemporaire corpus;
    const std::int16_t sansSon = corpus.AjouterEntretien("sans_son.wav");
    corpus.EcrireLignes("sans_son.Rtr", {"10"});
    const std::int16_t sansRtr = corpus.AjouterEntretienTranscrit("sans_rtr.wav", "20");
    ASSERT_TRUE(QFile::remove(corpus.Chemin("sans_rtr.Rtr")));
    std::vector<std::int16_t> suivants;
    for (int k = 0; k < 600; ++k)  // more than one passage of reading ahead
        suivants.push_back(corpus.AjouterEntretienTranscrit(QStringLiteral("e%1.wav").arg(k), "30"));
    corpus.t.dialogues.pendantLesBoites = {
        [&] { corpus.EcrireLignes("sans_son.Rtr", {"11"}); },
        [&] {
            for (int k = 0; k < 600; ++k)
                corpus.EcrireLignes(QStringLiteral("e%1.Rtr").arg(k), {QString::number(1000 + k)});
        },
    };

    Lire_Retranscriptions(corpus.t.ctx, 1, corpus.corpus().NbEntretiens);

    ASSERT_EQ(corpus.t.dialogues.messages.size(), 2u);
    EXPECT_EQ(corpus.corpus().Entretiens[sansSon].Duree, 11);
    EXPECT_EQ(corpus.corpus().Entretiens[sansRtr].Duree, 0);
    for (int k = 0; k < 600; ++k)
        ASSERT_EQ(corpus.corpus().Entretiens[suivants[k]].Duree, 1000 + k) << k;
}

// Catches a reading ahead that holds more text at once than its limit (its peak then grows with the cores),
// or a transcription larger than the limit that is never read.
TEST(Lire_Retranscriptions, TheTextsHeldAtOnceStayWithinTheLimit)
{
    CorpusTemporaire corpus;
    constexpr int Petit = 100000, Grand = 1000000;  // bytes of a transcription, twice as many once read
    const auto ecrire = [&](const QString& son, int octets, const QByteArray& duree) {
        corpus.AjouterEntretienTranscrit(son, "0");
        const QByteArray premiereLigne = duree + "\r\n";
        test::EcrireOctets(corpus.Chemin(son.chopped(3) + "Rtr"), premiereLigne + QByteArray(octets - premiereLigne.size(), 'x'));
    };
    for (int k = 1; k <= 40; ++k)
        ecrire(QStringLiteral("e%1.wav").arg(k), Petit, QByteArray::number(k));
    ecrire("grand.wav", Grand, "99");
    const auto lire = [&](int fin) {
        TamponsDeTexte textes(5 * Petit);  // two small ones at once, not three
        Lire_Retranscriptions(corpus.t.ctx, 1, static_cast<std::int16_t>(fin), nullptr, nullptr, &textes);
        EXPECT_TRUE(corpus.t.dialogues.messages.empty());
        for (int k = 1; k <= 40; ++k)
            EXPECT_EQ(corpus.corpus().Entretiens[k].Duree, k);
        return textes.PlusHaut();
    };
    const qint64 petits = lire(40);
    EXPECT_GE(petits, 2 * Petit);
    EXPECT_LE(petits, 5 * Petit + 64);  // the storage made may be a few bytes larger than asked
    const qint64 avecLeGrand = lire(41);
    EXPECT_GE(avecLeGrand, 2 * Grand);
    EXPECT_LT(avecLeGrand, 2 * Grand + 2 * Petit);  // alone
    EXPECT_EQ(corpus.corpus().Entretiens[41].Duree, 99);
}

// Catches a range read backwards or past its end.
TEST(Lire_Retranscriptions, AnEmptyRangeReadsNothing)
{
    CorpusTemporaire corpus;
    corpus.AjouterEntretien("a.wav");
    corpus.AjouterEntretien("b.wav");
    Lire_Retranscriptions(corpus.t.ctx, 2, 1);
    EXPECT_TRUE(corpus.t.dialogues.messages.empty());
}

}  // namespace
}  // namespace pavelin
