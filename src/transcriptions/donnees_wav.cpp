#include "transcriptions/donnees_wav.h"

#include <QIODevice>
#include <QtEndian>

namespace pavelin {

namespace {
constexpr qint64 TailleTampon = 255;
}

bool Localiser_Donnees(QIODevice& fichier, DonneesWav& donnees)
{
    // A file shorter than 255 bytes is searched in what it has.
    if (!fichier.seek(0))
        return false;
    donnees.Tampon = fichier.read(TailleTampon);
    const qsizetype p = donnees.Tampon.indexOf("data");  // 0-based; exact bytes, first occurrence wins
    donnees.PosData = static_cast<std::int32_t>(p + 1) + 4;
    donnees.TailleDonnees = 0;
    if (p < 0)
        return false;
    // The size field may reach past the 255 bytes: it is read from the file itself.
    char taille[4];
    if (!fichier.seek(p + 4) || fichier.read(taille, 4) != 4)
        return false;
    donnees.TailleDonnees = qFromLittleEndian<quint32>(taille);
    return true;
}

}  // namespace pavelin
