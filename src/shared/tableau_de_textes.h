#pragma once

#include "shared/tableau.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace pavelin {

// A table of texts indexed from 0, read as a Tableau<QString> is, for the many short texts of a corpus (the
// times and theme codes of its extracts, millions of them): the texts lie end to end in one buffer, each
// followed by the 0 that ends every text, with the place each one ends at, instead of a QString each.
// A text read is an ordinary QString that shares the buffer. The places take 16 bits each when the buffer
// fits in them, as the column of an ordinary transcription does.
class TableauDeTextes {
public:
    TableauDeTextes() = default;
    // Texts 0 to textes.size() - 1.
    explicit TableauDeTextes(const std::vector<QStringView>& textes);

    std::size_t Taille() const { return m_fins16.size() + m_fins32.size(); }
    // Empty past the end; a negative index is refused as a Tableau refuses it.
    QString operator[](std::int64_t i) const;
    QStringView Vue(std::int64_t i) const;   // good while the table is not written
    // The same texts as a Tableau<QString>.
    operator Tableau<QString>() const;

    // The text at i, for writing (Modifier(i) = texte); the table grows to hold it. Each write makes the buffer
    // anew: tables are made whole, by the constructor, where it matters.
    EcritureDeTexte<TableauDeTextes> Modifier(std::int64_t i) { return {*this, PlaceDansTableau(i)}; }

private:
    friend class EcritureDeTexte<TableauDeTextes>;
    void Ecrire(std::size_t i, QStringView texte);
    // Copies the texts end to end into m_tampon, sized for them, and where each ends into fins.
    template <typename Place>
    void Remplir(const std::vector<QStringView>& textes, std::vector<Place>& fins);
    // Where text i ends in m_tampon, its 0 left out.
    qsizetype Fin(std::size_t i) const { return m_fins32.empty() ? qsizetype{m_fins16[i]} : qsizetype{m_fins32[i]}; }
    qsizetype Debut(std::size_t i) const { return i == 0 ? 0 : Fin(i - 1) + 1; }

    QString m_tampon;
    std::vector<std::uint16_t> m_fins16;   // the places when m_tampon fits in 16 bits, else m_fins32
    std::vector<std::uint32_t> m_fins32;
};

}  // namespace pavelin
