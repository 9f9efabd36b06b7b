#include "shared/fichiers.h"

#include "shared/chemins.h"

#include <QDirIterator>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pavelin {

bool FichierCache(const QString& chemin) { return NomDeFichier(chemin).startsWith(u'.'); }

bool OuvrirFichierOrdinaire(QFile& fichier, const QString& chemin)
{
    const int descripteur = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descripteur < 0)
        return false;
    struct stat etat {};
    if (::fstat(descripteur, &etat) != 0 || !S_ISREG(etat.st_mode)
        || !fichier.open(descripteur, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(descripteur);
        return false;
    }
    return true;
}

QString TrouverFichier(const QString& chemin)
{
    if (chemin.isEmpty())
        return QString();
    const QFileInfo exact(chemin);
    if (exact.isFile() && !FichierCache(chemin))
        return chemin;
    const QString nom = exact.fileName();
    if (nom.isEmpty())
        return QString();
    QString trouve;
    // Hidden files are left out, as QDir::Hidden is not asked for.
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

QString NomCompagnonEntretien(const EtatCorpus& corpus, std::size_t i, QStringView extension)
{
    return NomCompagnon(CheminDuSon(corpus.RepProjet, corpus.Entretiens[i].Fichier), extension);
}

}  // namespace pavelin
