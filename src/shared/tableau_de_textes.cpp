#include "shared/tableau_de_textes.h"

#include <algorithm>
#include <limits>
#include <new>

namespace pavelin {

TableauDeTextes::TableauDeTextes(const std::vector<QStringView>& textes)
{
    qsizetype taille = 0;
    for (const QStringView texte : textes)
        taille += texte.size() + 1;
    // The places are 32-bit: a table of texts is one transcription's column, far below that.
    if (taille > std::numeric_limits<std::uint32_t>::max())
        throw std::bad_alloc();
    m_fins.reserve(textes.size());
    m_tampon = QString(taille, Qt::Uninitialized);
    char16_t* ecrit = reinterpret_cast<char16_t*>(m_tampon.data());
    char16_t* const debut = ecrit;
    for (const QStringView texte : textes) {
        ecrit = std::copy(texte.utf16(), texte.utf16() + texte.size(), ecrit);
        m_fins.push_back(static_cast<std::uint32_t>(ecrit - debut));
        *ecrit++ = u'\0';
    }
}

QStringView TableauDeTextes::Vue(std::int64_t i) const
{
    const std::size_t place = PlaceDansTableau(i);
    if (place >= m_fins.size())
        return {};
    return QStringView(m_tampon).sliced(Debut(place), m_fins[place] - Debut(place));
}

QString TableauDeTextes::operator[](std::int64_t i) const
{
    const std::size_t place = PlaceDansTableau(i);
    if (place >= m_fins.size())
        return {};
    QString::DataPointer partage = m_tampon.data_ptr();   // one more user of the buffer
    partage.ptr += Debut(place);
    partage.size = m_fins[place] - Debut(place);
    return QString(std::move(partage));
}

TableauDeTextes::operator Tableau<QString>() const
{
    Tableau<QString> textes;
    if (!m_fins.empty())
        textes.Redimensionner(static_cast<std::int64_t>(m_fins.size()) - 1);
    for (std::size_t i = 0; i < m_fins.size(); ++i)
        textes.Modifier(static_cast<std::int64_t>(i)) = (*this)[static_cast<std::int64_t>(i)];
    return textes;
}

void TableauDeTextes::Ecrire(std::size_t i, QStringView texte)
{
    std::vector<QStringView> textes(std::max(i + 1, m_fins.size()));
    for (std::size_t k = 0; k < m_fins.size(); ++k)
        textes[k] = Vue(static_cast<std::int64_t>(k));
    textes[i] = texte;
    *this = TableauDeTextes(textes);   // the views read the old buffer until the new one is whole
}

}  // namespace pavelin
