#include "host/element_hote.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

namespace pavelin {

std::vector<ElementHote*>::iterator GroupeHote::Place(int index)
{
    // Loaded one after the other from the template on, element i stands at place i; a new one goes last.
    if (elements.empty() || elements.back()->index < index)
        return elements.end();
    if (index >= 0 && static_cast<std::size_t>(index) < elements.size() && elements[index]->index == index)
        return elements.begin() + index;
    return std::lower_bound(elements.begin(), elements.end(), index,
                            [](const ElementHote* e, int i) { return e->index < i; });
}

ElementHote* GroupeHote::Trouver(int index)
{
    const auto place = Place(index);
    return place != elements.end() && (*place)->index == index ? *place : nullptr;
}

ElementHote& ReserveElements::Nouveau()
{
    if (!m_libres.empty()) {
        ElementHote& e = *m_libres.back();
        m_libres.pop_back();
        // Elements are given out one after the other, each written at once: the one given a few calls
        // from now is fetched into the cache while this one is being written.
        constexpr std::size_t Avance = 8;
        if (m_libres.size() >= Avance) {
            constexpr std::uintptr_t Ligne = 64;
            const auto prochain = reinterpret_cast<std::uintptr_t>(m_libres[m_libres.size() - Avance]);
            for (std::uintptr_t l = prochain & ~(Ligne - 1); l < prochain + sizeof(ElementHote); l += Ligne)
                __builtin_prefetch(reinterpret_cast<const void*>(l), 1);
        }
        return e;
    }
    if (m_utilisesDernierBloc == TailleBloc) {
        m_blocs.push_back(std::make_unique_for_overwrite<Bloc>());
        m_utilisesDernierBloc = 0;
    }
    ElementHote* e = new (m_blocs.back()->octets + m_utilisesDernierBloc * sizeof(ElementHote)) ElementHote();
    ++m_utilisesDernierBloc;
    return *e;
}

void ReserveElements::Rendre(ElementHote& e)
{
    e = ElementHote();
    m_libres.push_back(&e);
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
