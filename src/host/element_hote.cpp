#include "host/element_hote.h"

#include "host/host_error.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>

namespace pavelin {

TextesPartages::TextesPartages() { Vider(); }

namespace {

// The whole number from 0 to 65,535 that a text is the decimal text of, as QString::number writes it;
// -1 for any other text.
int EntierDuTexte(const QString& texte)
{
    if (texte.isEmpty() || texte.size() > 5 || (texte.size() > 1 && texte.front() == u'0'))
        return -1;
    int n = 0;
    for (const QChar c : texte) {
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n < TextesPartages::EntiersRetenus ? n : -1;
}

}  // namespace

TextesPartages::Numero TextesPartages::Prendre(const QString& texte)
{
    if (texte.isEmpty())
        return 0;
    // Most texts elements hold are numbers (interviews, extracts, rows), found without hashing them.
    if (const int n = EntierDuTexte(texte); n >= 0)
        return PrendreEntier(n, texte);
    return PrendreTexte(texte);
}

TextesPartages::Numero TextesPartages::PrendreNombre(int n)
{
    if (!m_parEntier.empty()) {
        if (const Numero numero = m_parEntier[n]) {
            Garder(numero);
            return numero;
        }
    }
    return PrendreEntier(n, QString::number(n));
}

TextesPartages::Numero TextesPartages::PrendreTexte(const QString& texte)
{
    const auto trouve = m_numeros.constFind(texte);
    if (trouve != m_numeros.constEnd()) {
        Garder(*trouve);
        return *trouve;
    }
    Numero n;
    if (m_libres.empty()) {
        // Room to free every text, so that letting one go never fails.
        if (m_libres.capacity() < m_textes.size() + 1)
            m_libres.reserve(2 * (m_textes.size() + 1));
        m_textes.emplace_back();
        n = static_cast<Numero>(m_textes.size() - 1);
    } else {
        n = m_libres.back();
        m_libres.pop_back();
    }
    try {
        m_numeros.insert(texte, n);
    } catch (...) {
        m_libres.push_back(n);
        throw;
    }
    m_textes[n] = Entree{texte, 1, -1};
    return n;
}

TextesPartages::Numero TextesPartages::PrendreEntier(int n, const QString& texte)
{
    if (m_parEntier.empty())
        m_parEntier.assign(EntiersRetenus, 0);
    Numero& numero = m_parEntier[n];
    if (numero) {
        Garder(numero);
        return numero;
    }
    numero = PrendreTexte(texte);
    m_textes[numero].entier = n;
    return numero;
}

void TextesPartages::Garder(Numero n)
{
    if (n)
        ++m_textes[n].detenteurs;
}

void TextesPartages::Lacher(Numero n)
{
    if (!n || --m_textes[n].detenteurs > 0)
        return;
    Entree& entree = m_textes[n];
    m_numeros.remove(entree.texte);
    if (entree.entier >= 0)
        m_parEntier[entree.entier] = 0;
    entree = Entree();
    m_libres.push_back(n);   // within the capacity reserved
}

TextesElement& TextesDesElements::Ecrire(NumeroElement n)
{
    const std::size_t page = (n - 1) / TaillePage;
    if (page >= m_pages.size())
        m_pages.resize(page + 1);
    if (!m_pages[page])
        m_pages[page] = std::make_unique<std::array<TextesElement, TaillePage>>();
    return (*m_pages[page])[(n - 1) % TaillePage];
}

void TextesPartages::Vider()
{
    m_textes.assign(1, Entree());
    m_numeros.clear();
    m_parEntier.clear();
    m_libres.clear();
}

RaresPartagees::Numero RaresPartagees::Nouvelles(std::uint16_t groupe, ProprietesRares proprietes)
{
    Numero n;
    if (!m_libres.empty()) {
        n = m_libres.back();
        m_libres.pop_back();
    } else {
        if (m_entrees.size() > NumeroMax)
            throw HostError(QStringLiteral("Mémoire insuffisante"));
        // Room to free every set, so that letting one go never fails.
        if (m_libres.capacity() < m_entrees.size() + 1)
            m_libres.reserve(2 * (m_entrees.size() + 1));
        m_entrees.emplace_back();
        n = static_cast<Numero>(m_entrees.size() - 1);
    }
    m_entrees[n] = Entree{std::move(proprietes), 1, groupe};
    return n;
}

void RaresPartagees::Garder(Numero n)
{
    if (n)
        ++m_entrees[n].detenteurs;
}

void RaresPartagees::Lacher(Numero n)
{
    if (!n || --m_entrees[n].detenteurs > 0)
        return;
    m_entrees[n].proprietes.reset();
    m_libres.push_back(n);   // within the capacity reserved
}

RaresPartagees::Numero RaresPartagees::Propres(Numero n)
{
    const Entree& partagee = m_entrees[n];
    if (partagee.detenteurs == 1)
        return n;
    const Numero copie = Nouvelles(partagee.groupe, *partagee.proprietes);
    Lacher(n);
    return copie;
}

void RaresPartagees::Vider()
{
    // The defaults stay at 0: emptying allocates nothing, so that a window whose design failed is emptied.
    if (m_entrees.empty())
        m_entrees.push_back(Entree{ProprietesRares(), 0, 0});
    m_entrees.resize(1);
    m_libres.clear();
}

std::size_t ReserveElements::Place(const GroupeHote& groupe, int index) const
{
    // Loaded one after the other from the template on, element i stands at place i; a new one goes last.
    const std::vector<NumeroElement>& elements = groupe.elements;
    if (elements.empty() || (*this)[elements.back()].index < index)
        return elements.size();
    if (index >= 0 && static_cast<std::size_t>(index) < elements.size() && (*this)[elements[index]].index == index)
        return static_cast<std::size_t>(index);
    return std::lower_bound(elements.begin(), elements.end(), index,
                            [this](NumeroElement e, int i) { return (*this)[e].index < i; })
           - elements.begin();
}

NumeroElement ReserveElements::NumeroDe(const GroupeHote& groupe, int index) const
{
    const std::size_t place = Place(groupe, index);
    return place < groupe.elements.size() && (*this)[groupe.elements[place]].index == index ? groupe.elements[place] : 0;
}

ElementHote* ReserveElements::Trouver(const GroupeHote& groupe, int index) const { return De(NumeroDe(groupe, index)); }

NumeroElement ReserveElements::Nouveau()
{
    if (!m_libres.empty()) {
        const NumeroElement n = m_libres.back();
        m_libres.pop_back();
        // Elements are given out one after the other, each written at once: the one given a few calls
        // from now is fetched into the cache while this one is being written.
        constexpr std::size_t Avance = 8;
        if (m_libres.size() >= Avance)
            __builtin_prefetch(&(*this)[m_libres[m_libres.size() - Avance]], 1);
        return n;
    }
    if (m_utilisesDernierBloc == TailleBloc) {
        if (m_blocs.size() >= (std::numeric_limits<NumeroElement>::max() - 1) / TailleBloc)
            throw std::bad_alloc();
        m_blocs.push_back(std::make_unique_for_overwrite<Bloc>());
        m_utilisesDernierBloc = 0;
    }
    new (m_blocs.back()->octets + m_utilisesDernierBloc * sizeof(ElementHote)) ElementHote();
    ++m_utilisesDernierBloc;
    return static_cast<NumeroElement>((m_blocs.size() - 1) * TailleBloc + m_utilisesDernierBloc);
}

void ReserveElements::Rendre(NumeroElement n)
{
    (*this)[n] = ElementHote();
    m_libres.push_back(n);
}

void ReserveElements::Vider()
{
    for (std::size_t b = 0; b < m_blocs.size(); ++b) {
        const std::size_t faits = b + 1 == m_blocs.size() ? m_utilisesDernierBloc : TailleBloc;
        std::destroy_n(std::launder(reinterpret_cast<ElementHote*>(m_blocs[b]->octets)), faits);
    }
    m_blocs.clear();
    m_utilisesDernierBloc = TailleBloc;
    m_libres.clear();
}

}  // namespace pavelin
