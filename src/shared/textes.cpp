#include "shared/textes.h"

#include "shared/tableau_de_textes.h"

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
    const TableauDeTextes tableau(textes);
    std::vector<QString> copies;
    copies.reserve(textes.size());
    for (std::size_t k = 0; k < textes.size(); ++k)
        copies.push_back(tableau[static_cast<std::int64_t>(k)]);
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
