#include "shared/fichier_ecoute.h"

#include "shared/nombres.h"

#include <QFile>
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
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    const QByteArray octets = fichier.read(std::clamp<qint64>(nbTranches, 0, fichier.size()));
    if (fichier.error() != QFileDevice::NoError)
        return std::nullopt;
    return octets;
}

}  // namespace pavelin
