#pragma once

#include "shared/tableau.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace pavelin {

// A table of texts indexed from 0, read as a Tableau<QString> is, for the many short texts of a corpus that
// repeat a few values (the theme codes of its extracts, millions of them): each distinct text lies once in
// one buffer, followed by the 0 that ends every text, and each index holds the number of its text, in 16 bits
// while there are few enough distinct texts. A text read is an ordinary QString that shares the buffer.
class TableauDeTextes {
public:
    TableauDeTextes() = default;
    // Texts 0 to textes.size() - 1.
    explicit TableauDeTextes(const std::vector<QStringView>& textes);

    std::size_t Taille() const { return m_numeros16.size() + m_numeros32.size(); }
    // Empty past the end; a negative index is refused as a Tableau refuses it.
    QString operator[](std::int64_t i) const;
    QStringView Vue(std::int64_t i) const;   // good while the table is not written
    // The same texts as a Tableau<QString>.
    operator Tableau<QString>() const;

    // The distinct texts, numbered from 0 in the order they first come: what is worked out once for each
    // text serves every index that holds it.
    std::size_t Distincts() const { return m_fins.size(); }
    std::size_t NumeroDe(std::size_t i) const { return m_numeros32.empty() ? m_numeros16[i] : m_numeros32[i]; }
    QStringView Distinct(std::size_t numero) const;

    // The text at i, for writing (Modifier(i) = texte); the table grows to hold it. Each write makes the table
    // anew: tables are made whole, by the constructor, where it matters.
    EcritureDeTexte<TableauDeTextes> Modifier(std::int64_t i) { return {*this, PlaceDansTableau(i)}; }

private:
    friend class EcritureDeTexte<TableauDeTextes>;
    void Ecrire(std::size_t i, QStringView texte);
    template <typename Numero>
    void Numeroter(const std::vector<QStringView>& textes, std::vector<Numero>& numeros);

    QString m_tampon;
    std::vector<std::uint32_t> m_fins;        // where each distinct text ends in m_tampon, its 0 left out
    std::vector<std::uint16_t> m_numeros16;   // by index, while the distinct texts fit in 16 bits, else m_numeros32
    std::vector<std::uint32_t> m_numeros32;
};

}  // namespace pavelin
