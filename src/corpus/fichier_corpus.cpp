#include "corpus/fichier_corpus.h"

#include "platform/dialogues.h"
#include "shared/fichier_texte.h"
#include "shared/sections.h"

#include <QStringList>

namespace pavelin {

std::optional<LigneTheme> DecouperLigneTheme(QStringView ligne)
{
    const qsizetype p1 = ligne.indexOf(u',');
    const qsizetype p2 = p1 < 0 ? -1 : ligne.indexOf(u',', p1 + 1);
    if (p2 < 0)
        return std::nullopt;
    return LigneTheme{ligne.left(p1).toString(), ligne.sliced(p1 + 1, p2 - p1 - 1).toString(),
                      ligne.sliced(p2 + 1).toString()};
}

bool Ecrire_Entretiens(Contexte& ctx)
{
    const EtatCorpus& corpus = ctx.corpus;
    const std::optional<TexteLu> fichier = LireFichierTexte(corpus.NomCorpus);
    if (!fichier) {
        ctx.dialogues.MsgBox(QStringLiteral("Le corpus suivant ne peut pas être lu :\r") + corpus.NomCorpus,
                             Dialogues::Exclamation, TitreProgramme);
        return false;
    }
    const QList<QStringView>& lignes = fichier->Lignes();
    const std::optional<Section> section = TrouverSection(lignes, BaliseEntretiens);
    if (!section) {
        ctx.dialogues.MsgBox(QStringLiteral("Impossible de trouver la balise d'ouverture des entretiens."),
                             Dialogues::Information, QStringLiteral("Erreur lors de la recherche des entretiens"));
        return false;
    }

    QStringList nouvelles;
    nouvelles.reserve(lignes.size() + corpus.NbEntretiens);
    for (qsizetype i = 0; i <= section->ouverture; ++i)
        nouvelles.append(lignes[i].toString());
    for (int i = 1; i <= corpus.NbEntretiens; ++i) {
        const QString& nom = corpus.Entretiens[i].Fichier;
        if (!nom.isEmpty())
            nouvelles.append(nom);
    }
    nouvelles.append(BaliseEntretiens.fermeture.toString());
    for (qsizetype i = section->fermeture + 1; i < lignes.size(); ++i)
        nouvelles.append(lignes[i].toString());

    const ResultatEcriture resultat = EcrireFichierTexte(corpus.NomCorpus, nouvelles);
    if (!resultat.Reussi())
        ctx.dialogues.MsgBox(resultat.message, Dialogues::Exclamation, TitreProgramme);
    return resultat.Reussi();
}

}  // namespace pavelin
