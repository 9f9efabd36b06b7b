#include "wav/donnees_wav.h"

#include "wav/chunks_wav.h"

#include <QIODevice>
#include <utility>

namespace pavelin {

namespace {

constexpr qint64 TailleTampon = 255;

}  // namespace

bool Localiser_Donnees(QIODevice& fichier, DonneesWav& donnees)
{
    return Localiser_Donnees(fichier, ParcourirChunks(fichier), donnees);
}

bool Localiser_Donnees(QIODevice& fichier, const ChunksWav& chunks, DonneesWav& donnees)
{
    donnees.PosData = 4;
    donnees.TailleDonnees = 0;
    donnees.GrosBoutiste = chunks.grosBoutiste;
    // A file shorter than 255 bytes is searched in what it has.
    if (!fichier.seek(0))
        return false;
    donnees.Tampon = fichier.read(TailleTampon);
    if (chunks.data) {
        donnees.PosData = static_cast<std::int32_t>(chunks.data->position + 5);
        donnees.TailleDonnees = chunks.data->taille;
        return true;
    }
    // Without a chunk list to walk, the first occurrence wins (exact bytes), wherever it stands.
    const qsizetype p = donnees.Tampon.indexOf("data");
    if (p < 0)
        return false;
    donnees.PosData = static_cast<std::int32_t>(p + 5);
    char taille[4];
    if (!fichier.seek(p + 4) || fichier.read(taille, 4) != 4)
        return false;
    donnees.TailleDonnees = Entier32(taille, chunks.grosBoutiste);
    return true;
}

void PetitBoutiste16(char* octets, qint64 taille)
{
    for (qint64 i = 0; i + 1 < taille; i += 2)
        std::swap(octets[i], octets[i + 1]);
}

}  // namespace pavelin
