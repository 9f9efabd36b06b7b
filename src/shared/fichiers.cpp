#include "shared/fichiers.h"

#include "shared/chemins.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace pavelin {

bool FichierCache(const QString& chemin) { return NomDeFichier(chemin).startsWith(u'.'); }

FichierOrdinaire::FichierOrdinaire(const QString& chemin)
{
    const int descripteur = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descripteur < 0)
        return;
    struct stat etat {};
    if (::fstat(descripteur, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(descripteur);
        return;
    }
    m_descripteur = descripteur;
    m_taille = etat.st_size;
}

FichierOrdinaire::~FichierOrdinaire()
{
    if (m_descripteur >= 0)
        ::close(m_descripteur);
}

qint64 FichierOrdinaire::Lire(char* tampon, qint64 taille)
{
    // A short read is not the end of the file: network and FUSE file systems return fewer bytes than asked.
    qint64 total = 0;
    while (total < taille) {
        const ssize_t lus = ::read(m_descripteur, tampon + total, static_cast<std::size_t>(taille - total));
        if (lus == 0)
            break;
        if (lus < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        total += lus;
    }
    return total;
}

QString TrouverFichier(const QString& chemin)
{
    return IndexDossiers().Trouver(chemin);
}

QString IndexDossiers::Trouver(const QString& chemin)
{
    if (chemin.isEmpty())
        return QString();
    const QFileInfo exact(chemin);
    if (exact.isFile() && !FichierCache(chemin))
        return chemin;
    const QString nom = exact.fileName();
    if (nom.isEmpty())
        return QString();
    // Folded as QString::compare(Qt::CaseInsensitive) compares.
    const QString trouve = Lister(exact.path()).value(nom.toCaseFolded());
    // The folder as it was asked for, the name as the folder holds it.
    return trouve.isEmpty() ? QString() : chemin.chopped(nom.size()) + trouve;
}

bool IndexDossiers::MemeNom(const QString& a, const QString& b)
{
    const QFileInfo premier(a), second(b);
    return premier.fileName().compare(second.fileName(), Qt::CaseInsensitive) == 0
           && Resoudre(premier.path()) == Resoudre(second.path());
}

QString IndexDossiers::Resoudre(const QString& dossier)
{
    auto resolu = m_resolus.constFind(dossier);
    if (resolu == m_resolus.cend()) {
        // A folder that does not exist holds nothing the lookup could find: it stays as written.
        const QString canonique = QFileInfo(dossier).canonicalFilePath();
        resolu = m_resolus.insert(dossier, canonique.isEmpty() ? dossier : canonique);
    }
    return *resolu;
}

const IndexDossiers::Dossier& IndexDossiers::Lister(const QString& dossier)
{
    const QString resolu = Resoudre(dossier);
    auto liste = m_dossiers.find(resolu);
    if (liste != m_dossiers.end())
        return *liste;
    Dossier noms;
    // Hidden files are left out, as QDir::Hidden is not asked for.
    QDirIterator entrees(resolu, QDir::Files | QDir::NoDotAndDotDot);
    while (entrees.hasNext()) {
        entrees.next();
        const QString nom = entrees.fileName();
        const QString cle = nom.toCaseFolded();
        const auto deja = noms.find(cle);
        if (deja == noms.end())
            noms.insert(cle, nom);
        else
            deja->clear();  // several candidates: none is the file meant
    }
    return *m_dossiers.insert(resolu, std::move(noms));
}

bool MemeFichier(const QString& a, const QString& b)
{
    const auto chemin = [](const QString& nom) { return std::filesystem::path(QFile::encodeName(nom).toStdString()); };
    std::error_code erreur;
    return std::filesystem::equivalent(chemin(a), chemin(b), erreur);
}

bool CopierFichier(const QString& source, const QString& cible)
{
    FichierOrdinaire entree(source);
    QSaveFile sortie(cible);
    // Unbuffered, as every replacement of a file: a short write must show at once, not pass in commit().
    if (!entree.Ouvert() || !sortie.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    std::vector<char> morceau(1 << 20);
    for (;;) {
        const qint64 lus = entree.Lire(morceau.data(), morceau.size());
        if (lus < 0)
            return false;
        if (lus == 0)
            break;
        if (sortie.write(morceau.data(), lus) != lus)
            return false;
    }
    return sortie.commit();
}

QString NomCompagnonEntretien(const EtatCorpus& corpus, std::size_t i, QStringView extension)
{
    return NomCompagnon(CheminDuSon(corpus.RepProjet, corpus.Entretiens[i].Fichier), extension);
}

}  // namespace pavelin
