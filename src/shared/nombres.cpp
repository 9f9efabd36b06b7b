#include "shared/nombres.h"

#include "shared/erreur_execution.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace pavelin {

double ArrondiPair(double valeur)
{
    // nearbyint follows the current rounding mode; the program never leaves FE_TONEAREST.
    Q_ASSERT(std::fegetround() == FE_TONEAREST);
    return std::nearbyint(valeur);
}

std::int32_t EntierArrondi(double valeur)
{
    const double arrondi = ArrondiPair(valeur);
    constexpr double Min = std::numeric_limits<std::int32_t>::min();
    constexpr double Max = std::numeric_limits<std::int32_t>::max();
    if (!(arrondi >= Min && arrondi <= Max))  // NaN too
        throw ErreurExecution(QStringLiteral("Dépassement de capacité (%1)").arg(valeur));
    return static_cast<std::int32_t>(arrondi);
}

namespace {

// A whole number (not NaN) as a 64-bit integer, held to that range: a cast of a value outside it is
// undefined.
std::int64_t Sature(double entier)
{
    constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    constexpr double Borne = -static_cast<double>(Min);  // 2^63, exactly
    if (entier >= Borne)
        return Max;
    if (entier <= -Borne)
        return Min;
    return static_cast<std::int64_t>(entier);
}

}  // namespace

std::int64_t DivisionEntiere(double dividende, double diviseur)
{
    if (std::isnan(dividende) || std::isnan(diviseur))
        return 0;
    const std::int64_t a = Sature(ArrondiPair(dividende));
    const std::int64_t b = Sature(ArrondiPair(diviseur));
    if (b == 0)
        return 0;
    if (b == -1 && a == std::numeric_limits<std::int64_t>::min())
        return std::numeric_limits<std::int64_t>::max();
    return a / b;
}

float EnFlottant(double valeur)
{
    constexpr double Max = std::numeric_limits<float>::max();
    return static_cast<float>(std::isnan(valeur) ? valeur : std::clamp(valeur, -Max, Max));
}

QString FormaterUneDecimale(double valeur, const QLocale& locale)
{
    double dixiemes = std::round(valeur * 10.0);
    if (dixiemes == 0.0)
        dixiemes = 0.0;  // no "-0,0"
    return locale.toString(dixiemes / 10.0, 'f', 1);
}

double NombreEnTete(QStringView texte)
{
    // Gathers sign, digits and one period, skipping blanks, then converts with the C++ parser,
    // which knows no locale.
    std::string nombre;
    bool chiffre = false;
    bool point = false;
    for (const QChar c : texte) {
        if (c == u' ' || c == u'\t')
            continue;
        const bool signe = (c == u'-' || c == u'+') && nombre.empty();
        const bool estChiffre = c >= u'0' && c <= u'9';
        const bool estPoint = c == u'.' && !point;
        if (!signe && !estChiffre && !estPoint)
            break;
        nombre += c.toLatin1();
        chiffre = chiffre || estChiffre;
        point = point || estPoint;
    }
    if (!chiffre)
        return 0;
    const char* debut = nombre.data() + (nombre.front() == '+' ? 1 : 0);
    const char* fin = nombre.data() + nombre.size();
    double valeur = 0;
    if (std::from_chars(debut, fin, valeur).ec == std::errc::result_out_of_range) {
        // Too many digits for a double: huge when a digit other than 0 stands before the point, else tiny.
        const bool grand = std::string_view(nombre).substr(0, nombre.find('.')).find_first_of("123456789")
                           != std::string_view::npos;
        return grand ? (nombre.front() == '-' ? -HUGE_VAL : HUGE_VAL) : 0.0;
    }
    return valeur;
}

std::optional<int> NumeroEnTete(QStringView texte, int min, int max)
{
    const double numero = ArrondiPair(NombreEnTete(texte));
    if (!(numero >= min && numero <= max))
        return std::nullopt;
    return static_cast<int>(numero);
}

namespace {

QChar CaractereUnique(const QString& texte) { return texte.size() == 1 ? texte.front() : QChar(); }

}  // namespace

LecteurNombres::LecteurNombres(const QLocale& locale)
    : m_locale(locale), m_separateur(CaractereUnique(locale.decimalPoint())), m_moins(CaractereUnique(locale.negativeSign()))
{
}

namespace {

// Digits and decimals few enough for the quick conversion: every whole number up to 2^53 and every power of
// ten up to 10^22 is exact in a double, so that their quotient, rounded once, is the correctly rounded value
// of the text, as from_chars gives it, at a fraction of its cost.
constexpr std::uint64_t MantisseExacte = std::uint64_t{1} << 53;
constexpr std::array<double, 23> PuissancesDeDix{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

std::optional<double> LecteurNombres::Lire(QStringView texte) const
{
    const QStringView t = texte.trimmed();
    std::array<char, 32> nombre;
    std::size_t n = 0;
    qsizetype chiffresAvant = 0;
    qsizetype chiffresApres = -1;  // -1 until the separator
    std::uint64_t mantisse = 0;    // the digits read, while they stay below 2^64
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (n == nombre.size())
            return LireParLaLocale(t);
        if (c >= u'0' && c <= u'9') {
            nombre[n++] = static_cast<char>(c.unicode());
            if (mantisse <= MantisseExacte)
                mantisse = mantisse * 10 + (c.unicode() - u'0');
            if (chiffresApres < 0)
                ++chiffresAvant;
            else
                ++chiffresApres;
        } else if (i == 0 && c == m_moins && !c.isNull()) {
            nombre[n++] = '-';
        } else if (c == m_separateur && !c.isNull() && chiffresApres < 0 && chiffresAvant > 0) {
            nombre[n++] = '.';
            chiffresApres = 0;
        } else {
            return LireParLaLocale(t);
        }
    }
    if (chiffresAvant == 0 || chiffresApres == 0)
        return LireParLaLocale(t);
    const qsizetype decimales = std::max<qsizetype>(chiffresApres, 0);
    if (mantisse <= MantisseExacte && decimales < qsizetype(PuissancesDeDix.size())) {
        const double valeur = static_cast<double>(mantisse) / PuissancesDeDix[decimales];
        return nombre[0] == '-' ? -valeur : valeur;
    }
    double valeur = 0;
    if (std::from_chars(nombre.data(), nombre.data() + n, valeur).ec != std::errc())
        return LireParLaLocale(t);
    return valeur;
}

std::optional<double> LecteurNombres::LireParLaLocale(QStringView texte) const
{
    bool ok = false;
    const double valeur = m_locale.toDouble(texte, &ok);
    if (!ok || !std::isfinite(valeur))
        return std::nullopt;
    return valeur;
}

}  // namespace pavelin
