/*
 * Implements the storage behind a window's elements. TextesPartages numbers each distinct Tag text
 * once, with a direct table for small decimal texts beside its hash. RaresPartagees counts
 * property sets and copies one on write. TextesDesElements keeps per-element texts in pages made
 * on demand. ReserveElements builds elements in blocks, reuses given-back numbers and finds an
 * array's elements by index.
 */
#include "host/element_hote.h"

#include "host/host_error.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>

namespace pavelin {

namespace {

// The whole number from 0 to 65,535 that a text is the decimal text of, as QString::number writes it;
// -1 for any other text.
int EntierDuTexte(const QString& texte)
{
    // Leading zeros and more than five digits are refused, so only the form QString::number writes
    // reaches the table: "007" gives -1 and is hashed as plain text.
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
    // The entry is made before the hash insert; if the insert throws, Oublier takes the fresh
    // number back so no value is left unreachable.
    const Numero n = m_textes.Nouvelle(TexteTenu{texte, -1});
    try {
        m_numeros.insert(texte, n);
    } catch (...) {
        m_textes.Oublier(n);
        throw;
    }
    return n;
}

TextesPartages::Numero TextesPartages::PrendreEntier(int n, const QString& texte)
{
    // The 65,536-slot table is made only when the first whole number is taken.
    if (m_parEntier.empty())
        m_parEntier.assign(EntiersRetenus, 0);
    Numero& numero = m_parEntier[n];
    if (numero) {
        Garder(numero);
        return numero;
    }
    numero = PrendreTexte(texte);
    // Recording the number lets Lacher clear this slot with the last holder, so the table never
    // points at a number given out again.
    m_textes[numero].entier = n;
    return numero;
}

void TextesPartages::Lacher(Numero n)
{
    m_textes.Lacher(n, [this](const TexteTenu& texte) {
        m_numeros.remove(texte.texte);
        if (texte.entier >= 0)
            m_parEntier[texte.entier] = 0;
    });
}

TextesElement& TextesDesElements::Ecrire(NumeroElement n)
{
    // Numbers start at 1: element 257 is page 1, slot 0.
    const std::size_t page = (n - 1) / TaillePage;
    if (page >= m_pages.size())
        m_pages.resize(page + 1);
    if (!m_pages[page])
        m_pages[page] = std::make_unique<std::array<TextesElement, TaillePage>>();
    return (*m_pages[page])[(n - 1) % TaillePage];
}

void TextesPartages::Vider()
{
    m_textes.Vider();
    m_numeros.clear();
    m_parEntier.clear();
}

RaresPartagees::Numero RaresPartagees::Nouvelles(std::uint16_t groupe, ProprietesRares proprietes)
{
    if (m_rares.Pleine(NumeroMax))
        throw HostError(QStringLiteral("Mémoire insuffisante"));
    return m_rares.Nouvelle(Rares{std::move(proprietes), groupe});
}

RaresPartagees::Numero RaresPartagees::Propres(Numero n)
{
    if (m_rares.Detenteurs(n) == 1)
        return n;
    // The copy is made while n is still held; if Nouvelles throws, the caller keeps holding n
    // unchanged.
    const Numero copie = Nouvelles(Groupe(n), (*this)[n]);
    Lacher(n);
    return copie;
}

std::size_t ReserveElements::Place(const GroupeHote& groupe, int index) const
{
    // Loaded one after the other from the template on, element i stands at place i; a new one goes last.
    const std::vector<NumeroElement>& elements = groupe.elements;
    if (elements.empty() || (*this)[elements.back()].index < index)
        return elements.size();
    // With no gap below index, index i sits at place i: in indexes 0,1,2,3,4, index 3 is checked
    // at place 3 without a search.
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
        // Stops before a block's numbers would pass the largest NumeroElement.
        if (m_blocs.size() >= (std::numeric_limits<NumeroElement>::max() - 1) / TailleBloc)
            throw std::bad_alloc();
        m_blocs.push_back(std::make_unique_for_overwrite<Bloc>());
        m_utilisesDernierBloc = 0;
    }
    // Only the next slot is constructed; Vider relies on this when it destroys just
    // m_utilisesDernierBloc elements of the last block.
    new (m_blocs.back()->octets + m_utilisesDernierBloc * sizeof(ElementHote)) ElementHote();
    ++m_utilisesDernierBloc;
    // Place plus one: the first slot of block 0 is number 1.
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
    // Set to TailleBloc so the next Nouveau starts a fresh block instead of writing into freed
    // memory.
    m_utilisesDernierBloc = TailleBloc;
    m_libres.clear();
}

}  // namespace pavelin
