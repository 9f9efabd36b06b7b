#include "corpus/dates_fichiers.h"

#include "support/corpus_test.h"

#include <QFileInfo>
#include <cerrno>
#include <ctime>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

// statx as a kernel before 4.11 answers it while this is set; the system's own otherwise.
static bool statxAbsent = false;

extern "C" int statx(int dossier, const char* chemin, int options, unsigned int masque, struct statx* etat) noexcept
{
    if (statxAbsent) {
        errno = ENOSYS;
        return -1;
    }
    using Statx = int (*)(int, const char*, int, unsigned int, struct statx*);
    static const auto systeme = reinterpret_cast<Statx>(dlsym(RTLD_NEXT, "statx"));
    return systeme(dossier, chemin, options, masque, etat);
}

namespace pavelin {
namespace {

using test::CorpusTemporaire;

// TZ names `fuseau` while this lives.
class Fuseau {
public:
    explicit Fuseau(const char* fuseau) : m_avant(qgetenv("TZ")), m_avait(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", fuseau);
        tzset();
    }
    ~Fuseau()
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
    Fuseau paris("Europe/Paris");  // one hour from UTC in winter, two in summer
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

// Writes a file whose last write was at `ecriture`.
void EcrireDate(const QString& chemin, const QDateTime& ecriture)
{
    QFile son(chemin);
    ASSERT_TRUE(son.open(QIODevice::WriteOnly));
    ASSERT_TRUE(son.setFileTime(ecriture, QFileDevice::FileModificationTime));
}

// Catches every date left empty when TZ names no zone the system knows, instead of falling back to UTC
// as the C library does.
TEST(Lire_DatesFichier, AnUnknownTimeZoneGivesUtc)
{
    Fuseau inconnu("Nulle/Part");
    CorpusTemporaire corpus;
    const QDateTime ecriture(QDate(2024, 1, 15), QTime(14, 5, 9), Qt::UTC);
    EcrireDate(corpus.Chemin("a.wav"), ecriture);
    const std::int16_t i = corpus.AjouterEntretien("a.wav");
    Lire_DatesFichier(corpus.t.ctx, i, corpus.corpus().RepProjet + "a.wav");
    const Entretien& e = corpus.corpus().Entretiens[i];
    EXPECT_TRUE(e.DateAj.isValid());
    EXPECT_EQ(e.DateMod, ecriture);
    EXPECT_EQ(e.DateMod.time(), QTime(14, 5, 9));
}

// Catches a sound refused because its name begins with a dot (the corpus's hidden-file rule applied to a
// file the dates open by name), and a system without statx (ENOSYS) taken for a missing file.
TEST(Lire_DatesFichier, HiddenSoundsAndSystemsWithoutStatx)
{
    for (const bool sansStatx : {false, true}) {
        SCOPED_TRACE(sansStatx ? "sans statx" : "avec statx");
        CorpusTemporaire corpus;
        const QDateTime ecriture(QDate(2022, 6, 1), QTime(9, 30, 0));
        EcrireDate(corpus.Chemin(".son.wav"), ecriture);
        const std::int16_t i = corpus.AjouterEntretien(".son.wav");
        statxAbsent = sansStatx;
        Lire_DatesFichier(corpus.t.ctx, i, corpus.corpus().RepProjet + ".son.wav");
        statxAbsent = false;
        EXPECT_TRUE(corpus.t.dialogues.messages.empty());
        EXPECT_EQ(corpus.corpus().Entretiens[i].DateMod, ecriture);
        EXPECT_TRUE(corpus.corpus().Entretiens[i].DateAj.isValid());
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
