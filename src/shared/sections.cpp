/*
 * Finds tagged sections as positions in a text, then cuts them: TrouverSection gives where a
 * section's lines run, LignesDeSection turns that span into its non-empty lines, and
 * DecouperAuxDeuxVirgules splits each line into three fields.
 */
#include "shared/sections.h"

#include "shared/fichier_texte.h"

namespace pavelin {

std::optional<Section> TrouverSection(QStringView texte, const Balise& balise, qsizetype depuis)
{
    // Tags hold no line end, so the first line holding one is the line of its first occurrence.
    const qsizetype ouverture = texte.indexOf(balise.ouverture, depuis);
    if (ouverture < 0)
        return std::nullopt;
    Section section;
    // Content begins on the line after the opening tag's line, so text on the tag's own line is
    // never content.
    section.contenu = LigneSuivante(texte, FinDeLigne(texte, ouverture));
    const qsizetype fermeture = texte.indexOf(balise.fermeture, section.contenu);
    if (fermeture < 0) {
        // Without a closing tag, content and `suite` both reach the text's end, so a caller
        // looping on `suite` stops there.
        section.finContenu = section.suite = texte.size();
        return section;
    }
    section.finContenu = DebutDeLigne(texte, fermeture, section.contenu);
    section.suite = LigneSuivante(texte, FinDeLigne(texte, fermeture));
    return section;
}

QList<QStringView> LignesDeSection(QStringView texte, const Section& section)
{
    QList<QStringView> contenu = DecouperLignes(texte.sliced(section.contenu, section.finContenu - section.contenu));
    contenu.removeIf([](QStringView ligne) { return ligne.isEmpty(); });
    return contenu;
}

std::optional<TroisChamps> DecouperAuxDeuxVirgules(QStringView ligne)
{
    const qsizetype p1 = ligne.indexOf(u',');
    // For "a,b,c,d": p1 is 1 and p2 is 3, giving "a", "b" and "c,d".
    const qsizetype p2 = p1 < 0 ? -1 : ligne.indexOf(u',', p1 + 1);
    if (p2 < 0)
        return std::nullopt;
    return TroisChamps{ligne.left(p1), ligne.sliced(p1 + 1, p2 - p1 - 1), ligne.sliced(p2 + 1)};
}

}  // namespace pavelin
