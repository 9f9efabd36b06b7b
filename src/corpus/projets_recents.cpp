/*
 * Builds the recent-corpus list and writes it back: the path comes from the settings folder, the
 * open corpus goes first, and the entries already in the file follow. Any failure to read, create
 * the folder or write returns early, and only a warning is logged.
 */
#include "corpus/projets_recents.h"

#include "platform/dialogues.h"
#include "platform/dossiers.h"
#include "shared/fichier_texte.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QtDebug>

namespace pavelin {

QString CheminProjetsRecents()
{
    const QString dossier = DossierParametres();
    return dossier.isEmpty() ? QString() : dossier + QStringLiteral("/Projets.ini");
}

void Actualiser_ProjetsRecents(Contexte& ctx)
{
    const QString& nomCorpus = ctx.corpus.NomCorpus;
    const QString chemin = CheminProjetsRecents();
    if (chemin.isEmpty()) {
        qWarning().noquote() << QStringLiteral("Pas de dossier des paramètres : la liste des corpus récents n'est pas tenue.");
        return;
    }
    // The open corpus is seeded first, so the later appends push every older entry below it.
    QStringList entrees{nomCorpus};
    // With no list file yet, the written list holds only the open corpus.
    if (QFileInfo(chemin).isFile()) {
        const std::optional<QString> liste = LireFichierTexte(chemin);
        if (!liste) {
            qWarning().noquote() << QStringLiteral("Liste des corpus récents illisible, laissée telle quelle :") << chemin;
            // Returning here, before any write, keeps an unreadable list from being replaced by a
            // one-entry list.
            return;
        }
        for (const QStringView entree : DecouperLignes(*liste)) {
            if (!entree.isEmpty() && entree != nomCorpus)
                entrees.append(entree.toString());
        }
    }
    // The settings folder may not exist yet, and writing into it would fail.
    if (!QDir().mkpath(QFileInfo(chemin).path())) {
        qWarning().noquote() << QStringLiteral("Dossier des paramètres impossible à créer :") << QFileInfo(chemin).path();
        return;
    }
    const ResultatEcriture resultat = EcrireFichierTexte(chemin, entrees);
    // Other failures are only logged; carriage returns in the message become spaces so the warning
    // stays on one line.
    if (resultat.echec == ResultatEcriture::SautDeLigne)
        ctx.dialogues.MsgBox(resultat.message, Dialogues::Exclamation, TitreProgramme);
    else if (!resultat.Reussi())
        qWarning().noquote() << QString(resultat.message).replace(u'\r', u' ');
}

}  // namespace pavelin
