#include "wav/acces_wav.h"

#include "support/contexte_test.h"
#include "support/fabrique_wav.h"
#include "support/fichiers_test.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace pavelin {
namespace {

using test::ContexteTest;
using test::EcrireOctets;
using test::FabriqueWav;

const QString MessageIllisible =
    QStringLiteral("Le fichier spécifié ne peut être ouvert (Format non traité ou fichier inexistant).");

class LireEnteteWav : public ::testing::Test {
protected:
    QString Chemin(const QString& nom) const { return dossier.filePath(nom); }
    QString Ecrire(const QString& nom, const QByteArray& octets) const
    {
        EXPECT_TRUE(EcrireOctets(Chemin(nom), octets));
        return Chemin(nom);
    }

    QTemporaryDir dossier;
    ContexteTest t;
};

// Catches fields read at the wrong offset or with the wrong width or sign.
TEST_F(LireEnteteWav, CanonicalStereoFields)
{
    FabriqueWav wav;
    wav.echantillons = QByteArray(1000, '\1');
    const EnteteWav e = Lire_EnteteWav(t.ctx, Ecrire(QStringLiteral("entretien.wav"), wav.Octets()));
    EXPECT_EQ(QByteArray(e.Riff.data(), 4), "RIFF");
    EXPECT_EQ(e.TailleRiff, 1036);
    EXPECT_EQ(QByteArray(e.Wave.data(), 4), "WAVE");
    EXPECT_EQ(QByteArray(e.Fmt.data(), 4), "fmt ");
    EXPECT_EQ(e.TailleFmt, 16);
    EXPECT_EQ(e.FormatAudio, 1);
    EXPECT_EQ(e.NbCanaux, 2);
    EXPECT_EQ(e.Frequence, 44100);
    EXPECT_EQ(e.OctetsParSec, 176400);
    EXPECT_EQ(e.AlignBloc, 4);
    EXPECT_EQ(e.BitsParEch, 16);
    EXPECT_EQ(QByteArray(e.Data.data(), 4), "data");
    EXPECT_EQ(e.TailleData, 1000);
    EXPECT_TRUE(t.dialogues.messages.empty());
}

// Catches a name test that is case-sensitive or wants a dot, and content being judged.
TEST_F(LireEnteteWav, AcceptedNamesAreReadWhateverTheContent)
{
    const QByteArray wav = FabriqueWav{}.Octets();
    QByteArray texte = QByteArray("Ceci n'est pas un fichier son, mais il est assez long.");
    for (const auto& [nom, octets] : {std::pair{"entretien.Wav", wav}, {"ENTRETIEN.WAV", wav},
                                      {"entretienwav", wav}, {"notes.wav", texte}}) {
        SCOPED_TRACE(nom);
        const EnteteWav e = Lire_EnteteWav(t.ctx, Ecrire(QString::fromUtf8(nom), octets));
        EXPECT_EQ(OctetsEntete(e), octets.left(44));
    }
    EXPECT_TRUE(t.dialogues.messages.empty());
}

// Catches a refused file that yields stale fields or no message, a reader left waiting on a pipe, and a
// reader left unusable after a refusal.
TEST_F(LireEnteteWav, RefusedFilesGiveTheBoxAndTheZeroRecord)
{
    const QByteArray wav = FabriqueWav{}.Octets();
    Ecrire(QStringLiteral("entretien.wave"), wav);
    Ecrire(QStringLiteral("court.wav"), wav.left(43));
    Ecrire(QStringLiteral(".cache.wav"), wav);
    QDir(dossier.path()).mkdir(QStringLiteral("dossier.wav"));
    ASSERT_EQ(mkfifo(QFile::encodeName(Chemin(QStringLiteral("tube.wav"))).constData(), 0600), 0);
    for (const char* nom :
         {"entretien.wave", "absent.wav", "court.wav", ".cache.wav", "dossier.wav", "tube.wav", ""}) {
        SCOPED_TRACE(nom);
        t.dialogues.messages.clear();
        const QString chemin = *nom ? Chemin(QString::fromUtf8(nom)) : QString();
        EXPECT_EQ(Lire_EnteteWav(t.ctx, chemin), EnteteWav{});
        ASSERT_EQ(t.dialogues.messages.size(), 1u);
        EXPECT_EQ(t.dialogues.messages[0].texte, MessageIllisible);
        EXPECT_EQ(t.dialogues.messages[0].style, 16);
        EXPECT_EQ(t.dialogues.messages[0].titre, QStringLiteral("Orvik"));
        FichierWav fichier(chemin);
        EXPECT_FALSE(Lire_EnteteWav_Verifie(t.ctx, fichier).has_value());
    }
    t.dialogues.messages.clear();
    EXPECT_EQ(Lire_EnteteWav(t.ctx, Ecrire(QStringLiteral("bon.wav"), wav)).NbCanaux, 2);
    EXPECT_TRUE(t.dialogues.messages.empty());
}

// Catches a reader that misses a file whose name differs only in case, or a Windows-style path from a corpus.
TEST_F(LireEnteteWav, FoundWithoutRegardToCaseAndWithBackslashes)
{
    QDir(dossier.path()).mkdir(QStringLiteral("sons"));
    Ecrire(QStringLiteral("sons/ENTRETIEN.WAV"), FabriqueWav{}.Octets());
    for (const QString& chemin : {Chemin(QStringLiteral("sons/entretien.wav")), Chemin(QStringLiteral("sons\\Entretien.Wav"))}) {
        SCOPED_TRACE(chemin.toStdString());
        EXPECT_EQ(Lire_EnteteWav(t.ctx, chemin).NbCanaux, 2);
    }
    EXPECT_TRUE(t.dialogues.messages.empty());
}

// Catches a reader that goes looking for the chunks instead of taking the fixed offsets.
TEST_F(LireEnteteWav, NonCanonicalFileIsTakenAtFixedOffsets)
{
    FabriqueWav wav;
    wav.tailleFmt = 18;
    wav.echantillons = QByteArray(8, '\x7f');
    const EnteteWav e = Lire_EnteteWav(t.ctx, Ecrire(QStringLiteral("long.wav"), wav.Octets()));
    EXPECT_EQ(e.TailleFmt, 18);
    EXPECT_EQ(QByteArray(e.Data.data(), 4), QByteArray("\0\0da", 4));
    EXPECT_TRUE(t.dialogues.messages.empty());
}

// Catches a field encoded differently from how it is decoded.
TEST(OctetsEntete, RoundTripIsByteExact)
{
    QByteArray octets(44, '\0');
    for (int i = 0; i < 44; ++i)
        octets[i] = static_cast<char>(0x80 + i * 3);
    EXPECT_EQ(OctetsEntete(EnteteDepuisOctets(octets.constData())), octets);
}

}  // namespace
}  // namespace pavelin
