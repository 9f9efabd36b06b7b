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
    m_tampon = QString(taille, Qt::Uninitialized);
    if (taille <= std::numeric_limits<std::uint16_t>::max())
        Remplir(textes, m_fins16);
    else
        Remplir(textes, m_fins32);
}

template <typename Place>
void TableauDeTextes::Remplir(const std::vector<QStringView>& textes, std::vector<Place>& fins)
{
    fins.reserve(textes.size());
    char16_t* ecrit = reinterpret_cast<char16_t*>(m_tampon.data());
    char16_t* const debut = ecrit;
    for (const QStringView texte : textes) {
        ecrit = std::copy(texte.utf16(), texte.utf16() + texte.size(), ecrit);
        fins.push_back(static_cast<Place>(ecrit - debut));
        *ecrit++ = u'\0';
    }
}

QStringView TableauDeTextes::Vue(std::int64_t i) const
{
    const std::size_t place = PlaceDansTableau(i);
    if (place >= Taille())
        return {};
    return QStringView(m_tampon).sliced(Debut(place), Fin(place) - Debut(place));
}

QString TableauDeTextes::operator[](std::int64_t i) const
{
    const std::size_t place = PlaceDansTableau(i);
    if (place >= Taille())
        return {};
    QString::DataPointer partage = m_tampon.data_ptr();   // one more user of the buffer
    partage.ptr += Debut(place);
    partage.size = Fin(place) - Debut(place);
    return QString(std::move(partage));
}

TableauDeTextes::operator Tableau<QString>() const
{
    Tableau<QString> textes;
    if (Taille() > 0)
        textes.Redimensionner(static_cast<std::int64_t>(Taille()) - 1);
    for (std::size_t i = 0; i < Taille(); ++i)
        textes.Modifier(static_cast<std::int64_t>(i)) = (*this)[static_cast<std::int64_t>(i)];
    return textes;
}

void TableauDeTextes::Ecrire(std::size_t i, QStringView texte)
{
    std::vector<QStringView> textes(std::max(i + 1, Taille()));
    for (std::size_t k = 0; k < Taille(); ++k)
        textes[k] = Vue(static_cast<std::int64_t>(k));
    textes[i] = texte;
    *this = TableauDeTextes(textes);   // the views read the old buffer until the new one is whole
}

}  // namespace pavelin
