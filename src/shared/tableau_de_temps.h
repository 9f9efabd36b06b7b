#pragma once

#include "shared/nombres.h"
#include "shared/tableau.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace pavelin {

// A table of times indexed from 0, read as a Tableau<QString> is: the times of a corpus's extracts, texts
// read as numbers in the user's locale, millions of them. Each is kept as its number only, and its text
// written again from it when read: the shortest digits that read back as the number, the decimal separator
// and minus sign of the locale it was read in. The rare text that reads otherwise (blanks, a zero too many,
// no number at all) is kept as it is, beside.
class TableauDeTemps {
public:
    TableauDeTemps() = default;
    // Texts 0 to taille - 1, empty until set, read in the locale of `lecteur`.
    TableauDeTemps(std::size_t taille, const LecteurNombres& lecteur);

    // Sets text i, which must lie inside the table; gives its number (NaN when it is none).
    double Poser(std::size_t i, QStringView texte, const LecteurNombres& lecteur);

    std::size_t Taille() const { return m_nombres.size(); }
    // Empty past the end; a negative index is refused as a Tableau refuses it.
    QString operator[](std::int64_t i) const;
    // Read for every extract of every interview as the bars are drawn.
    bool Vide(std::int64_t i) const
    {
        // A number is never read from an empty text, and an empty text is never kept beside.
        const std::size_t place = PlaceDansTableau(i);
        return place >= Taille() || (std::isnan(m_nombres[place]) && (m_gardes.empty() || !Garde(place)));
    }
    // The text read as a number in the user's locale; NaN when it is none, or past the end.
    double Nombre(std::int64_t i) const
    {
        const std::size_t place = PlaceDansTableau(i);
        return place < Taille() ? m_nombres[place] : std::numeric_limits<double>::quiet_NaN();
    }

    // The text at i, for writing (Modifier(i) = texte), read in the user's locale; the table grows to hold it.
    EcritureDeTexte<TableauDeTemps> Modifier(std::int64_t i);

private:
    friend class EcritureDeTexte<TableauDeTemps>;
    void Ecrire(std::size_t i, QStringView texte) { Poser(i, texte, LecteurNombres()); }

    // A text that its number does not write back.
    struct TexteGarde {
        std::size_t i;
        QString texte;
    };
    const TexteGarde* Garde(std::size_t i) const;

    std::vector<double> m_nombres;      // NaN where the text is empty or no number
    std::vector<TexteGarde> m_gardes;   // by ascending i
    QChar m_separateur = u'.';
    QChar m_moins = u'-';
};

}  // namespace pavelin
