#include "shared/formater_duree.h"

#include "shared/nombres.h"

#include <cmath>
#include <cstdint>

namespace pavelin {

namespace {
QString DeuxChiffres(std::int64_t valeur)
{
    return valeur <= 0 ? QStringLiteral("00") : QString::number(valeur).rightJustified(2, u'0');
}
}  // namespace

QString Formater_Duree(double Secondes)
{
    // Hours are counted in 64 bits so that a damaged header's huge duration still reads right;
    // past the 64-bit range (no WAV header can give it) the value counts as not a number.
    if (!std::isfinite(Secondes) || Secondes <= -0.5 || Secondes >= 9e18)
        return QStringLiteral("00:00");
    const auto t = static_cast<std::int64_t>(ArrondiPair(Secondes));
    const std::int64_t h = t / 3600;
    const std::int64_t m = t % 3600 / 60;
    const std::int64_t s = t % 60;
    const QString heures = h > 0 ? QString::number(h) + u':' : QString();
    return heures + DeuxChiffres(m) + u':' + DeuxChiffres(s);
}

}  // namespace pavelin
