#include "wav/acces_wav.h"
#include "wav/donnees_wav.h"

#include "support/contexte_test.h"
#include "support/fabrique_wav.h"
#include "support/fichiers_test.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <tuple>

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

class DispositionLue : public LireEnteteWav, public testing::WithParamInterface<test::DispositionWav> {};

// Catches fields taken at fixed offsets from a file laid out otherwise (a metadata chunk before the format,
// a longer format chunk, the word "data" inside another chunk), the extensible form's tag kept for PCM, an
// RF64 size not taken from its "ds64" chunk, a missing pad byte losing the chunks after it or sending the
// data search to the first 255 bytes, a RIFX file read little-endian, a box shown for a valid file, and
// samples located anywhere but after the data chunk's header or in another byte order.
TEST_P(DispositionLue, RecordAndSamplesOfTheCanonicalFile)
{
    const test::FabriqueWav& wav = GetParam().wav;
    const QByteArray octets = wav.Octets();
    std::uint64_t tailleDonnees = 0;
    const EnteteWav e = Lire_EnteteWav(t.ctx, Ecrire(QStringLiteral("entretien.wav"), octets), &tailleDonnees);
    EnteteWav attendu = EnteteDepuisOctets(GetParam().canonique.Octets().constData());
    attendu.Riff = e.Riff;  // "RIFF", "RF64" or "RIFX", its size and "WAVE" are the file's own
    attendu.TailleRiff = static_cast<std::int32_t>(wav.rifx ? qFromBigEndian<quint32>(octets.constData() + 4)
                                                            : qFromLittleEndian<quint32>(octets.constData() + 4));
    attendu.TailleFmt = wav.tailleFmt;
    EXPECT_EQ(QByteArray(e.Riff.data(), 4), octets.left(4));
    EXPECT_EQ(e, attendu);
    EXPECT_TRUE(t.dialogues.messages.empty());

    QFile fichier(Chemin(QStringLiteral("entretien.wav")));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    DonneesWav donnees;
    const QByteArray echantillons = wav.OctetsEchantillons();
    ASSERT_TRUE(Localiser_Donnees(fichier, donnees));
    EXPECT_EQ(donnees.TailleDonnees, static_cast<std::uint64_t>(echantillons.size()));
    EXPECT_EQ(tailleDonnees, donnees.TailleDonnees);
    EXPECT_EQ(donnees.GrosBoutiste, wav.rifx);
    EXPECT_EQ(octets.mid(DebutEchantillons(donnees), echantillons.size() + 1), echantillons + wav.chunksApresData.left(1));
}

INSTANTIATE_TEST_SUITE_P(Dispositions, DispositionLue, testing::ValuesIn(test::DispositionsWav()),
                         [](const testing::TestParamInfo<test::DispositionWav>& info) { return info.param.nom; });

// Catches formats that are not converted shown from fixed offsets or by the extensible form's own tag.
TEST_F(LireEnteteWav, UnconvertedFormatsShowWhatTheyAre)
{
    FabriqueWav bwf24;
    bwf24.chunksAvantFmt = test::ChunkBext("data du matin");
    bwf24.bits = 24;
    bwf24.frequence = 48000;
    bwf24.echantillons = QByteArray(6 * 480, '\0');
    FabriqueWav flottant;
    flottant.format = 0xFFFE;
    flottant.sousFormat = 3;
    flottant.tailleFmt = 40;
    flottant.bits = 32;
    flottant.canaux = 6;
    flottant.echantillons = QByteArray(24 * 100, '\0');
    const EnteteWav e24 = Lire_EnteteWav(t.ctx, Ecrire(QStringLiteral("bwf24.wav"), bwf24.Octets()));
    EXPECT_EQ(std::tuple(e24.FormatAudio, e24.NbCanaux, e24.Frequence, e24.OctetsParSec, e24.BitsParEch, e24.TailleData),
              std::tuple(std::int16_t{1}, std::int16_t{2}, 48000, 288000, std::int16_t{24}, 2880));
    const EnteteWav ef = Lire_EnteteWav(t.ctx, Ecrire(QStringLiteral("flottant.wav"), flottant.Octets()));
    EXPECT_EQ(std::tuple(ef.FormatAudio, ef.NbCanaux, ef.BitsParEch, ef.TailleFmt, ef.TailleData),
              std::tuple(std::int16_t{3}, std::int16_t{6}, std::int16_t{32}, 40, 2400));
    EXPECT_TRUE(t.dialogues.messages.empty());
}

// A file of 16-bit stereo samples whose chunks follow `chunks` (each a whole chunk: tag, size, body).
QByteArray Fichier(const QByteArray& chunks, const char* riff = "RIFF")
{
    QByteArray octets = QByteArray(riff) + QByteArray(4, '\0') + "WAVE" + chunks;
    qToLittleEndian<quint32>(static_cast<quint32>(octets.size() - 8), octets.data() + 4);
    return octets;
}

QByteArray ChunkFmt(std::int16_t canaux, std::int16_t bits)
{
    FabriqueWav wav;
    wav.canaux = canaux;
    wav.bits = bits;
    return test::Chunk("fmt ", wav.Format());
}

const QByteArray Donnees = test::Chunk("data", QByteArray(40, '\x11'));

struct CasMalforme {
    const char* nom;
    QByteArray octets;
    bool boite;              // the reader's box and the all-zero record
    std::int16_t canaux = 0; // else the record's channels, bits and data size
    std::int16_t bits = 0;
    std::int32_t tailleData = 0;
};

void PrintTo(const CasMalforme& c, std::ostream* os) { *os << c.nom; }

class ListeMalformee : public LireEnteteWav, public testing::WithParamInterface<CasMalforme> {};

// Catches a broken chunk list read past the file's end, nonsense fields shown without a word, or a valid
// format refused for the order or the number of its chunks.
TEST_P(ListeMalformee, ClearAnswer)
{
    const CasMalforme& c = GetParam();
    const EnteteWav e = Lire_EnteteWav(t.ctx, Ecrire(QStringLiteral("malforme.wav"), c.octets));
    if (c.boite) {
        EXPECT_EQ(e, EnteteWav{});
        ASSERT_EQ(t.dialogues.messages.size(), 1u);
        EXPECT_EQ(t.dialogues.messages[0].texte, MessageIllisible);
        return;
    }
    EXPECT_TRUE(t.dialogues.messages.empty());
    EXPECT_EQ(e.NbCanaux, c.canaux);
    EXPECT_EQ(e.BitsParEch, c.bits);
    EXPECT_EQ(e.TailleData, c.tailleData);
    EXPECT_EQ(QByteArray(e.Data.data(), 4), c.tailleData ? QByteArray("data") : QByteArray(4, '\0'));
}

INSTANTIATE_TEST_SUITE_P(
    Chunks, ListeMalformee,
    testing::Values(
        // A chunk claiming more than the file holds ends the walk: before the format, nothing is readable.
        CasMalforme{"ChunkAuDelaDeLaFinAvantFmt", Fichier(QByteArray("JUNK\xf0\xff\xff\x7f", 8) + ChunkFmt(2, 16) + Donnees), true},
        // After the format, the data is looked for in the first 255 bytes, as before there was a walk.
        CasMalforme{"ChunkAuDelaDeLaFinAvantData", Fichier(ChunkFmt(2, 16) + QByteArray("JUNK\xf0\xff\xff\x7f", 8) + Donnees), false, 2, 16, 40},
        // A recording cut short: its data size is the one declared; the readers bound it by the file.
        CasMalforme{"DataAuDelaDeLaFin", Fichier(ChunkFmt(1, 16) + QByteArray("data\x00\x10\0\0", 8) + QByteArray(6, '\0')), false, 1, 16, 4096},
        CasMalforme{"FmtDe14Octets", Fichier(test::Chunk("fmt ", ChunkFmt(2, 16).mid(8, 14)) + Donnees), true},
        CasMalforme{"FmtTronque", Fichier(test::Chunk("JUNK", QByteArray(28, '\0')) + ChunkFmt(2, 16)).left(12 + 36 + 8 + 10), true},
        CasMalforme{"SansFmt", Fichier(Donnees), true},
        CasMalforme{"ChunksVides", Fichier(QByteArray(80, '\0')), true},
        CasMalforme{"SansData", Fichier(ChunkFmt(1, 16) + test::Chunk("LIST", QByteArray(300, 'x'))), false, 1, 16, 0},
        // The first format chunk is the file's, as players take it.
        CasMalforme{"DeuxFmt", Fichier(ChunkFmt(1, 16) + ChunkFmt(2, 8) + Donnees), false, 1, 16, 40},
        // The format after the data is still the format of that data.
        CasMalforme{"DataAvantFmt", Fichier(Donnees + ChunkFmt(2, 16)), false, 2, 16, 40},
        // A RIFX file is walked as a RIFF one is: without a format chunk, nothing is readable.
        CasMalforme{"RifxSansFmt", Fichier(Donnees, "RIFX"), true},
        // Without a ds64 chunk, an RF64 data size stays what its 32-bit field says.
        CasMalforme{"Rf64SansDs64", Fichier(ChunkFmt(2, 16) + QByteArray("data\xff\xff\xff\xff", 8) + QByteArray(40, '\0'), "RF64"), false, 2, 16, -1}),
    [](const testing::TestParamInfo<CasMalforme>& info) { return std::string(info.param.nom); });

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
