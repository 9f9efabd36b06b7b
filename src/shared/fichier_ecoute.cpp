#include "shared/fichier_ecoute.h"

#include "shared/fichiers.h"
#include "shared/nombres.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pavelin {

std::int32_t NbTranchesEcoute(double duree)
{
    const double tranches = std::trunc(ArrondiPair(duree) / 10) + 10;
    if (std::isnan(tranches))
        return 0;
    return static_cast<std::int32_t>(std::clamp<double>(tranches, std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max()));
}

std::optional<QByteArray> LireFichierEcoute(const QString& chemin, std::int32_t nbTranches)
{
    FichierOrdinaire fichier(chemin);
    if (!fichier.Ouvert())
        return std::nullopt;
    // Read by pieces up to the count or the file's end, so that a huge count allocates nothing the file
    // does not hold, without asking the file's size.
    constexpr qint64 Morceau = 65536;
    QByteArray octets;
    while (octets.size() < nbTranches) {
        const qint64 avant = octets.size();
        octets.resize(avant + std::min<qint64>(Morceau, nbTranches - avant));
        const qint64 lus = fichier.Lire(octets.data() + avant, octets.size() - avant);
        if (lus < 0)
            return std::nullopt;
        octets.resize(avant + lus);
        if (lus == 0)
            break;
    }
    return octets;
}

}  // namespace pavelin
