#include "shared/tableau_de_temps.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace pavelin {

namespace {

constexpr double PasUnNombre = std::numeric_limits<double>::quiet_NaN();

// A number's text as the table writes it back: its shortest digits that read back as it, without exponent
// (as times are written), with the given separator and minus sign. Room for the longest, the smallest
// denormal's 300-odd places.
class TexteDuNombre {
public:
    TexteDuNombre(double n, QChar separateur, QChar moins)
    {
        const auto [fin, erreur] = std::to_chars(m_chiffres.data(), m_chiffres.data() + m_chiffres.size(), n,
                                                 std::chars_format::fixed);
        m_taille = erreur == std::errc() ? static_cast<std::size_t>(fin - m_chiffres.data()) : 0;
        m_separateur = separateur.unicode();
        m_moins = moins.unicode();
    }

    bool operator==(QStringView texte) const
    {
        if (texte.size() != static_cast<qsizetype>(m_taille) || m_taille == 0)
            return false;
        for (std::size_t k = 0; k < m_taille; ++k) {
            if (texte[static_cast<qsizetype>(k)].unicode() != Caractere(k))
                return false;
        }
        return true;
    }

    QString Texte() const
    {
        QString texte(static_cast<qsizetype>(m_taille), Qt::Uninitialized);
        for (std::size_t k = 0; k < m_taille; ++k)
            texte[static_cast<qsizetype>(k)] = QChar(Caractere(k));
        return texte;
    }

private:
    char16_t Caractere(std::size_t k) const
    {
        switch (m_chiffres[k]) {
        case '.':
            return m_separateur;
        case '-':
            return m_moins;
        default:
            return static_cast<char16_t>(m_chiffres[k]);
        }
    }

    std::array<char, 400> m_chiffres;
    std::size_t m_taille;
    char16_t m_separateur;
    char16_t m_moins;
};

// Whether a text read as a number by a reader of this separator and minus sign is, from its shape alone, the
// text TexteDuNombre writes back: a plain decimal of 15 significant digits at most (a double tells apart every
// such decimal, so none shorter reads as the same number), with no zero that a shorter writing drops. Saves
// writing the number again for nearly every time of a corpus; when it says no, the texts are compared.
bool EcritureLaPlusCourte(QStringView texte, QChar separateur, QChar moins)
{
    // 32 characters keep the number far inside the normal doubles, where that holds.
    constexpr qsizetype ChiffresSurs = 15, LongueurSure = 32;
    if (texte.size() > LongueurSure)
        return false;
    qsizetype i = !texte.isEmpty() && texte.front() == moins ? 1 : 0;
    const qsizetype debutEntier = i;
    while (i < texte.size() && texte[i].unicode() >= u'0' && texte[i].unicode() <= u'9')
        ++i;
    const qsizetype chiffresEntiers = i - debutEntier;
    if (chiffresEntiers == 0 || (chiffresEntiers > 1 && texte[debutEntier] == u'0'))
        return false;
    qsizetype significatifs = texte[debutEntier] == u'0' ? 0 : chiffresEntiers;
    if (i < texte.size()) {
        if (texte[i] != separateur || i + 1 == texte.size() || texte.back() == u'0')
            return false;
        for (++i; i < texte.size(); ++i) {
            if (texte[i].unicode() < u'0' || texte[i].unicode() > u'9')
                return false;
            if (significatifs > 0 || texte[i] != u'0')
                ++significatifs;
        }
    }
    return significatifs <= ChiffresSurs;
}

// Where the text kept for index i is, or would go.
template <typename Gardes>
auto PlaceDeGarde(Gardes& gardes, std::size_t i)
{
    return std::lower_bound(gardes.begin(), gardes.end(), i, [](const auto& g, std::size_t j) { return g.i < j; });
}

}  // namespace

TableauDeTemps::TableauDeTemps(std::size_t taille, const LecteurNombres& lecteur)
    : m_nombres(taille, PasUnNombre), m_separateur(lecteur.Separateur()), m_moins(lecteur.Moins())
{
}

double TableauDeTemps::Poser(std::size_t i, QStringView texte, const LecteurNombres& lecteur)
{
    const double nombre = lecteur.Lire(texte).value_or(PasUnNombre);
    m_nombres[i] = nombre;
    const bool memeEcriture = lecteur.Separateur() == m_separateur && lecteur.Moins() == m_moins;
    const bool ecritDeNouveau = std::isnan(nombre)
                                    ? texte.isEmpty()
                                    : (memeEcriture && EcritureLaPlusCourte(texte, m_separateur, m_moins))
                                          || TexteDuNombre(nombre, m_separateur, m_moins) == texte;
    const auto place = PlaceDeGarde(m_gardes, i);
    const bool garde = place != m_gardes.end() && place->i == i;
    if (ecritDeNouveau) {
        if (garde)
            m_gardes.erase(place);
    } else if (garde) {
        place->texte = texte.toString();
    } else {
        m_gardes.insert(place, TexteGarde{i, texte.toString()});
    }
    return nombre;
}

const TableauDeTemps::TexteGarde* TableauDeTemps::Garde(std::size_t i) const
{
    const auto place = PlaceDeGarde(m_gardes, i);
    return place != m_gardes.end() && place->i == i ? &*place : nullptr;
}

QString TableauDeTemps::operator[](std::int64_t i) const
{
    const std::size_t place = PlaceDansTableau(i);
    if (place >= Taille())
        return {};
    if (const TexteGarde* garde = Garde(place))
        return garde->texte;
    const double nombre = m_nombres[place];
    return std::isnan(nombre) ? QString() : TexteDuNombre(nombre, m_separateur, m_moins).Texte();
}

EcritureDeTexte<TableauDeTemps> TableauDeTemps::Modifier(std::int64_t i)
{
    const std::size_t place = PlaceDansTableau(i);
    if (place >= Taille())
        m_nombres.resize(place + 1, PasUnNombre);
    return {*this, place};
}

}  // namespace pavelin
