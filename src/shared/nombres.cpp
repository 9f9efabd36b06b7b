#include "shared/nombres.h"

#include <QtGlobal>
#include <cfenv>
#include <cmath>

namespace pavelin {

double ArrondiPair(double valeur)
{
    // nearbyint follows the current rounding mode; the program never leaves FE_TONEAREST.
    Q_ASSERT(std::fegetround() == FE_TONEAREST);
    return std::nearbyint(valeur);
}

std::int64_t DivisionEntiere(double dividende, double diviseur)
{
    const auto a = static_cast<std::int64_t>(ArrondiPair(dividende));
    const auto b = static_cast<std::int64_t>(ArrondiPair(diviseur));
    Q_ASSERT(b != 0);
    return a / b;
}

QString FormaterUneDecimale(double valeur, const QLocale& locale)
{
    double dixiemes = std::round(valeur * 10.0);
    if (dixiemes == 0.0)
        dixiemes = 0.0;  // no "-0,0"
    return locale.toString(dixiemes / 10.0, 'f', 1);
}

}  // namespace pavelin
