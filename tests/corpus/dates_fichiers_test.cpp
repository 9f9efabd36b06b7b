#include "corpus/dates_fichiers.h"

#include "support/corpus_test.h"

#include <QFileInfo>
#include <ctime>
#include <gtest/gtest.h>

namespace pavelin {
namespace {

using test::CorpusTemporaire;

// The local time zone is Paris while this lives (one hour from UTC in winter, two in summer).
class FuseauParis {
public:
    FuseauParis() : m_avant(qgetenv("TZ")), m_avait(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", "Europe/Paris");
        tzset();
    }
    ~FuseauParis()
    {
        if (m_avait)
            qputenv("TZ", m_avant);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_avant;
    bool m_avait;
};

// Catches milliseconds kept or rounded up, a date left in UTC, or the offset of today used for a date
// that lies on the other side of a daylight-saving change.
TEST(Lire_DatesFichier, LastWriteInLocalTimeOfThatDateToTheSecond)
{
    FuseauParis paris;
    const struct { const char* saison; QDateTime ecriture; QDateTime attendueUtc; } cas[] = {
        {"hiver", QDateTime(QDate(2024, 1, 15), QTime(14, 5, 9, 870)), QDateTime(QDate(2024, 1, 15), QTime(13, 5, 9), Qt::UTC)},
        {"été", QDateTime(QDate(2024, 7, 15), QTime(14, 5, 9, 870)), QDateTime(QDate(2024, 7, 15), QTime(12, 5, 9), Qt::UTC)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.saison);
        CorpusTemporaire corpus;
        QFile son(corpus.Chemin("Son.WAV"));
        ASSERT_TRUE(son.open(QIODevice::WriteOnly));
        ASSERT_TRUE(son.setFileTime(c.ecriture, QFileDevice::FileModificationTime));
        son.close();
        const std::int16_t i = corpus.AjouterEntretien("son.wav");  // found without regard to case
        Lire_DatesFichier(corpus.t.ctx, i, corpus.corpus().RepProjet + "son.wav");
        const QDateTime modif = corpus.corpus().Entretiens[i].DateMod;
        EXPECT_EQ(modif.time(), QTime(14, 5, 9));
        EXPECT_EQ(modif.date(), c.ecriture.date());
        EXPECT_EQ(modif.toMSecsSinceEpoch(), c.attendueUtc.toMSecsSinceEpoch());
        EXPECT_TRUE(corpus.t.dialogues.messages.empty());
    }
}

// Catches a creation date taken from the last write where the file system keeps a birth time, or kept
// with its milliseconds.
TEST(Lire_DatesFichier, CreationDateToTheSecond)
{
    CorpusTemporaire corpus;
    const qint64 avant = QDateTime::currentSecsSinceEpoch();
    ASSERT_TRUE(test::EcrireOctets(corpus.Chemin("a.wav"), "x"));
    QFile son(corpus.Chemin("a.wav"));
    ASSERT_TRUE(son.open(QIODevice::ReadWrite));
    ASSERT_TRUE(son.setFileTime(QDateTime(QDate(2020, 3, 1), QTime(8, 0, 0, 500)), QFileDevice::FileModificationTime));
    son.close();
    const qint64 apres = QDateTime::currentSecsSinceEpoch();
    const std::int16_t i = corpus.AjouterEntretien("a.wav");
    Lire_DatesFichier(corpus.t.ctx, i, corpus.corpus().RepProjet + "a.wav");
    const Entretien& e = corpus.corpus().Entretiens[i];
    EXPECT_EQ(e.DateAj.time().msec(), 0);
    if (QFileInfo(corpus.Chemin("a.wav")).birthTime().isValid()) {
        EXPECT_GE(e.DateAj.toSecsSinceEpoch(), avant);
        EXPECT_LE(e.DateAj.toSecsSinceEpoch(), apres);
    } else {
        EXPECT_EQ(e.DateAj, e.DateMod);
    }
}

// Catches a missing sound or a folder read as a file, dates overwritten on failure, or a box that does
// not name the path.
TEST(Lire_DatesFichier, AFileThatCannotBeOpenedGetsTheBoxAndKeepsItsDates)
{
    CorpusTemporaire corpus;
    ASSERT_TRUE(QDir(corpus.Dossier()).mkdir("dossier.wav"));
    for (const char* nom : {"absent.wav", "dossier.wav"}) {
        SCOPED_TRACE(nom);
        const std::int16_t i = corpus.AjouterEntretien(nom);
        const QDateTime ancienne(QDate(2001, 2, 3), QTime(4, 5, 6));
        corpus.corpus().Entretiens.Modifier(i).DateAj = ancienne;
        corpus.corpus().Entretiens.Modifier(i).DateMod = ancienne;
        corpus.t.dialogues.messages.clear();
        const QString chemin = corpus.corpus().RepProjet + nom;
        Lire_DatesFichier(corpus.t.ctx, i, chemin);
        ASSERT_EQ(corpus.t.dialogues.messages.size(), 1u);
        EXPECT_EQ(corpus.t.dialogues.messages[0].texte, "Impossible ouvrir le fichier : " + chemin);
        EXPECT_EQ(corpus.t.dialogues.messages[0].style, 48);
        EXPECT_EQ(corpus.t.dialogues.messages[0].titre, "Orvik");
        EXPECT_EQ(corpus.corpus().Entretiens[i].DateAj, ancienne);
        EXPECT_EQ(corpus.corpus().Entretiens[i].DateMod, ancienne);
    }
}

}  // namespace
}  // namespace pavelin
