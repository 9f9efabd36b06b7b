#include "shared/fichier_ecoute.h"

#include "shared/fichiers.h"
#include "shared/nombres.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pavelin {

std::int32_t NbTranchesEcoute(double duree)
{
    if (std::isnan(duree))
        return 0;  // a duration that is no number has no slices to count
    // The quotient is at most a tenth of the 64-bit range: adding 10 cannot overflow.
    const std::int64_t tranches = DivisionEntiere(duree, 10) + 10;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(tranches, std::numeric_limits<std::int32_t>::min(),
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
