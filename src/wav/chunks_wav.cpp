#include "wav/chunks_wav.h"

#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <limits>
#include <set>
#include <tuple>
#include <vector>

namespace pavelin {

namespace {

constexpr qint64 DebutChunks = 12;  // after "RIFF", its size and "WAVE"
// No recording holds this many chunks before its data; a file made of empty chunks, or of pad bytes that
// may each be missing, ends the walk here instead of being read 8 bytes at a time.
constexpr int ChunksParcourusMax = 10000;
// PosData, a 32-bit position, must hold the data tag's position plus 5.
constexpr qint64 DernierTagPossible = std::numeric_limits<std::int32_t>::max() - 5;
// The data size of an RF64 file is in its "ds64" chunk (after the 64-bit RIFF size); the 32-bit field
// holds this instead.
constexpr quint32 TailleDansDs64 = 0xFFFFFFFF;

bool EstTag(const char* octets, const char* tag) { return std::memcmp(octets, tag, 4) == 0; }

// Four printable ASCII characters, as every chunk tag is.
bool TagLisible(const char* octets)
{
    return std::all_of(octets, octets + 4, [](char c) { return c >= 0x20 && c <= 0x7e; });
}

// One reading of the chunk list: where its next chunk stands and what it has found up to there.
struct Lecture {
    qint64 position = DebutChunks;
    std::optional<ChunkWav> fmt;
    std::optional<ChunkWav> data;
    std::optional<std::uint64_t> tailleDs64;

    int Trouves() const { return int{fmt.has_value()} + int{data.has_value()}; }
    bool Complete() const { return Trouves() == 2; }
    // Two readings at the same place with the same findings go on alike: the second is not followed.
    auto Cle() const { return std::tuple(position, fmt.has_value(), data.has_value(), tailleDs64.has_value()); }
};

// Follows the readings of a chunk list, the reading of each missing pad byte kept for when the padded one
// breaks.
class Parcours {
public:
    Parcours(QIODevice& fichier, bool rf64, bool grosBoutiste)
        : m_fichier(fichier), m_fin(fichier.size()), m_rf64(rf64), m_grosBoutiste(grosBoutiste)
    {
    }

    Lecture Meilleure()
    {
        std::vector<Lecture> aSuivre{Lecture{}};
        Lecture meilleure;
        while (!aSuivre.empty()) {
            Lecture lecture = std::move(aSuivre.back());
            aSuivre.pop_back();
            while (!lecture.Complete() && Avancer(lecture, aSuivre)) {
            }
            if (lecture.Complete())
                return lecture;
            if (lecture.Trouves() > meilleure.Trouves())
                meilleure = lecture;
        }
        return meilleure;
    }

private:
    // Takes the reading past its next chunk; false where it ends or breaks.
    bool Avancer(Lecture& lecture, std::vector<Lecture>& aSuivre)
    {
        if (++m_chunksLus > ChunksParcourusMax || lecture.position + 8 > m_fin ||
            lecture.position > DernierTagPossible || !m_vues.insert(lecture.Cle()).second)
            return false;
        char entete[8];
        if (!LireA(m_fichier, lecture.position, entete, 8) || !TagLisible(entete))
            return false;
        ChunkWav chunk{lecture.position, Entier32(entete + 4, m_grosBoutiste)};
        char taille64[8];
        if (m_rf64 && EstTag(entete, "ds64") && chunk.taille >= 16 && LireA(m_fichier, chunk.Corps() + 8, taille64, 8))
            lecture.tailleDs64 = qFromLittleEndian<quint64>(taille64);
        if (EstTag(entete, "data") && !lecture.data) {
            if (chunk.taille == TailleDansDs64 && lecture.tailleDs64)
                chunk.taille = *lecture.tailleDs64;
            lecture.data = chunk;
        } else if (EstTag(entete, "fmt ") && !lecture.fmt) {
            lecture.fmt = chunk;
        }
        // A data chunk longer than the file (a recording cut short) still counts once both are found.
        if (lecture.Complete())
            return true;
        if (chunk.taille > static_cast<std::uint64_t>(m_fin - chunk.Corps()))
            return false;
        lecture.position = chunk.Corps() + static_cast<qint64>(chunk.taille);
        if (chunk.taille % 2 != 0) {
            aSuivre.push_back(lecture);  // the pad byte left out
            ++lecture.position;
        }
        return true;
    }

    QIODevice& m_fichier;
    const qint64 m_fin;
    const bool m_rf64;
    const bool m_grosBoutiste;
    int m_chunksLus = 0;
    std::set<decltype(Lecture{}.Cle())> m_vues;
};

}  // namespace

bool LireA(QIODevice& fichier, qint64 position, char* octets, qint64 taille)
{
    return fichier.seek(position) && fichier.read(octets, taille) == taille;
}

quint32 Entier32(const char* octets, bool grosBoutiste)
{
    return grosBoutiste ? qFromBigEndian<quint32>(octets) : qFromLittleEndian<quint32>(octets);
}

ChunksWav ParcourirChunks(QIODevice& fichier)
{
    ChunksWav chunks;
    char debut[DebutChunks];
    if (!LireA(fichier, 0, debut, DebutChunks))
        return chunks;
    const bool rf64 = EstTag(debut, "RF64");
    chunks.grosBoutiste = EstTag(debut, "RIFX");
    chunks.wave = (rf64 || chunks.grosBoutiste || EstTag(debut, "RIFF")) && EstTag(debut + 8, "WAVE");
    if (!chunks.wave) {
        chunks.grosBoutiste = false;
        return chunks;
    }
    const Lecture lecture = Parcours(fichier, rf64, chunks.grosBoutiste).Meilleure();
    chunks.fmt = lecture.fmt;
    chunks.data = lecture.data;
    return chunks;
}

}  // namespace pavelin
