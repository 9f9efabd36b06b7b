#include "shared/fichiers.h"

#include "shared/chemins.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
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
    if (QFileInfo(chemin).isFile() && !FichierCache(chemin))
        return chemin;
    return TrouverDansLeDossier(chemin);
}

QString IndexDossiers::TrouverDansLeDossier(const QString& chemin)
{
    const QFileInfo exact(chemin);
    const QString nom = exact.fileName();
    if (nom.isEmpty())
        return QString();
    // Folded as QString::compare(Qt::CaseInsensitive) compares.
    const QString cle = nom.toCaseFolded();
    QMutexLocker verrou(&m_verrou);
    const QString trouve = Lister(verrou, exact.path(), true)->value(cle);
    // The folder as it was asked for, the name as the folder holds it.
    return trouve.isEmpty() ? QString() : chemin.chopped(nom.size()) + trouve;
}

bool IndexDossiers::ListerSansAttendre(const QString& chemin)
{
    if (chemin.isEmpty())
        return true;  // no file, no folder to list
    const QString dossier = QFileInfo(chemin).path();
    QMutexLocker verrou(&m_verrou);
    return Lister(verrou, dossier, false) != nullptr;
}

bool IndexDossiers::MemeNom(const QString& a, const QString& b)
{
    const QFileInfo premier(a), second(b);
    const QMutexLocker verrou(&m_verrou);
    return premier.fileName().compare(second.fileName(), Qt::CaseInsensitive) == 0
           && Resoudre(premier.path()) == Resoudre(second.path());
}

void IndexDossiers::Oublier()
{
    const QMutexLocker verrou(&m_verrou);
    m_resolus.clear();
    m_dossiers.clear();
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

namespace {

// The visible regular files of a folder, by their case-folded names. The entries' kinds come with their
// names: only a link, or an entry of a file system that gives no kind, costs a look at what it is. A link
// counts as what it leads to.
QHash<QString, QString> LireDossier(const QString& dossier)
{
    QHash<QString, QString> noms;
    const std::unique_ptr<DIR, int (*)(DIR*)> flux(::opendir(QFile::encodeName(dossier).constData()), ::closedir);
    while (const dirent* entree = flux ? ::readdir(flux.get()) : nullptr) {
        if (entree->d_name[0] == '.')
            continue;
        bool fichier = entree->d_type == DT_REG;
        if (entree->d_type == DT_LNK || entree->d_type == DT_UNKNOWN) {
            struct stat etat {};
            fichier = ::fstatat(::dirfd(flux.get()), entree->d_name, &etat, 0) == 0 && S_ISREG(etat.st_mode);
        }
        if (!fichier)
            continue;
        const QString nom = QFile::decodeName(entree->d_name);
        const QString cle = nom.toCaseFolded();
        const auto deja = noms.find(cle);
        if (deja == noms.end())
            noms.insert(cle, nom);
        else
            deja->clear();  // several candidates: none is the file meant
    }
    return noms;
}

}  // namespace

const IndexDossiers::Dossier* IndexDossiers::Lister(QMutexLocker<QMutex>& verrou, const QString& dossier,
                                                    bool attendre)
{
    const QString resolu = Resoudre(dossier);
    for (auto liste = m_dossiers.constFind(resolu); liste != m_dossiers.cend(); liste = m_dossiers.constFind(resolu)) {
        if (*liste)
            return &**liste;
        if (!attendre)
            return nullptr;
        m_liste.wait(&m_verrou);
    }
    // Being read: the other threads that need it wait for it rather than read it too, and those reading
    // other folders go on.
    m_dossiers.insert(resolu, std::nullopt);
    verrou.unlock();
    Dossier noms;
    try {
        noms = LireDossier(resolu);
    } catch (...) {
        verrou.relock();
        m_dossiers.remove(resolu);  // the next look-up reads it again
        m_liste.wakeAll();
        throw;
    }
    verrou.relock();
    std::optional<Dossier>& place = m_dossiers[resolu];
    place = std::move(noms);
    m_liste.wakeAll();
    return &*place;
}

bool MemeFichier(const QString& a, const QString& b)
{
    const auto chemin = [](const QString& nom) { return std::filesystem::path(QFile::encodeName(nom).toStdString()); };
    std::error_code erreur;
    return std::filesystem::equivalent(chemin(a), chemin(b), erreur);
}

FichierRemplacant::FichierRemplacant(const QString& chemin) : m_cible(QFile::encodeName(chemin))
{
    const QByteArray dossier = m_cible.left(m_cible.lastIndexOf('/') + 1);
    const QByteArray nom = m_cible.sliced(dossier.size());
    if (nom.isEmpty())
        return;
    // Hidden, so that no lookup takes it for a file of the folder while it is being written.
    for (int essai = 0; essai < 100; ++essai) {
        m_temporaire = dossier + '.' + nom + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        m_descripteur = ::open(m_temporaire.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_descripteur >= 0 || errno != EEXIST)
            break;
    }
    if (m_descripteur < 0) {
        m_temporaire.clear();
        return;
    }
    // A link's target's permissions are not the name's: only a regular file hands its own on.
    struct stat etat {};
    if (::lstat(m_cible.constData(), &etat) == 0 && S_ISREG(etat.st_mode))
        ::fchmod(m_descripteur, etat.st_mode & 07777);
}

FichierRemplacant::~FichierRemplacant()
{
    if (m_descripteur >= 0)
        ::close(m_descripteur);
    if (!m_temporaire.isEmpty())
        ::unlink(m_temporaire.constData());
}

bool FichierRemplacant::Ecrire(const char* octets, qint64 taille)
{
    if (m_descripteur < 0)
        return false;
    for (qint64 ecrits = 0; ecrits < taille;) {
        const ssize_t n = ::write(m_descripteur, octets + ecrits, static_cast<std::size_t>(taille - ecrits));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        ecrits += n;
    }
    return true;
}

bool FichierRemplacant::Valider()
{
    if (m_descripteur < 0)
        return false;
    // Not every file system can sync: the file is put in place all the same.
    ::fsync(m_descripteur);
    const bool ferme = ::close(m_descripteur) == 0;
    m_descripteur = -1;
    // rename() replaces the name itself, never what a link there leads to.
    if (!ferme || ::rename(m_temporaire.constData(), m_cible.constData()) != 0)
        return false;
    m_temporaire.clear();
    return true;
}

bool CopierFichier(const QString& source, const QString& cible)
{
    FichierOrdinaire entree(source);
    if (!entree.Ouvert())
        return false;
    FichierRemplacant sortie(cible);
    std::vector<char> morceau(1 << 20);
    for (;;) {
        const qint64 lus = entree.Lire(morceau.data(), morceau.size());
        if (lus < 0)
            return false;
        if (lus == 0)
            break;
        if (!sortie.Ecrire(morceau.data(), lus))
            return false;
    }
    return sortie.Valider();
}

QString NomCompagnonEntretien(const EtatCorpus& corpus, std::size_t i, QStringView extension)
{
    return NomCompagnon(CheminDuSon(corpus.RepProjet, corpus.Entretiens[i].Fichier), extension);
}

}  // namespace pavelin
