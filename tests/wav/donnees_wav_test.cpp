#include "wav/donnees_wav.h"

#include "support/fabrique_wav.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace pavelin {
namespace {

using test::Chunk;
using test::FabriqueWav;

struct Resultat {
    bool trouve;
    std::int32_t posData;
    std::uint64_t taille;
};

struct CasLocalisation {
    const char* nom;
    QByteArray octets;
    Resultat attendu;
};

void PrintTo(const CasLocalisation& c, std::ostream* os) { *os << c.nom; }

// The file: a canonical header whose data chunk, of 400 bytes, comes after `chunks`.
QByteArray Apres(const QByteArray& chunks)
{
    FabriqueWav wav;
    wav.chunkAvantData = chunks;
    wav.echantillons = QByteArray(400, '\0');
    return wav.Octets();
}

// A LIST chunk of `tailleTotale` bytes, tag and size included (no pad byte after an odd size), before the
// data chunk.
QByteArray AvecChunk(int tailleTotale)
{
    return Apres(Chunk("LIST", QByteArray(tailleTotale - 8, 'x')).left(tailleTotale));
}

class Localisation : public testing::TestWithParam<CasLocalisation> {};

// Catches an off-by-one in the 1-based position, the size read from the wrong place, the bounds of the
// 255-byte window, and a chunk walk that misses the data chunk behind metadata chunks (a pad byte after an
// odd size, a "data" inside a chunk's body, a pad byte left out), takes an RF64 size from its 32-bit field or
// a RIFX size little-endian, or runs past a chunk claiming more than the file holds.
TEST_P(Localisation, WhereTheSamplesBegin)
{
    QByteArray octets = GetParam().octets;
    QBuffer fichier(&octets);
    fichier.open(QIODevice::ReadOnly);
    DonneesWav donnees;
    EXPECT_EQ(Localiser_Donnees(fichier, donnees), GetParam().attendu.trouve);
    EXPECT_EQ(donnees.PosData, GetParam().attendu.posData);
    EXPECT_EQ(donnees.TailleDonnees, GetParam().attendu.taille);
}

FabriqueWav Canonique(qsizetype octets, std::int32_t tailleFmt = 16)
{
    FabriqueWav wav;
    wav.tailleFmt = tailleFmt;
    wav.echantillons = QByteArray(octets, '\0');
    return wav;
}

INSTANTIATE_TEST_SUITE_P(
    Premiers255Octets, Localisation,
    testing::Values(
        CasLocalisation{"Canonique", Canonique(300).Octets(), {true, 41, 300}},
        CasLocalisation{"ChunkFormatDe18", Canonique(300, 18).Octets(), {true, 43, 300}},
        CasLocalisation{"ChunkDe100AvantLesDonnees", AvecChunk(100), {true, 141, 400}},
        CasLocalisation{"TagAuDernierOctetPossible251", AvecChunk(215), {true, 256, 400}},
        CasLocalisation{"FichierPlusCourtQue255", Canonique(6).Octets(), {true, 41, 6}},
        CasLocalisation{"FinDansLaTaille", Canonique(300).Octets().left(42), {false, 41, 0}},
        CasLocalisation{"AucunTag", QByteArray(300, 'a'), {false, 4, 0}},
        CasLocalisation{"TagEnMajuscules", QByteArray("RIFF....WAVEfmt DATA\x10\0\0\0", 24), {false, 4, 0}},
        CasLocalisation{"FichierVide", QByteArray(), {false, 4, 0}},
        // Without a chunk list, the first occurrence wins.
        CasLocalisation{"SansEnteteRiff", QByteArray("xxxxmetadata\x04\0\0\0abcd", 20), {true, 13, 4}}),
    [](const testing::TestParamInfo<CasLocalisation>& info) { return std::string(info.param.nom); });

QByteArray TexteAvecData()
{
    QByteArray texte(400, 'x');
    return texte.replace(250, 4, "data");  // at offset 44 + 250, past the first 255 bytes
}

// An RF64 file whose ds64 chunk announces `taille` bytes of data (only the headers are there).
QByteArray Rf64(std::int64_t taille)
{
    FabriqueWav wav;
    wav.rf64 = true;
    wav.tailleDataAnnoncee = taille;
    return wav.Octets();
}

QByteArray Rifx(qsizetype octets)
{
    FabriqueWav wav = Canonique(octets);
    wav.rifx = true;
    return wav.Octets();
}

INSTANTIATE_TEST_SUITE_P(
    ParcoursDesChunks, Localisation,
    testing::Values(
        CasLocalisation{"TagA252", AvecChunk(216), {true, 257, 400}},
        CasLocalisation{"ChunkImpairEtSonOctetDeBourrage", Apres(Chunk("iXML", QByteArray(301, 'x'))),
                        {true, 36 + 310 + 5, 400}},
        CasLocalisation{"PlusieursChunks",
                        Apres(Chunk("bext", QByteArray(602, '\0')) + Chunk("JUNK", QByteArray(28, '\0'))),
                        {true, 36 + 610 + 36 + 5, 400}},
        CasLocalisation{"DataDansLeCorpsDUnChunk", Apres(Chunk("LIST", TexteAvecData())), {true, 36 + 408 + 5, 400}},
        CasLocalisation{"DataDansLes255PremiersOctets", Apres(Chunk("LIST", "metadata")), {true, 36 + 16 + 5, 400}},
        CasLocalisation{"Rf64De5GiB", Rf64(5LL << 30), {true, 36 + 36 + 5, 5ULL << 30}},
        // The padded reading breaks ("IST " of 0x49000000 bytes): the other one holds together.
        CasLocalisation{"BourrageManquantAvantListDeTailleLisible",
                        Apres(Chunk("iXML", "<BWF/>x").chopped(1) +
                              Chunk("LIST", "INFO" + Chunk("ICMT", "Entretien, metadata"))),
                        {true, 36 + 15 + 40 + 5, 400}},
        CasLocalisation{"Rifx", Rifx(300), {true, 41, 300}},
        CasLocalisation{"AucunChunkData", Canonique(0).Octets().left(36) + Chunk("LIST", QByteArray(300, 'x')),
                        {false, 4, 0}},
        CasLocalisation{"ChunkAuDelaDeLaFin", Apres(QByteArray("JUNK\xff\xff\0\0", 8) + QByteArray(300, '\0')),
                        {false, 4, 0}},
        CasLocalisation{"FinDansLaTailleDuChunkData", AvecChunk(308).left(36 + 308 + 6), {false, 4, 0}}),
    [](const testing::TestParamInfo<CasLocalisation>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pavelin
