/*
 * Reads and rewrites the tagged sections of the corpus file. Ecrire_Entretiens reads the whole
 * file and has TrouverSectionCorpus find the interview section, which shows a box when the tag is
 * missing. It then builds every new line in memory and writes them in one call. DecouperLigneTheme
 * splits the lines of the theme section.
 */
#include "corpus/fichier_corpus.h"

#include "platform/dialogues.h"
#include "shared/fichier_texte.h"

#include <QLocale>
#include <QStringList>

namespace pavelin {

LigneTheme DecouperLigneTheme(QStringView ligne)
{
    if (const std::optional<TroisChamps> champs = DecouperAuxDeuxVirgules(ligne))
        return {champs->premier.toString(), champs->deuxieme.toString(), champs->reste.toString()};
    // With fewer than two commas, "01,red" gives code "01" and colour "red", and a line without a
    // comma is all code.
    const qsizetype virgule = ligne.indexOf(u',');
    if (virgule < 0)
        return {ligne.toString(), QString(), QString()};
    return {ligne.first(virgule).toString(), ligne.sliced(virgule + 1).toString(), QString()};
}

std::optional<Section> TrouverSectionCorpus(Contexte& ctx, QStringView texte, const Balise& balise, const QString& contenu)
{
    std::optional<Section> section = TrouverSection(texte, balise);
    if (!section)
        ctx.dialogues.MsgBox(QStringLiteral("Impossible de trouver la balise d'ouverture des %1.").arg(contenu),
                             Dialogues::Information, QStringLiteral("Erreur lors de la recherche des %1").arg(contenu));
    return section;
}

bool Ecrire_Entretiens(Contexte& ctx)
{
    const EtatCorpus& corpus = ctx.corpus;
    const std::optional<QString> fichier = LireFichierTexte(corpus.NomCorpus);
    if (!fichier) {
        ctx.dialogues.MsgBox(QStringLiteral("Le corpus suivant ne peut pas être lu :\r") + corpus.NomCorpus,
                             Dialogues::Exclamation, TitreProgramme);
        return false;
    }
    const QStringView texte = *fichier;
    const std::optional<Section> section = TrouverSectionCorpus(ctx, texte, BaliseEntretiens, QStringLiteral("entretiens"));
    if (!section)
        return false;

    // Every line up to the opening tag's, then the names, the closing tag alone, and every line after the
    // old closing tag's.
    QStringList nouvelles;
    // section->contenu serves as the length of the text kept, so the opening tag's line comes
    // through whole.
    for (const QStringView ligne : DecouperLignes(texte.first(section->contenu)))
        nouvelles.append(ligne.toString());
    // Interviews are numbered from 1; slot 0 is not written.
    for (int i = 1; i <= corpus.NbEntretiens; ++i) {
        const QString& nom = corpus.Entretiens[i].Fichier;
        if (!nom.isEmpty())
            nouvelles.append(nom);
    }
    nouvelles.append(BaliseEntretiens.fermeture.toString());
    // section->suite is where the text after the old closing tag's line begins.
    for (const QStringView ligne : DecouperLignes(texte.sliced(section->suite)))
        nouvelles.append(ligne.toString());

    const ResultatEcriture resultat = EcrireFichierTexte(corpus.NomCorpus, nouvelles);
    if (!resultat.Reussi())
        ctx.dialogues.MsgBox(resultat.message, Dialogues::Exclamation, TitreProgramme);
    return resultat.Reussi();
}

QString PlusGrandNombreDEntretiens()
{
    // The digits are grouped as the French locale writes them.
    return QLocale(QLocale::French).toString(MaxEntretiens) + QStringLiteral(" entretiens");
}

}  // namespace pavelin
