#pragma once

#include <cstddef>
#include <vector>

namespace pavelin {

// A table indexed from 0 whose upper bound is a size the corpus code asks for, not a hard limit:
// writing past the end grows it, reading past the end gives an empty element.
template <typename T>
class Tableau {
public:
    // Creates the table anew with indices 0 to dernierIndice, every element empty.
    void Recreer(std::size_t dernierIndice) { m_elements.assign(dernierIndice + 1, T{}); }
    // Changes the bounds to 0 to dernierIndice, keeping the elements that stay inside.
    void Redimensionner(std::size_t dernierIndice) { m_elements.resize(dernierIndice + 1); }

    std::size_t Taille() const { return m_elements.size(); }

    T& operator[](std::size_t i)
    {
        if (i >= m_elements.size())
            m_elements.resize(i + 1);
        return m_elements[i];
    }
    const T& operator[](std::size_t i) const
    {
        static const T vide{};
        return i < m_elements.size() ? m_elements[i] : vide;
    }

private:
    std::vector<T> m_elements;
};

}  // namespace pavelin
