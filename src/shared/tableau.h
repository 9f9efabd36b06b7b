#pragma once

#include "shared/erreur_execution.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pavelin {

// The refusal of index i, outside the table.
inline ErreurExecution HorsDuTableau(std::int64_t i)
{
    return ErreurExecution(QStringLiteral("L'indice n'appartient pas à la sélection (%1)").arg(i));
}

// The place of index i in a table; a negative index is refused, as an index outside any table.
inline std::size_t PlaceDansTableau(std::int64_t i)
{
    if (i < 0)
        throw HorsDuTableau(i);
    return static_cast<std::size_t>(i);
}

// A table indexed from 0 whose upper bound is a size the corpus code asks for, not a hard limit:
// writing past the end grows it, reading past the end gives an empty element and changes nothing
// (Lire refuses it instead).
// A negative index is refused (ErreurExecution), as an index outside any table.
template <typename T>
class Tableau {
public:
    // Creates the table anew with indices 0 to dernierIndice, every element empty.
    void Recreer(std::int64_t dernierIndice) { m_elements.assign(Place(dernierIndice) + 1, T{}); }
    // Changes the bounds to 0 to dernierIndice, keeping the elements that stay inside.
    void Redimensionner(std::int64_t dernierIndice) { m_elements.resize(Place(dernierIndice) + 1); }

    std::size_t Taille() const { return m_elements.size(); }

    // Reading never grows the table.
    const T& operator[](std::int64_t i) const
    {
        static const T vide{};
        const std::size_t place = Place(i);
        return place < m_elements.size() ? m_elements[place] : vide;
    }

    // Reading where an index past the end is outside the table and refused, as a negative one is: for the
    // statements that must fail there rather than read an empty element.
    const T& Lire(std::int64_t i) const
    {
        if (Place(i) >= m_elements.size())
            throw HorsDuTableau(i);
        return m_elements[static_cast<std::size_t>(i)];
    }

    // The element at i, for writing; the table grows to hold it.
    T& Modifier(std::int64_t i)
    {
        const std::size_t place = Place(i);
        if (place >= m_elements.size())
            m_elements.resize(place + 1);
        return m_elements[place];
    }

private:
    static std::size_t Place(std::int64_t i) { return PlaceDansTableau(i); }

    std::vector<T> m_elements;
};

// The text at one index of a table of texts, for writing (table.Modifier(i) = texte): Table::Ecrire(i, texte)
// writes it.
template <typename Table>
class EcritureDeTexte {
public:
    EcritureDeTexte(Table& table, std::size_t i) : m_table(table), m_i(i) {}
    EcritureDeTexte& operator=(const QString& texte)
    {
        m_table.Ecrire(m_i, texte);
        return *this;
    }

private:
    Table& m_table;
    std::size_t m_i;
};

}  // namespace pavelin
