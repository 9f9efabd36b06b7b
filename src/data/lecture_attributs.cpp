/*
 * Turns a transcription's "<|ATTR|" section into (variable, value) pairs and writes them into an
 * interview's Valeurs, either from the file or from a section an AttributsLus kept earlier.
 * ModaliteDeValeur then maps such a value to a place of the dictionary.
 */
#include "data/lecture_attributs.h"

#include "shared/nombres.h"
#include "shared/retranscription.h"
#include "shared/sections.h"

namespace pavelin {

namespace {

void Appliquer(Contexte& ctx, std::int16_t NumEnt, const SectionAttributs& section)
{
    // A transcription without the section leaves the interview untouched.
    if (!section)
        return;
    Entretien& entretien = ctx.corpus.Entretiens.Modifier(NumEnt);
    for (const Attribut& attribut : *section)
        entretien.Valeurs[attribut.variable] = attribut.valeur;
}

}  // namespace

SectionAttributs LireSectionAttributs(QStringView texte)
{
    const std::optional<Section> section = TrouverSection(texte, BaliseAttributs);
    if (!section)
        return std::nullopt;
    std::vector<Attribut> attributs;
    for (const QStringView ligne : LignesDeSection(texte, *section)) {
        const qsizetype p = ligne.indexOf(u',');
        if (p < 0)
            continue;
        // Only the variable number is range-checked; the value after the comma keeps its fraction,
        // so "12,3.5" gives variable 12 with value 3.5.
        if (const std::optional<int> variable = NumeroEnTete(ligne.left(p), 1, 99))
            attributs.push_back({*variable, EnFlottant(NombreEnTete(ligne.sliced(p + 1)))});
    }
    return attributs;
}

void Lire_Attributs(Contexte& ctx, std::int16_t NumEnt, IndexDossiers* index)
{
    if (NumEnt < 0)
        return;
    if (const std::optional<QString> fichier = LireRetranscription(ctx.corpus, NumEnt, index))
        Appliquer(ctx, NumEnt, LireSectionAttributs(*fichier));
}

void AttributsLus::Lire(Contexte& ctx, std::int16_t NumEnt, IndexDossiers* index) const
{
    const auto lue = m_sections.constFind(NumEnt);
    // An interview with no kept entry is read from its file; a kept empty section still applies
    // nothing.
    if (lue == m_sections.cend())
        Lire_Attributs(ctx, NumEnt, index);
    else
        Appliquer(ctx, NumEnt, *lue);
}

std::optional<int> ModaliteDeValeur(float valeur)
{
    const double m = ArrondiPair(valeur);
    // Written as a negated range so that NaN, which fails both comparisons, is refused; 2.5 gives
    // 2, while 99.6 rounds to 100 and is refused.
    if (!(m >= 0 && m <= 99))  // NaN too
        return std::nullopt;
    return static_cast<int>(m);
}

}  // namespace pavelin
