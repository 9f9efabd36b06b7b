#include "shared/fichiers.h"

#include "shared/chemins.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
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

namespace {

// The mode open() gives a new file asked for 0666. umask() reads the mask only by setting it, for every
// thread at once: the kernel shows it here instead. Unknown, no one else is let in.
mode_t ModeParDefaut()
{
    mode_t masque = 077;
    FichierOrdinaire etat(QStringLiteral("/proc/self/status"));
    QByteArray texte(4096, Qt::Uninitialized);
    texte.truncate(etat.Ouvert() ? std::max<qint64>(etat.Lire(texte.data(), texte.size()), 0) : 0);
    const QByteArray cle = "\nUmask:\t";
    if (const qsizetype position = texte.indexOf(cle); position >= 0) {
        bool lu = false;
        const uint valeur = texte.mid(position + cle.size(), 4).toUInt(&lu, 8);
        if (lu)
            masque = valeur & 0777;
    }
    return 0666 & ~masque;
}

// A regular file at the name itself that the user may not write, as access() judges it. A link there is
// not: the link is what gets replaced.
bool NomProtege(int dossier, const char* nom)
{
    struct stat etat {};
    return ::fstatat(dossier, nom, &etat, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(etat.st_mode)
           && ::faccessat(dossier, nom, W_OK, 0) != 0;
}

// Gives the new file the mode, group and owner of the regular file the name leads to now, or the umask's
// default. Only root may give a file away; a group the writer is not in cannot be kept either, and its
// permissions then go with it rather than fall to the writer's own group.
bool DonnerLesDroits(int descripteur, int dossier, const char* nom)
{
    struct stat ancien {};
    if (::fstatat(dossier, nom, &ancien, 0) != 0 || !S_ISREG(ancien.st_mode))
        return ::fchmod(descripteur, ModeParDefaut()) == 0;
    mode_t mode = ancien.st_mode & 07777;
    const bool garde = ::fchown(descripteur, ancien.st_uid, ancien.st_gid) == 0
                       || ::fchown(descripteur, static_cast<uid_t>(-1), ancien.st_gid) == 0;
    if (!garde)
        mode &= ~(S_IRWXG | S_ISGID);
    // After fchown, which clears the set-id bits.
    return ::fchmod(descripteur, mode) == 0;
}

// A failed sync is a failed write: some file systems report only then what they could not store. One
// that cannot sync at all has nothing to report.
bool Synchroniser(int descripteur)
{
    return ::fsync(descripteur) == 0 || errno == EINVAL || errno == ENOTSUP;
}

}  // namespace

FichierRemplacant::FichierRemplacant(const QString& chemin)
{
    const QByteArray complet = QFile::encodeName(chemin);
    const qsizetype barre = complet.lastIndexOf('/');
    m_nom = complet.sliced(barre + 1);
    if (m_nom.isEmpty())
        return;
    const QByteArray dossier = barre < 0 ? QByteArray(".") : complet.first(barre + 1);
    m_dossier = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_dossier < 0)
        return;
    // Hidden, so that no lookup takes it for a file of the folder while it is being written; short, so
    // that any name the folder takes can be written. Open to its writer alone until Valider().
    for (int essai = 0; essai < 100; ++essai) {
        m_temporaire = ".pavelin-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        m_descripteur = ::openat(m_dossier, m_temporaire.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (m_descripteur >= 0 || errno != EEXIST)
            break;
    }
    if (m_descripteur < 0) {
        m_temporaire.clear();
        return;
    }
    // Looked at once the folder is known to take a new file: a folder that does not says so first.
    if (NomProtege(m_dossier, m_nom.constData())) {
        m_protege = true;
        ::close(std::exchange(m_descripteur, -1));
    }
}

FichierRemplacant::~FichierRemplacant()
{
    if (m_descripteur >= 0)
        ::close(m_descripteur);
    if (!m_temporaire.isEmpty())
        ::unlinkat(m_dossier, m_temporaire.constData(), 0);
    if (m_dossier >= 0)
        ::close(m_dossier);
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
    const int descripteur = std::exchange(m_descripteur, -1);
    const bool ecrit = DonnerLesDroits(descripteur, m_dossier, m_nom.constData()) && Synchroniser(descripteur);
    // close() too may report what a network file system could not store.
    if (::close(descripteur) != 0 || !ecrit)
        return false;
    // renameat() replaces the name itself, never what a link there leads to.
    if (::renameat(m_dossier, m_temporaire.constData(), m_dossier, m_nom.constData()) != 0)
        return false;
    m_temporaire.clear();
    return Synchroniser(m_dossier);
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
