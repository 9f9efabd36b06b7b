/*
 * Checks Localiser_Donnees against WAV bytes built in memory, each read through a read-only
 * QBuffer, by comparing the found flag, PosData and TailleDonnees to expected values. PosData is
 * the 1-based position just past the "data" tag, so a tag at offset 36 gives 41. A tag starting at
 * offset 251 is found and one at 252 is not.
 */
#include "transcriptions/donnees_wav.h"

#include "support/fabrique_wav.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace pavelin {
namespace {

using test::FabriqueWav;

struct Resultat {
    bool trouve;
    std::int32_t posData;
    std::uint32_t taille;
};

// Returns the fields as the call left them, whether the tag was found or not.
Resultat Localiser(QByteArray octets)
{
    QBuffer fichier(&octets);
    fichier.open(QIODevice::ReadOnly);
    DonneesWav donnees;
    const bool trouve = Localiser_Donnees(fichier, donnees);
    return {trouve, donnees.PosData, donnees.TailleDonnees};
}

// Puts a LIST chunk of tailleTotale bytes, header included, before the data chunk, which moves the
// tag from offset 36 to 36 + tailleTotale. For example, 100 puts the tag at 136 and gives PosData
// 141.
QByteArray AvecChunk(int tailleTotale)
{
    FabriqueWav wav;
    QByteArray chunk("LIST");
    const QByteArray corps(tailleTotale - 8, 'x');
    // Only the low size byte is set, so the body must stay under 256 bytes.
    const char taille[4] = {static_cast<char>(corps.size()), 0, 0, 0};
    chunk.append(taille, 4).append(corps);
    wav.chunkAvantData = chunk;
    wav.echantillons = QByteArray(400, '\0');
    return wav.Octets();
}

// Catches an off-by-one in the 1-based position, the size read from the wrong place, or the bounds
// of the 255-byte window.
TEST(Localiser_Donnees, WhereTheSamplesBegin)
{
    FabriqueWav canonique;
    canonique.echantillons = QByteArray(300, '\0');
    FabriqueWav format18 = canonique;
    format18.tailleFmt = 18;
    FabriqueWav court;
    court.echantillons = QByteArray(6, '\0');

    const struct { const char* nom; QByteArray octets; Resultat attendu; } cas[] = {
        {"canonical", canonique.Octets(), {true, 41, 300}},
        {"18-byte format chunk", format18.Octets(), {true, 43, 300}},
        {"100-byte chunk before the data", AvecChunk(100), {true, 141, 400}},
        {"tag at offset 251, the last that fits", AvecChunk(215), {true, 256, 400}},
        {"tag at offset 252", AvecChunk(216), {false, 4, 0}},
        {"file shorter than 255 bytes", court.Octets(), {true, 41, 6}},
        {"file ends inside the size", canonique.Octets().left(42), {false, 41, 0}},
        {"no tag at all", QByteArray(300, 'a'), {false, 4, 0}},
        {"upper-case tag", QByteArray("RIFF....WAVEfmt DATA\x10\0\0\0", 24), {false, 4, 0}},
        {"empty file", QByteArray(), {false, 4, 0}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const Resultat r = Localiser(c.octets);
        EXPECT_EQ(r.trouve, c.attendu.trouve);
        EXPECT_EQ(r.posData, c.attendu.posData);
        EXPECT_EQ(r.taille, c.attendu.taille);
    }
}

// Catches a later tag winning over the first one (a "data" in an earlier chunk's text is taken).
TEST(Localiser_Donnees, FirstOccurrenceWins)
{
    FabriqueWav wav;
    wav.chunkAvantData = QByteArray("LIST\x08\0\0\0" "metadata", 16);
    const Resultat r = Localiser(wav.Octets());
    // The body "metadata" starts at 44 and holds "data" at 48, so the expected position is 48 + 4
    // + 1 = 53.
    EXPECT_EQ(r.posData, 36 + 8 + 4 + 1 + 4);
}

}  // namespace
}  // namespace pavelin
