/*
 * Builds the table by giving each distinct text a number in the order it first comes and laying
 * the distinct texts end to end in one buffer, each followed by a 0. Reading turns an index into
 * its number, then the number into a slice of that buffer. Writing one text gathers every text as
 * a view and rebuilds the whole table through the constructor.
 */
#include "shared/tableau_de_textes.h"

#include <QHash>
#include <algorithm>
#include <limits>
#include <new>

namespace pavelin {

TableauDeTextes::TableauDeTextes(const std::vector<QStringView>& textes)
{
    // The numbers are 16-bit when they can be, which the count of texts tells before any is looked at.
    if (textes.size() <= std::size_t{std::numeric_limits<std::uint16_t>::max()} + 1)
        Numeroter(textes, m_numeros16);
    else
        Numeroter(textes, m_numeros32);
}

template <typename Numero>
void TableauDeTextes::Numeroter(const std::vector<QStringView>& textes, std::vector<Numero>& numeros)
{
    QHash<QStringView, Numero> distincts;
    std::vector<QStringView> ordre;
    numeros.reserve(textes.size());
    qsizetype taille = 0;
    for (const QStringView texte : textes) {
        auto place = distincts.constFind(texte);
        if (place == distincts.constEnd()) {
            place = distincts.insert(texte, static_cast<Numero>(ordre.size()));
            ordre.push_back(texte);
            // One more character for the 0 that follows each distinct text in the buffer.
            taille += texte.size() + 1;
        }
        numeros.push_back(*place);
    }
    // The places are 32-bit: a table of texts is one transcription's column, far below that.
    if (taille > std::numeric_limits<std::uint32_t>::max())
        throw std::bad_alloc();
    m_tampon = QString(taille, Qt::Uninitialized);
    m_fins.reserve(ordre.size());
    // The uninitialised buffer is filled through its raw storage, each text copied, then its end
    // recorded and its 0 written.
    char16_t* ecrit = reinterpret_cast<char16_t*>(m_tampon.data());
    char16_t* const debut = ecrit;
    for (const QStringView texte : ordre) {
        ecrit = std::copy(texte.utf16(), texte.utf16() + texte.size(), ecrit);
        m_fins.push_back(static_cast<std::uint32_t>(ecrit - debut));
        *ecrit++ = u'\0';
    }
}

QStringView TableauDeTextes::Distinct(std::size_t numero) const
{
    // For texts "ab" and "c", the buffer is "ab\0c\0" and m_fins is {2, 4}: number 1 starts at 3
    // and has length 1.
    const qsizetype debut = numero == 0 ? 0 : qsizetype{m_fins[numero - 1]} + 1;
    return QStringView(m_tampon).sliced(debut, qsizetype{m_fins[numero]} - debut);
}

QStringView TableauDeTextes::Vue(std::int64_t i) const
{
    const std::size_t place = PlaceDansTableau(i);
    return place < Taille() ? Distinct(NumeroDe(place)) : QStringView();
}

QString TableauDeTextes::operator[](std::int64_t i) const
{
    const std::size_t place = PlaceDansTableau(i);
    if (place >= Taille())
        return {};
    const QStringView texte = Distinct(NumeroDe(place));
    // Copying the data pointer adds a reference to the shared buffer; moving it to the text's
    // offset and length gives a QString over that slice without copying characters.
    QString::DataPointer partage = m_tampon.data_ptr();   // one more user of the buffer
    partage.ptr += texte.data() - m_tampon.data();
    partage.size = texte.size();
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
    // Indices between the old size and i get empty views, so the rebuilt table holds empty texts
    // there.
    std::vector<QStringView> textes(std::max(i + 1, Taille()));
    for (std::size_t k = 0; k < Taille(); ++k)
        textes[k] = Vue(static_cast<std::int64_t>(k));
    textes[i] = texte;
    *this = TableauDeTextes(textes);   // the views read the old buffer until the new one is whole
}

}  // namespace pavelin
