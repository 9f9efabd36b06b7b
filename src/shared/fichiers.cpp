#include "shared/fichiers.h"

#include "shared/chemins.h"

#include <QDirIterator>
#include <QFileInfo>

namespace pavelin {

namespace {

bool FichierVisible(const QFileInfo& info) { return info.isFile() && !info.isHidden(); }

}  // namespace

QString TrouverFichier(const QString& chemin)
{
    if (chemin.isEmpty())
        return QString();
    const QFileInfo exact(chemin);
    if (FichierVisible(exact))
        return chemin;
    const QString nom = exact.fileName();
    if (nom.isEmpty())
        return QString();
    QString trouve;
    QDirIterator dossier(exact.path(), QDir::Files | QDir::NoDotAndDotDot);
    while (dossier.hasNext()) {
        dossier.next();
        if (dossier.fileName().compare(nom, Qt::CaseInsensitive) != 0)
            continue;
        if (!trouve.isEmpty())
            return QString();  // several candidates: none is the file meant
        trouve = dossier.filePath();
    }
    return trouve;
}

QString TrouverCompagnon(const QString& cheminSon, QStringView extension)
{
    const QString nom = NomCompagnon(cheminSon, extension);
    return nom.isEmpty() ? QString() : TrouverFichier(nom);
}

QString CompagnonEntretien(const EtatCorpus& corpus, std::size_t i, QStringView extension)
{
    return TrouverCompagnon(CheminDuSon(corpus.RepProjet, corpus.Entretiens[i].Fichier), extension);
}

}  // namespace pavelin
