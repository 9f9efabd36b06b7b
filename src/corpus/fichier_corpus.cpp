#include "corpus/fichier_corpus.h"

#include "platform/dialogues.h"
#include "shared/fichier_texte.h"
#include "shared/sections.h"

#include <QStringList>

namespace pavelin {

std::optional<LigneTheme> DecouperLigneTheme(QStringView ligne)
{
    const std::optional<TroisChamps> champs = DecouperAuxDeuxVirgules(ligne);
    if (!champs)
        return std::nullopt;
    return LigneTheme{champs->premier.toString(), champs->deuxieme.toString(), champs->reste.toString()};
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
    const std::optional<Section> section = TrouverSection(texte, BaliseEntretiens);
    if (!section) {
        ctx.dialogues.MsgBox(QStringLiteral("Impossible de trouver la balise d'ouverture des entretiens."),
                             Dialogues::Information, QStringLiteral("Erreur lors de la recherche des entretiens"));
        return false;
    }

    // Every line up to the opening tag's, then the names, the closing tag alone, and every line after the
    // old closing tag's.
    QStringList nouvelles;
    for (const QStringView ligne : DecouperLignes(texte.first(section->contenu)))
        nouvelles.append(ligne.toString());
    for (int i = 1; i <= corpus.NbEntretiens; ++i) {
        const QString& nom = corpus.Entretiens[i].Fichier;
        if (!nom.isEmpty())
            nouvelles.append(nom);
    }
    nouvelles.append(BaliseEntretiens.fermeture.toString());
    for (const QStringView ligne : DecouperLignes(texte.sliced(section->suite)))
        nouvelles.append(ligne.toString());

    const ResultatEcriture resultat = EcrireFichierTexte(corpus.NomCorpus, nouvelles);
    if (!resultat.Reussi())
        ctx.dialogues.MsgBox(resultat.message, Dialogues::Exclamation, TitreProgramme);
    return resultat.Reussi();
}

}  // namespace pavelin
