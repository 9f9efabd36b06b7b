/*
 * Turns a theme's colour text into a colour: digits after "&H" are read as hexadecimal, anything
 * else as a locale number rounded half to even, both masked to their low 24 bits. Unreadable or
 * overlarge text gives white.
 */
#include "host/couleur_theme.h"

#include "shared/nombres.h"

#include <cmath>
#include <cstdint>

namespace pavelin {

namespace {

constexpr Couleur Blanc = 0xFFFFFF;
constexpr std::uint64_t Bas24Bits = 0xFFFFFF;

}  // namespace

Couleur CouleurTheme(const QString& texte, const LecteurNombres& nombres)
{
    const QString t = texte.trimmed();
    if (texte.isEmpty())
        return 0;
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        bool ok = false;
        const qulonglong valeur = t.mid(2).toULongLong(&ok, 16);
        return ok ? static_cast<Couleur>(valeur & Bas24Bits) : Blanc;
    }
    const std::optional<double> nombre = nombres.Lire(t);
    if (!nombre)
        return Blanc;
    const double arrondi = ArrondiPair(*nombre);
    // The cast to int64 is defined only below 2^63 in magnitude, and NaN fails this test too; -1,
    // for example, becomes 0xFFFFFF.
    if (!(std::fabs(arrondi) < 0x1p63))
        return Blanc;
    // Two's complement, as a negative colour number is stored.
    return static_cast<Couleur>(static_cast<std::uint64_t>(static_cast<std::int64_t>(arrondi)) & Bas24Bits);
}

Couleur CouleurTheme(const QString& texte) { return CouleurTheme(texte, LecteurNombres()); }

}  // namespace pavelin
