/*
 * Reads what the extract displays share: an extract's times through the locale reader, the extract
 * count, a theme's index found by exact code, and a float narrowing that saturates to infinity.
 */
#include "transcriptions/donnees_extrait.h"

#include "shared/nombres.h"

#include <cmath>
#include <limits>

namespace pavelin {

std::optional<TempsExtrait> LireTempsExtrait(const EtatExtraits& extraits, std::int64_t k,
                                             const LecteurNombres& nombres)
{
    const std::optional<double> debut = nombres.Lire(extraits.XtrDeb[k]);
    const QString& texteFin = extraits.XtrFin[k];
    // An empty end yields 0 with sansFin set, while a non-empty end that fails to parse drops the
    // whole extract.
    const std::optional<double> fin = texteFin.isEmpty() ? std::optional<double>(0) : nombres.Lire(texteFin);
    if (!debut || !fin)
        return std::nullopt;
    return TempsExtrait{*debut, *fin, texteFin.isEmpty()};
}

std::int64_t NombreExtraits(const EtatExtraits& extraits) { return EntierArrondi(extraits.NbXtr); }

std::int64_t NumeroTheme(const EtatCorpus& corpus, const QString& code)
{
    std::int64_t t = 1;
    // With NbThm 3 and no match, t ends at 4, past the table.
    while (t <= corpus.NbThm && corpus.ThmCode[t] != code)
        ++t;
    return t;
}

float EnSimple(double valeur)
{
    constexpr float Infini = std::numeric_limits<float>::infinity();
    if (std::fabs(valeur) > std::numeric_limits<float>::max())
        return valeur > 0 ? Infini : -Infini;
    return static_cast<float>(valeur);
}

}  // namespace pavelin
