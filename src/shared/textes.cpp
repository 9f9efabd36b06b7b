#include "shared/textes.h"

#include <algorithm>

namespace pavelin {

QString AvecSautsDeLigne(QString texte)
{
    return texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

QString TextesDesNombres::Texte(int nombre)
{
    if (nombre < 0)
        return QString::number(nombre);
    const auto place = static_cast<std::size_t>(nombre);
    if (place >= m_textes.size())
        m_textes.resize(place + 1);
    QString& texte = m_textes[place];
    if (texte.isEmpty())
        texte = QString::number(nombre);
    return texte;
}

std::vector<QString> CopiesPartagees(const std::vector<QStringView>& textes)
{
    // Each text is followed in the buffer by the 0 that ends every text, so that a copy ends as any other.
    qsizetype taille = 0;
    for (const QStringView texte : textes)
        taille += texte.size() + 1;
    QString tampon(taille, Qt::Uninitialized);
    char16_t* ecrit = reinterpret_cast<char16_t*>(tampon.data());
    for (const QStringView texte : textes) {
        ecrit = std::copy(texte.utf16(), texte.utf16() + texte.size(), ecrit);
        *ecrit++ = u'\0';
    }
    std::vector<QString> copies;
    copies.reserve(textes.size());
    qsizetype position = 0;
    for (const QStringView texte : textes) {
        if (texte.isEmpty()) {
            copies.push_back(texte.toString());  // no characters to share
        } else {
            QString::DataPointer partage = tampon.data_ptr();  // one more user of the buffer
            partage.ptr += position;
            partage.size = texte.size();
            copies.emplace_back(std::move(partage));
        }
        position += texte.size() + 1;
    }
    return copies;
}

std::optional<quint64> CleDeCodeCourt(QStringView code)
{
    if (code.size() > 3)
        return std::nullopt;
    quint64 cle = static_cast<quint64>(code.size());
    for (const QChar c : code)
        cle = (cle << 16) | c.unicode();
    return cle;
}

}  // namespace pavelin
