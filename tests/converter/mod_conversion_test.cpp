#include "converter/mod_conversion.h"

#include "support/contexte_test.h"
#include "support/fabrique_wav.h"
#include "support/fake_affichage.h"
#include "support/fichiers_test.h"
#include "support/sync_en_echec.h"
#include "wav/acces_wav.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace pavelin {
namespace {

using test::Chunk;
using test::ContexteTest;
using test::Contenu;
using test::DansUnEnfant;
using test::EcrireOctets;
using test::FabriqueWav;
using test::FakeAffichage;
using test::LireOctets;
using test::LimiteTailleFichiers;
using test::LocaleFrancaise;

const QString MessageFormat = QStringLiteral("Seuls les fichiers WAV 16 bits mono ou stéréo peuvent être convertis.");
const QString MessageSansDonnees =
    QStringLiteral("Ce fichier WAV n'a pas de bloc « data » : il ne contient aucun échantillon à convertir.");

class Conversion : public ::testing::Test {
protected:
    QString Chemin(const QString& nom) const { return dossier.filePath(nom); }
    QString Ecrire(const QString& nom, const QByteArray& octets) const
    {
        EXPECT_TRUE(EcrireOctets(Chemin(nom), octets));
        return Chemin(nom);
    }
    void Convertir(const QString& chemin) { Convertir_Wav8b(t.ctx, chemin, affichage); }
    QStringList Fichiers() const { return Contenu(dossier.path()); }

    // Under /tmp, whatever TMPDIR says: a test runs a child as nobody, who must reach the folder.
    LocaleFrancaise francais;
    QTemporaryDir dossier{QStringLiteral("/tmp/pavelin-conversion-XXXXXX")};
    ContexteTest t;
    FakeAffichage affichage;
};

EnteteWav EnteteDe(const QByteArray& fichier) { return EnteteDepuisOctets(fichier.constData()); }

// Catches wrong output header fields, a wrong output size, and a progress display that updates at the
// wrong frames or estimates the remaining time wrongly.
TEST_F(Conversion, TenSecondsOfStereo)
{
    FabriqueWav wav;
    wav.echantillons = QByteArray(1764000, '\0');
    t.horloge.lectures = {100, 107, 110, 112, 120};
    Convertir(Ecrire(QStringLiteral("entretien.wav"), wav.Octets()));

    const QByteArray sortie = LireOctets(Chemin(QStringLiteral("entretien_8b.Wav")));
    ASSERT_EQ(sortie.size(), 441044);
    const EnteteWav e = EnteteDe(sortie);
    EXPECT_EQ(e.TailleRiff, 441036);
    EXPECT_EQ(e.NbCanaux, 1);
    EXPECT_EQ(e.Frequence, 44100);
    EXPECT_EQ(e.OctetsParSec, 44100);
    EXPECT_EQ(e.AlignBloc, 1);
    EXPECT_EQ(e.BitsParEch, 8);
    EXPECT_EQ(e.TailleData, 441000);
    EXPECT_EQ(sortie.mid(44), QByteArray(441000, '\x80'));
    EXPECT_EQ(t.ctx.Entete, e);

    EXPECT_EQ(affichage.max, 44);
    std::vector<int> valeurs;
    for (int v = 0; v <= 44; v += 2)
        valeurs.push_back(v);
    EXPECT_EQ(affichage.valeurs, valeurs);
    EXPECT_EQ(affichage.repeints, 23);
    EXPECT_EQ(affichage.parts.front(), QStringLiteral("0,0%"));
    EXPECT_EQ(affichage.parts[1], QStringLiteral("4,5%"));
    EXPECT_EQ(affichage.parts.back(), QStringLiteral("99,8%"));
    EXPECT_EQ(affichage.titre, QStringLiteral("Conversion... 99,8%"));
    // Elapsed 7 s at frame 140,000 of 441,000: 22.05 s in all, 15 s left; then 10 s and 12 s elapsed.
    EXPECT_EQ(affichage.restes, (std::vector<QString>{QStringLiteral("00:15"), QStringLiteral("00:06"),
                                                      QStringLiteral("00:01")}));
    EXPECT_EQ(affichage.visibilites, (std::vector<bool>{true, false}));

    ASSERT_EQ(t.dialogues.messages.size(), 1u);
    EXPECT_EQ(t.dialogues.messages[0].texte, QStringLiteral("La converstion est maintenant terminée.\rDurée: 00:20"));
    EXPECT_EQ(t.dialogues.messages[0].style, 65);
    EXPECT_EQ(t.dialogues.messages[0].titre, QStringLiteral("Orvik"));
    EXPECT_FALSE(affichage.ferme);
}

// Catches the byte formulas: mono high byte with its top bit inverted, stereo mean rounded half to even.
TEST_F(Conversion, SampleBytes)
{
    FabriqueWav mono;
    mono.canaux = 1;
    mono.Echantillons16({-32768, -1, 0, 255, 256, 32767});
    Convertir(Ecrire(QStringLiteral("mono.wav"), mono.Octets()));
    EXPECT_EQ(LireOctets(Chemin(QStringLiteral("mono_8b.Wav"))).mid(44), QByteArray("\x00\x7f\x80\x80\x81\xff", 6));

    FabriqueWav stereo;
    stereo.Echantillons16({0, 0, -1, 0, -32768, -32768, 32767, 32767, -32513, -32512, 1, 0, -256, -255});
    Convertir(Ecrire(QStringLiteral("stereo.wav"), stereo.Octets()));
    EXPECT_EQ(LireOctets(Chemin(QStringLiteral("stereo_8b.Wav"))).mid(44),
              QByteArray("\x80\x80\x00\xff\x01\x80\x7f", 7));
}

// Catches N computed by truncation instead of rounding half to even, and a partial last frame lost.
TEST_F(Conversion, FrameCountsOfOddSizes)
{
    const struct { int canaux; int octets; int trames; } cas[] = {
        {1, 441000, 220500}, {1, 88201, 44100}, {1, 88203, 44102}, {1, 0, 0}, {1, 1, 0}, {2, 6, 2}, {2, 7, 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.canaux << " channels, " << c.octets << " bytes");
        FabriqueWav wav;
        wav.canaux = static_cast<std::int16_t>(c.canaux);
        wav.frequence = 22050;
        wav.echantillons = QByteArray(c.octets, '\x40');
        affichage = FakeAffichage{};
        Convertir(Ecrire(QStringLiteral("f.wav"), wav.Octets()));
        const QByteArray sortie = LireOctets(Chemin(QStringLiteral("f_8b.Wav")));
        ASSERT_EQ(sortie.size(), 44 + c.trames);
        EXPECT_EQ(EnteteDe(sortie).TailleData, c.trames);
        EXPECT_EQ(EnteteDe(sortie).TailleRiff, c.trames + 36);
        EXPECT_EQ(EnteteDe(sortie).OctetsParSec, 22050);
        EXPECT_EQ(affichage.max, std::max(1, c.trames / 10000));  // short files still get a valid bar
        EXPECT_EQ(affichage.repeints, (c.trames + 19999) / 20000);
    }
    // The last stereo frame lacks its right sample's high byte, read as 0: L = 0x4040, R = 0x0040 give 0xA0.
    EXPECT_EQ(LireOctets(Chemin(QStringLiteral("f_8b.Wav"))).back(), '\xa0');
}

// Catches a data size of 2 GiB or more taken as negative (nothing converted) or positions wrapping at 32 bits.
TEST_F(Conversion, TwoGibibytesOfSamples)
{
    constexpr qint64 taille = (qint64{1} << 31) + 8;
    FabriqueWav wav;
    wav.tailleDataAnnoncee = taille;
    const QString entree = Ecrire(QStringLiteral("long.wav"), wav.Octets());
    {
        // Sparse: silence everywhere but in the last frame.
        QFile f(entree);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(44 + taille - 4));
        ASSERT_TRUE(f.seek(44 + taille - 4));
        ASSERT_EQ(f.write(QByteArray("\xff\x7f\xff\x7f", 4)), 4);
    }
    Convertir(entree);
    QFile sortie(Chemin(QStringLiteral("long_8b.Wav")));
    ASSERT_TRUE(sortie.open(QIODevice::ReadOnly));
    ASSERT_EQ(sortie.size(), 44 + taille / 4);
    const EnteteWav e = EnteteDepuisOctets(sortie.read(44).constData());
    EXPECT_EQ(static_cast<std::uint32_t>(e.TailleData), taille / 4);
    EXPECT_EQ(static_cast<std::uint32_t>(e.TailleRiff), taille / 4 + 36);
    EXPECT_EQ(affichage.max, taille / 4 / 10000);
    ASSERT_TRUE(sortie.seek(44 + taille / 4 - 2));
    EXPECT_EQ(sortie.read(2), QByteArray("\x80\xff", 2));
}

// Catches an RF64 data size taken from its 32-bit field (4 GiB or nothing converted) or positions wrapping
// at 32 bits. The input is sparse: silence everywhere but in its first and last frames.
TEST_F(Conversion, Rf64PastFourGibibytes)
{
    constexpr qint64 taille = (qint64{1} << 32) + 8;
    FabriqueWav wav;
    wav.rf64 = true;
    wav.tailleDataAnnoncee = taille;
    const QByteArray entetes = wav.Octets();
    const QString entree = Ecrire(QStringLiteral("long.wav"), entetes);
    {
        QFile f(entree);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(entetes.size()));
        ASSERT_EQ(f.write(QByteArray("\xff\x7f\xff\x7f", 4)), 4);
        ASSERT_TRUE(f.resize(entetes.size() + taille - 4));
        ASSERT_TRUE(f.seek(entetes.size() + taille - 4));
        ASSERT_EQ(f.write(QByteArray("\x00\x80\x00\x80", 4)), 4);
    }
    Convertir(entree);
    QFile sortie(Chemin(QStringLiteral("long_8b.Wav")));
    ASSERT_TRUE(sortie.open(QIODevice::ReadOnly));
    ASSERT_EQ(sortie.size(), 44 + taille / 4);
    const QByteArray entete = sortie.read(45);
    const EnteteWav e = EnteteDe(entete);
    EXPECT_EQ(entete.left(4), "RIFF");
    EXPECT_EQ(static_cast<std::uint32_t>(e.TailleData), taille / 4);
    EXPECT_EQ(static_cast<std::uint32_t>(e.TailleRiff), taille / 4 + 36);
    EXPECT_EQ(entete.back(), '\xff');
    ASSERT_TRUE(sortie.seek(44 + taille / 4 - 2));
    EXPECT_EQ(sortie.read(2), QByteArray("\x80\x00", 2));
}

// Catches an output past 4 GiB whose 32-bit sizes wrap round to a small number instead of holding their
// largest value.
TEST(EnteteDeSortie, SizesPastThirtyTwoBitsHoldTheirLargest)
{
    const EnteteWav entree = EnteteDe(FabriqueWav{}.Octets());
    const struct { std::int64_t N; std::uint32_t riff; std::uint32_t data; } cas[] = {
        {0xFFFFFFFFLL - 36, 0xFFFFFFFF, 0xFFFFFFDB},
        {0xFFFFFFFFLL - 10, 0xFFFFFFFF, 0xFFFFFFF5},
        {(std::int64_t{1} << 33) + 5, 0xFFFFFFFF, 0xFFFFFFFF},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.N);
        const EnteteWav e = EnteteDeSortie(entree, c.N, 4);
        EXPECT_EQ(static_cast<std::uint32_t>(e.TailleRiff), c.riff);
        EXPECT_EQ(static_cast<std::uint32_t>(e.TailleData), c.data);
    }
}

class ConversionDisposition : public Conversion, public testing::WithParamInterface<test::DispositionWav> {};

// Catches samples taken from the word "data" inside metadata, a header copied from a file laid out
// otherwise, an RF64 size taken from its 32-bit field, a layout refused for its metadata chunks, a chunk
// after the data read as samples, and a RIFX file's samples read little-endian.
TEST_P(ConversionDisposition, OutputOfTheCanonicalFile)
{
    const test::DispositionWav& d = GetParam();
    Convertir(Ecrire(QStringLiteral("canonique.wav"), d.canonique.Octets()));
    Convertir(Ecrire(QStringLiteral("disposition.wav"), d.wav.Octets()));
    ASSERT_EQ(t.dialogues.messages.size(), 2u);
    EXPECT_EQ(t.dialogues.messages[1].style, 65);
    const QByteArray attendu = LireOctets(Chemin(QStringLiteral("canonique_8b.Wav")));
    const qsizetype k = 2 * d.canonique.canaux;
    ASSERT_EQ(attendu.size(), 44 + (d.canonique.echantillons.size() + k - 1) / k);  // a last half frame counts
    EXPECT_EQ(LireOctets(Chemin(QStringLiteral("disposition_8b.Wav"))), attendu);
}

INSTANTIATE_TEST_SUITE_P(Dispositions, ConversionDisposition, testing::ValuesIn(test::DispositionsWav()),
                         [](const testing::TestParamInfo<test::DispositionWav>& info) { return info.param.nom; });

// Catches an output named from the wrong characters or placed in another folder.
TEST_F(Conversion, OutputNames)
{
    const QByteArray wav = FabriqueWav{}.Octets();
    for (const auto& [entree, sortie] : {std::pair{"a.WAV", "a_8b.Wav"}, {"b.wav", "b_8b.Wav"}, {"xWAV", "_8b.Wav"},
                                         {"c_8b.Wav", "c_8b_8b.Wav"}}) {
        SCOPED_TRACE(entree);
        Convertir(Ecrire(QString::fromUtf8(entree), wav));
        EXPECT_TRUE(QFile::exists(Chemin(QString::fromUtf8(sortie))));
    }
}

// Catches a converted file that keeps bytes of a longer earlier output.
TEST_F(Conversion, EarlierLongerOutputIsReplacedWhole)
{
    Ecrire(QStringLiteral("e_8b.Wav"), QByteArray(5000, 'z'));
    FabriqueWav wav;
    wav.echantillons = QByteArray(40, '\0');
    Convertir(Ecrire(QStringLiteral("e.wav"), wav.Octets()));
    EXPECT_EQ(LireOctets(Chemin(QStringLiteral("e_8b.Wav"))).size(), 54);
    EXPECT_EQ(Fichiers(), (QStringList{QStringLiteral("e.wav"), QStringLiteral("e_8b.Wav")}));
}

// Catches an output written through a link at its name: into another file of the folder, into the source
// itself, or creating a file outside the folder where a dangling link points; and a hard link's other name
// given the new bytes.
TEST_F(Conversion, OutputReplacesALinkAtItsName)
{
    QTemporaryDir dehors;
    FabriqueWav wav;
    wav.Echantillons16({32767, 32767, -32768, -32768});
    const QByteArray source = wav.Octets();
    const auto lienSymbolique = [](const QString& cible, const QString& nom) { return QFile::link(cible, nom); };
    const auto lienPhysique = [](const QString& cible, const QString& nom) {
        return ::link(QFile::encodeName(cible).constData(), QFile::encodeName(nom).constData()) == 0;
    };
    const struct { const char* nom; std::function<bool(const QString&, const QString&)> lier; QString cible; } cas[] = {
        {"link to another file", lienSymbolique, QStringLiteral("notes.txt")},
        {"link to the source", lienSymbolique, QStringLiteral("x.wav")},
        {"dangling link out of the folder", lienSymbolique, dehors.filePath(QStringLiteral("cree.wav"))},
        {"hard link to another file", lienPhysique, Chemin(QStringLiteral("notes.txt"))},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        t.dialogues.messages.clear();
        Ecrire(QStringLiteral("notes.txt"), "notes");
        const QString entree = Ecrire(QStringLiteral("x.wav"), source);
        const QString sortie = Chemin(QStringLiteral("x_8b.Wav"));
        QFile::remove(sortie);
        ASSERT_TRUE(c.lier(c.cible, sortie));

        Convertir(entree);
        ASSERT_EQ(t.dialogues.messages.size(), 1u);
        EXPECT_EQ(t.dialogues.messages[0].style, 65);
        EXPECT_FALSE(QFileInfo(sortie).isSymLink());
        const QByteArray converti = LireOctets(sortie);
        EXPECT_EQ(converti.size(), 46);
        EXPECT_EQ(converti.mid(44), QByteArray("\xff\x00", 2));
        EXPECT_EQ(LireOctets(Chemin(QStringLiteral("notes.txt"))), "notes");
        EXPECT_EQ(LireOctets(entree), source);
        EXPECT_EQ(Contenu(dehors.path()), QStringList());
        EXPECT_EQ(Fichiers(), (QStringList{QStringLiteral("notes.txt"), QStringLiteral("x.wav"), QStringLiteral("x_8b.Wav")}));
    }
}

// Catches samples taken from offset 44 or a header copied from a file whose data chunk is elsewhere,
// a data size that claims more than the file holds, and the input's format tag kept in the 8-bit PCM output.
TEST_F(Conversion, NonCanonicalAndOverclaimingInputs)
{
    FabriqueWav extensible;
    extensible.format = 0xFFFE;
    extensible.tailleFmt = 40;
    extensible.Echantillons16({32767, 32767, -32768, -32768});
    FabriqueWav format18;
    format18.tailleFmt = 18;
    format18.Echantillons16({32767, 32767, -32768, -32768});
    FabriqueWav avecChunk;
    avecChunk.chunkAvantData = QByteArray("LIST\x04\0\0\0abcd", 12);
    avecChunk.Echantillons16({32767, 32767, -32768, -32768});
    FabriqueWav gonfle;
    gonfle.Echantillons16({32767, 32767, -32768, -32768});
    gonfle.tailleDataAnnoncee = 4000000;
    for (const auto& [nom, wav] :
         {std::pair{"fmt18", format18}, {"chunk", avecChunk}, {"gonfle", gonfle}, {"extensible", extensible}}) {
        SCOPED_TRACE(nom);
        Convertir(Ecrire(QString::fromUtf8(nom) + QStringLiteral(".wav"), wav.Octets()));
        const QByteArray sortie = LireOctets(Chemin(QString::fromUtf8(nom) + QStringLiteral("_8b.Wav")));
        ASSERT_EQ(sortie.size(), 46);
        const EnteteWav e = EnteteDe(sortie);
        EXPECT_EQ(sortie.left(4), "RIFF");
        EXPECT_EQ(sortie.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(e.TailleFmt, 16);
        EXPECT_EQ(e.FormatAudio, 1);
        EXPECT_EQ(sortie.mid(36, 4), "data");
        EXPECT_EQ(e.TailleData, 2);
        EXPECT_EQ(e.TailleRiff, 38);
        EXPECT_EQ(sortie.mid(44), QByteArray("\xff\x00", 2));
    }
}

// Catches samples taken from the wrong place when metadata chunks push the data chunk past byte 255.
TEST_F(Conversion, DataChunkBehindMetadataChunks)
{
    FabriqueWav wav;
    wav.chunkAvantData = Chunk("LIST", QByteArray("INFOISFT") + QByteArray(300, 'd')) +
                         Chunk("iXML", QByteArray(101, 'x')) + Chunk("JUNK", QByteArray(64, '\0'));
    wav.Echantillons16({32767, 32767, -32768, -32768, 0, -1});
    Convertir(Ecrire(QStringLiteral("riche.wav"), wav.Octets()));
    ASSERT_EQ(t.dialogues.messages.size(), 1u);
    EXPECT_EQ(t.dialogues.messages[0].style, 65);
    const QByteArray sortie = LireOctets(Chemin(QStringLiteral("riche_8b.Wav")));
    EXPECT_EQ(EnteteDe(sortie).TailleData, 3);
    EXPECT_EQ(sortie.mid(44), QByteArray("\xff\x00\x80", 3));
}

// Catches an output named from the name as given rather than from the file found in another case, or a
// path the user chose read as a corpus path: a hidden file refused, a '\\' taken for a folder separator (the
// file beside it in a folder of that name converted instead).
TEST_F(Conversion, OutputBesideTheFileChosen)
{
    QDir(dossier.path()).mkpath(QStringLiteral("sons/avant"));
    FabriqueWav silence, fort;
    silence.Echantillons16({0, 0});
    fort.Echantillons16({32767, 32767});
    Ecrire(QStringLiteral("sons/avant/apres.wav"), fort.Octets());
    for (const char* nom : {"Entretien.wav", ".entretien.wav", "avant\\apres.wav"})
        Ecrire(QStringLiteral("sons/") + QString::fromUtf8(nom), silence.Octets());
    const struct { const char* choisi; const char* sortie; } cas[] = {
        {"ENTRETIEN.WAV", "Entretien_8b.Wav"},
        {".entretien.wav", ".entretien_8b.Wav"},
        {"avant\\apres.wav", "avant\\apres_8b.Wav"},
    };
    QStringList importes;
    t.ctx.importerFichierSon = [&](const QString& nom) { importes << nom; };
    affichage.coche = true;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.choisi);
        importes.clear();
        t.dialogues.messages.clear();
        Convertir(Chemin(QStringLiteral("sons/") + QString::fromUtf8(c.choisi)));
        ASSERT_EQ(t.dialogues.messages.size(), 1u);
        EXPECT_EQ(t.dialogues.messages[0].style, 65);
        const QString sortie = Chemin(QStringLiteral("sons/") + QString::fromUtf8(c.sortie));
        EXPECT_EQ(importes, QStringList{sortie});
        EXPECT_EQ(LireOctets(sortie).mid(44), QByteArray(1, '\x80'));
    }
    EXPECT_EQ(Contenu(Chemin(QStringLiteral("sons"))),
              (QStringList{".entretien.wav", ".entretien_8b.Wav", "Entretien.wav", "Entretien_8b.Wav", "avant",
                           "avant\\apres.wav", "avant\\apres_8b.Wav"}));
    EXPECT_EQ(Contenu(Chemin(QStringLiteral("sons/avant"))), QStringList{"apres.wav"});
}

// Catches a refused file that still produces an output, a success box or a hand-over.
TEST_F(Conversion, RefusedFilesProduceNothing)
{
    FabriqueWav huitBits;
    huitBits.canaux = 1;
    huitBits.bits = 8;
    huitBits.echantillons = QByteArray(100, '\x80');
    FabriqueWav sixCanaux;
    sixCanaux.canaux = 6;
    sixCanaux.echantillons = QByteArray(120, '\0');
    const QByteArray sansData = FabriqueWav{}.Octets().left(36) + Chunk("LIST", QByteArray(300, 'x'));
    FabriqueWav dejaConverti;
    dejaConverti.canaux = 1;
    dejaConverti.bits = 8;
    FabriqueWav bwf24;
    bwf24.chunksAvantFmt = test::ChunkBext("Entretien");
    bwf24.bits = 24;
    bwf24.echantillons = QByteArray(60, '\0');

    const struct { const char* nom; QByteArray octets; QString message; int style; } cas[] = {
        {"huit.wav", huitBits.Octets(), MessageFormat, 48},
        {"six.wav", sixCanaux.Octets(), MessageFormat, 48},
        {"sansdata.wav", sansData, MessageSansDonnees, 48},
        {"x_8b.Wav", dejaConverti.Octets(), MessageFormat, 48},
        {"bwf24.wav", bwf24.Octets(), MessageFormat, 48},
        {"court.wav", huitBits.Octets().left(40),
         QStringLiteral("Le fichier spécifié ne peut être ouvert (Format non traité ou fichier inexistant)."), 16},
        {"son.mp3", huitBits.Octets(), QStringLiteral("Ne peuvent être convertis que les fichiers *.Wav"), 1},
    };
    affichage.coche = true;
    bool importe = false;
    t.ctx.importerFichierSon = [&](const QString&) { importe = true; };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        t.dialogues.messages.clear();
        const QStringList avant = (Ecrire(QString::fromUtf8(c.nom), c.octets), Fichiers());
        Convertir(Chemin(QString::fromUtf8(c.nom)));
        EXPECT_EQ(Fichiers(), avant);
        ASSERT_EQ(t.dialogues.messages.size(), 1u);
        EXPECT_EQ(t.dialogues.messages[0].texte, c.message);
        EXPECT_EQ(t.dialogues.messages[0].style, c.style);
        EXPECT_EQ(t.dialogues.messages[0].titre,
                  c.style == 16 ? QStringLiteral("Orvik") : QStringLiteral("Orvik - Conversion de fichier"));
    }
    t.dialogues.messages.clear();
    Convertir(Chemin(QStringLiteral("absent.wav")));
    EXPECT_EQ(t.dialogues.messages.size(), 1u);
    EXPECT_FALSE(importe);
    EXPECT_FALSE(affichage.ferme);
    EXPECT_TRUE(affichage.visibilites.empty());
}

// Catches the hand-over not getting the output's name, or the window not closed after it.
TEST_F(Conversion, TickedBoxHandsTheOutputToTheImportThenCloses)
{
    const QString entree = Ecrire(QStringLiteral("h.wav"), FabriqueWav{}.Octets());
    affichage.coche = true;
    Convertir(entree);  // nothing connected: no import, the window still closes
    EXPECT_TRUE(affichage.ferme);

    QStringList importes;
    t.ctx.importerFichierSon = [&](const QString& nom) {
        importes << nom;
        EXPECT_EQ(t.dialogues.messages.size(), 2u);  // after the completion box
    };
    affichage.ferme = false;
    Convertir(entree);
    EXPECT_EQ(importes, QStringList{Chemin(QStringLiteral("h_8b.Wav"))});
    EXPECT_TRUE(affichage.ferme);
}

// The style of the last box the conversion showed in the child, 200 when it showed none, 201 when the
// failure box does not say why, 203 when it said so after converting where it could have before.
int ConvertirEtDonnerLeStyle(Contexte& ctx, test::FakeDialogues& dialogues, FakeAffichage& affichage,
                            const QString& chemin, const QString& raison, bool avantDeConvertir = false)
{
    Convertir_Wav8b(ctx, chemin, affichage);
    if (dialogues.messages.empty())
        return 200;
    const test::MessageAffiche& dernier = dialogues.messages.back();
    if (!dernier.texte.contains(raison) || dernier.titre != TitreConversion)
        return 201;
    const bool converti = std::count(affichage.visibilites.begin(), affichage.visibilites.end(), true) > 0;
    return avantDeConvertir && converti ? 203 : dernier.style;
}

// Catches a disk that fills up (in the header, in a small last block, or mid-way) leaving a half-written
// output or a temporary file, destroying the earlier output, or being reported as success.
TEST_F(Conversion, DiskFullLeavesTheEarlierOutputIntact)
{
    const struct { int trames; rlim_t limite; } cas[] = {{100, 20}, {100, 100}, {300000, 100000}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.trames << " frames, " << c.limite << " bytes allowed");
        FabriqueWav wav;
        wav.echantillons = QByteArray(4 * c.trames, '\x10');
        const QString entree = Ecrire(QStringLiteral("plein.wav"), wav.Octets());
        Ecrire(QStringLiteral("plein_8b.Wav"), "ancien");
        const int style = DansUnEnfant([&] {
            const LimiteTailleFichiers limite(c.limite);
            return ConvertirEtDonnerLeStyle(t.ctx, t.dialogues, affichage, entree, QStringLiteral("disque plein"));
        });
        EXPECT_EQ(style, 16);
        EXPECT_EQ(LireOctets(Chemin(QStringLiteral("plein_8b.Wav"))), "ancien");
        EXPECT_EQ(Fichiers(), (QStringList{QStringLiteral("plein.wav"), QStringLiteral("plein_8b.Wav")}));
    }
}

// Catches an output that cannot be put in place reported as success, with another reason (a full disk),
// only after the whole conversion, or leaving anything behind: a read-only folder or earlier output, a
// folder at the output's name, another user's earlier output in a sticky shared folder.
TEST_F(Conversion, AnOutputThatCannotBePutInPlaceIsReportedBeforeConverting)
{
    enum Ancienne { Fichier, Dossier };
    const struct { const char* nom; mode_t dossier; Ancienne ancienne; mode_t mode; bool autrui; const char* raison; } cas[] = {
        {"read-only folder", 0555, Fichier, 0644, false, "ne peut pas être créé dans ce dossier"},
        {"read-only earlier output", 0777, Fichier, 0444, false, "est protégé en écriture"},
        {"folder at the output's name", 0777, Dossier, 0777, false, "un dossier porte le nom du fichier converti"},
        {"another user's output in a sticky folder", 01777, Fichier, 0666, true,
         "appartient à un autre utilisateur ; dans ce dossier partagé, lui seul peut le remplacer"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.autrui && geteuid() != 0) {
            std::puts("  (another user's file needs root to make: case skipped)");
            continue;
        }
        const QString entree = Ecrire(QStringLiteral("ro.wav"), FabriqueWav{}.Octets());
        const QString ancienne = Chemin(QStringLiteral("ro_8b.Wav"));
        if (c.ancienne == Dossier)
            ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("ro_8b.Wav")));
        else
            Ecrire(QStringLiteral("ro_8b.Wav"), "ancien");
        if (c.autrui) {
            ASSERT_EQ(::chown(QFile::encodeName(ancienne).constData(), 4243, 4243), 0);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(ancienne).constData(), c.mode), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(dossier.path()).constData(), c.dossier), 0);
        const int style = DansUnEnfant([&] {
            if (!test::CommePersonneSiRoot())
                return 202;
            return ConvertirEtDonnerLeStyle(t.ctx, t.dialogues, affichage, entree, QString::fromUtf8(c.raison), true);
        });
        ASSERT_EQ(::chmod(QFile::encodeName(dossier.path()).constData(), 0700), 0);
        EXPECT_EQ(style, 16);
        if (c.ancienne == Fichier) {
            EXPECT_EQ(LireOctets(ancienne), "ancien");
        }
        EXPECT_EQ(Fichiers(), (QStringList{QStringLiteral("ro.wav"), QStringLiteral("ro_8b.Wav")}));
        ASSERT_TRUE(c.ancienne == Dossier ? QDir(ancienne).removeRecursively() : QFile::remove(ancienne));
    }
}

// Catches the folder removed during the conversion reported as a full disk.
TEST_F(Conversion, AFolderRemovedDuringTheConversionIsSaidSo)
{
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("sous")));
    FabriqueWav wav;
    wav.canaux = 1;
    wav.echantillons = QByteArray(2 * 100000, '\x10');
    const QString entree = Ecrire(QStringLiteral("sous/parti.wav"), wav.Octets());
    affichage.surRepeindre = [&] { QDir(Chemin(QStringLiteral("sous"))).removeRecursively(); };
    Convertir(entree);
    ASSERT_EQ(t.dialogues.messages.size(), 1u);
    EXPECT_EQ(t.dialogues.messages[0].style, 16);
    EXPECT_EQ(t.dialogues.messages[0].texte,
              QStringLiteral("La conversion a échoué : le dossier du fichier converti a été supprimé pendant la "
                             "conversion.\rAucun fichier existant n'a été modifié."));
    EXPECT_EQ(Fichiers(), QStringList());
}

// Catches a folder whose sync fails after the output replaced the old one told as "nothing was changed".
TEST_F(Conversion, AFailedFolderSyncAfterTheRenameSaysTheOutputIsInPlace)
{
    const QString entree = Ecrire(QStringLiteral("s.wav"), FabriqueWav{}.Echantillons16({0, 0}).Octets());
    Ecrire(QStringLiteral("s_8b.Wav"), "ancien");
    {
        const test::SyncEnEchec echec(S_IFDIR, EIO);
        Convertir(entree);
    }
    ASSERT_EQ(t.dialogues.messages.size(), 1u);
    EXPECT_EQ(t.dialogues.messages[0].style, 48);
    EXPECT_EQ(t.dialogues.messages[0].titre, TitreConversion);
    EXPECT_EQ(t.dialogues.messages[0].texte,
              QStringLiteral("Le fichier converti est en place, mais son dossier n'a pas pu être synchronisé : il "
                             "n'est peut-être pas encore sur le disque."));
    EXPECT_EQ(LireOctets(Chemin(QStringLiteral("s_8b.Wav"))).size(), 45);
    EXPECT_EQ(affichage.visibilites.back(), false);
}

// Catches a conversion killed mid-way (kill -9, a power cut, the session's end) that leaves its temporary
// file, as large as what was written, in the user's folder.
TEST_F(Conversion, AKilledConversionLeavesOnlyTheInput)
{
    FabriqueWav wav;
    wav.canaux = 1;
    wav.echantillons = QByteArray(2 * 3000000, '\x10');
    const QString entree = Ecrire(QStringLiteral("tue.wav"), wav.Octets());
    const int code = DansUnEnfant([&] {
        affichage.surRepeindre = [&] {
            if (affichage.repeints == 60)  // two blocks written, the third converting
                ::kill(::getpid(), SIGKILL);
        };
        Convertir(entree);
        return 0;
    });
    EXPECT_EQ(code, 128 + SIGKILL);
    EXPECT_EQ(Fichiers(), QStringList{QStringLiteral("tue.wav")});
}

// Catches an input that shrinks mid-way being padded with zeros and reported as a success.
TEST_F(Conversion, InputCutShortMidwayIsReported)
{
    // Long enough that reading ahead has not reached the end when the file is cut, at the first update.
    FabriqueWav wav;
    wav.canaux = 1;
    wav.echantillons = QByteArray(2 * 3000000, '\x10');
    const QString entree = Ecrire(QStringLiteral("coupe.wav"), wav.Octets());
    affichage.surRepeindre = [&] { QFile::resize(entree, 1000); };
    Convertir(entree);
    ASSERT_EQ(t.dialogues.messages.size(), 1u);
    EXPECT_EQ(t.dialogues.messages[0].style, 16);
    EXPECT_TRUE(t.dialogues.messages[0].texte.startsWith(QStringLiteral("La conversion a échoué : ")));
    EXPECT_EQ(affichage.visibilites.back(), false);
    EXPECT_EQ(Fichiers(), QStringList{QStringLiteral("coupe.wav")});
}

// Catches an output renamed, or its temporary file removed, through a folder path re-pointed during the
// conversion: the conversion failed and left its full-size temporary file in the folder.
TEST_F(Conversion, AFolderLinkRepointedMidwayLeavesNothingBehind)
{
    QTemporaryDir liens, ailleurs;
    const QString lien = liens.filePath(QStringLiteral("corpus"));
    ASSERT_TRUE(QFile::link(dossier.path(), lien));
    FabriqueWav wav;
    wav.canaux = 1;
    wav.echantillons = QByteArray(2 * 1000, '\x10');
    Ecrire(QStringLiteral("r.wav"), wav.Octets());
    affichage.surRepeindre = [&] {
        QFile::remove(lien);
        QFile::link(ailleurs.path(), lien);
    };
    Convertir(lien + QStringLiteral("/r.wav"));
    ASSERT_EQ(t.dialogues.messages.size(), 1u);
    EXPECT_EQ(t.dialogues.messages[0].style, 65);
    EXPECT_EQ(LireOctets(Chemin(QStringLiteral("r_8b.Wav"))).size(), 44 + 1000);
    EXPECT_EQ(Fichiers(), (QStringList{QStringLiteral("r.wav"), QStringLiteral("r_8b.Wav")}));
    EXPECT_EQ(Contenu(ailleurs.path()), QStringList());
}

}  // namespace
}  // namespace pavelin
