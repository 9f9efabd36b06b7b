/*
 * Small text helpers: line-end conversion, a cache of decimal texts for numbers from 0 upward, and
 * a packing of codes of three characters or fewer into one integer.
 */
#include "shared/textes.h"

namespace pavelin {

QString AvecSautsDeLigne(QString texte)
{
    return texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

QString TextesDesNombres::Texte(int nombre)
{
    // Negative numbers have no place in the cache, so each is made anew.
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

std::optional<quint64> CleDeCodeCourt(QStringView code)
{
    if (code.size() > 3)
        return std::nullopt;
    // The length leads, so "A" and a null character followed by "A" give different keys.
    quint64 cle = static_cast<quint64>(code.size());
    for (const QChar c : code)
        cle = (cle << 16) | c.unicode();
    return cle;
}

}  // namespace pavelin
