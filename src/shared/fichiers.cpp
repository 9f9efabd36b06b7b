#include "shared/fichiers.h"

#include "shared/chemins.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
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

QString TrouverFichierChoisi(const QString& chemin)
{
    return QFileInfo(chemin).isFile() ? chemin : IndexDossiers().TrouverDansLeDossier(chemin);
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

// What keeps a file from being put at the name, looked at before anything is written: a regular file
// there that the user may not write, as access() judges it (a link there is not: the link is what gets
// replaced), a folder, or, in a sticky folder (/tmp, a shared corpus folder), another user's entry that
// only its owner, the folder's or root may rename over.
EchecRemplacement RefusDuNom(int dossier, const char* nom)
{
    struct stat etat {}, etatDossier {};
    if (::fstatat(dossier, nom, &etat, AT_SYMLINK_NOFOLLOW) != 0)
        return EchecRemplacement::Aucun;
    if (S_ISDIR(etat.st_mode))
        return EchecRemplacement::Dossier;
    if (S_ISREG(etat.st_mode) && ::faccessat(dossier, nom, W_OK, 0) != 0)
        return EchecRemplacement::Protege;
    const uid_t moi = ::geteuid();
    if (moi != 0 && etat.st_uid != moi && ::fstat(dossier, &etatDossier) == 0 && (etatDossier.st_mode & S_ISVTX)
        && etatDossier.st_uid != moi)
        return EchecRemplacement::AutreProprietaire;
    return EchecRemplacement::Aucun;
}

// The access and default ACLs, as the kernel keeps them in these attributes: a 4-byte version, then
// entries of a 2-byte tag, a 2-byte permission and a 4-byte id, little-endian. Read and written whole,
// never interpreted but for the few permissions below.
constexpr char AclAcces[] = "system.posix_acl_access";
constexpr char AclParDefaut[] = "system.posix_acl_default";
constexpr quint16 AclProprietaire = 0x01, AclGroupe = 0x04, AclMasque = 0x10, AclAutres = 0x20;

// The value of an extended attribute read by `lire` (the size asked for first, as by getxattr); empty when
// there is none or the file system keeps none.
template <typename Lire>
QByteArray Attribut(Lire lire)
{
    for (;;) {
        const ssize_t taille = lire(nullptr, 0);
        if (taille <= 0)
            return QByteArray();
        QByteArray valeur(taille, Qt::Uninitialized);
        const ssize_t lus = lire(valeur.data(), valeur.size());
        if (lus >= 0)
            return valeur.first(lus);
        if (errno != ERANGE)  // else it grew meanwhile
            return QByteArray();
    }
}

// Calls `f(tag, permission)` on each entry of an ACL, the permission as a reference to change.
template <typename F>
void PourChaqueEntree(QByteArray& acl, F f)
{
    for (qsizetype p = 4; p + 8 <= acl.size(); p += 8) {
        char* entree = acl.data() + p;
        auto droits = qFromLittleEndian<quint16>(entree + 2);
        f(qFromLittleEndian<quint16>(entree), droits);
        qToLittleEndian<quint16>(droits, entree + 2);
    }
}

// The access ACL that open() gives a new file asked for 0666 in a folder of this default ACL: no execute
// right for the owner, the group class (its mask, else the owning group) and the others.
QByteArray AclDeNouveauFichier(QByteArray acl)
{
    bool masque = false;
    PourChaqueEntree(acl, [&](quint16 tag, quint16&) { masque |= tag == AclMasque; });
    const quint16 classeGroupe = masque ? AclMasque : AclGroupe;
    PourChaqueEntree(acl, [&](quint16 tag, quint16& droits) {
        if (tag == AclProprietaire || tag == classeGroupe || tag == AclAutres)
            droits &= 06;
    });
    return acl;
}

// Gives the file the access ACL `acl`, or none when it is empty: the mode alone then says who may do what.
bool PoserAcl(int descripteur, const QByteArray& acl)
{
    if (!acl.isEmpty())
        return ::fsetxattr(descripteur, AclAcces, acl.constData(), static_cast<std::size_t>(acl.size()), 0) == 0;
    return ::fremovexattr(descripteur, AclAcces) == 0 || errno == ENODATA || errno == ENOTSUP;
}

// The path through which a name of an open folder is reached, whatever the folder's own path now leads to.
QByteArray CheminParDescripteur(int descripteur, const QByteArray& nom = QByteArray())
{
    return "/proc/self/fd/" + QByteArray::number(descripteur) + (nom.isEmpty() ? QByteArray() : '/' + nom);
}

// Gives the new file the mode, group, owner and access ACL of the regular file the name leads to now, or,
// for a new file, what the folder gives any: the access ACL its default ACL makes, else the umask's mode.
// Only root may give a file away; a group the writer is not in cannot be kept either, and its permissions
// then go with it rather than fall to the writer's own group.
bool DonnerLesDroits(int descripteur, int dossier, const QByteArray& nom)
{
    struct stat ancien {};
    if (::fstatat(dossier, nom.constData(), &ancien, 0) != 0 || !S_ISREG(ancien.st_mode)) {
        const QByteArray parDefaut =
            Attribut([&](char* v, std::size_t n) { return ::fgetxattr(dossier, AclParDefaut, v, n); });
        if (!parDefaut.isEmpty())
            return PoserAcl(descripteur, AclDeNouveauFichier(parDefaut));
        return ::fchmod(descripteur, ModeParDefaut()) == 0;
    }
    mode_t mode = ancien.st_mode & 07777;
    QByteArray acl = Attribut([chemin = CheminParDescripteur(dossier, nom)](char* v, std::size_t n) {
        return ::getxattr(chemin.constData(), AclAcces, v, n);
    });
    const bool garde = ::fchown(descripteur, ancien.st_uid, ancien.st_gid) == 0
                       || ::fchown(descripteur, static_cast<uid_t>(-1), ancien.st_gid) == 0;
    if (!garde) {
        mode &= ~(S_IRWXG | S_ISGID);
        PourChaqueEntree(acl, [](quint16 tag, quint16& droits) { droits = tag == AclGroupe ? 0 : droits; });
    }
    // After fchown, which clears the set-id bits; the ACL after the mode, which would narrow its mask.
    return ::fchmod(descripteur, mode) == 0 && PoserAcl(descripteur, acl);
}

// A failed sync is a failed write: some file systems report only then what they could not store. One
// that cannot sync at all has nothing to report.
bool Synchroniser(int descripteur)
{
    return ::fsync(descripteur) == 0 || errno == EINVAL || errno == ENOTSUP;
}

// A temporary file's name: hidden, so that no lookup takes it for a file of the folder; short, so that any
// name the folder takes can be written.
const QByteArray PrefixeTemporaire = ".pavelin-";
constexpr qsizetype LongueurAleatoireMax = 7;  // a 32-bit number in base 36

// Gives `creer` temporary names until one is free; the name it took, empty when it failed otherwise.
template <typename Creer>
QByteArray NommerTemporaire(Creer creer)
{
    for (int essai = 0; essai < 100; ++essai) {
        const QByteArray nom = PrefixeTemporaire + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        if (creer(nom.constData()))
            return nom;
        if (errno != EEXIST)
            break;
    }
    return QByteArray();
}

bool NomDeTemporaire(const char* nom)
{
    const QByteArrayView texte(nom);
    const QByteArrayView fin = texte.sliced(std::min(texte.size(), PrefixeTemporaire.size()));
    return texte.startsWith(PrefixeTemporaire) && !fin.isEmpty() && fin.size() <= LongueurAleatoireMax
           && std::all_of(fin.begin(), fin.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

// How long a temporary file stays untouched before it may be taken for abandoned: a writer writes its file
// from start to end without a pause.
constexpr time_t AbandonSecondes = 3600;

// Removes the named temporary files of this writer that a writer killed mid-way left in the folder: only
// what surely is one (a regular file of that name, one link, the user's own, open to him alone) and surely
// abandoned (unchanged for an hour, and locked by no writer, as each keeps its named file locked while it
// writes it). An unnamed temporary file goes with its writer; only a file system without them leaves these.
void BalayerTemporairesAbandonnes(int dossier)
{
    const int copie = ::fcntl(dossier, F_DUPFD_CLOEXEC, 0);
    const std::unique_ptr<DIR, int (*)(DIR*)> flux(copie >= 0 ? ::fdopendir(copie) : nullptr, ::closedir);
    if (!flux && copie >= 0)
        ::close(copie);
    const time_t ancien = ::time(nullptr) - AbandonSecondes;
    while (const dirent* entree = flux ? ::readdir(flux.get()) : nullptr) {
        struct stat etat {}, ouvert {};
        if (!NomDeTemporaire(entree->d_name)
            || ::fstatat(dossier, entree->d_name, &etat, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(etat.st_mode)
            || etat.st_nlink != 1 || etat.st_uid != ::geteuid() || (etat.st_mode & 07777) != 0600
            || etat.st_mtime > ancien)
            continue;
        const int descripteur =
            ::openat(dossier, entree->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (descripteur < 0)
            continue;
        if (::fstat(descripteur, &ouvert) == 0 && ouvert.st_ino == etat.st_ino && ouvert.st_dev == etat.st_dev
            && ::flock(descripteur, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dossier, entree->d_name, 0);
        ::close(descripteur);
    }
}

// A file system without unnamed files says so thus.
bool SansFichierAnonyme(int erreur) { return erreur == EOPNOTSUPP || erreur == EISDIR || erreur == EINVAL; }

}  // namespace

FichierRemplacant::FichierRemplacant(const QString& chemin)
{
    const QByteArray complet = QFile::encodeName(chemin);
    const qsizetype barre = complet.lastIndexOf('/');
    m_nom = complet.sliced(barre + 1);
    if (m_nom.isEmpty()) {
        m_echec = EchecRemplacement::Creation;
        return;
    }
    const QByteArray dossier = barre < 0 ? QByteArray(".") : complet.first(barre + 1);
    m_dossier = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_dossier < 0) {
        Echouer(EchecRemplacement::Creation);
        return;
    }
    // Unnamed while written, so that a crash leaves nothing; where the file system has no such files, a
    // named one, locked while it is written so that no writer takes it for abandoned. Open to its writer
    // alone until Valider().
    m_descripteur = ::openat(m_dossier, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (m_descripteur < 0 && SansFichierAnonyme(errno)) {
        m_temporaire = NommerTemporaire([this](const char* nom) {
            m_descripteur = ::openat(m_dossier, nom, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            return m_descripteur >= 0;
        });
        if (m_descripteur >= 0)
            ::flock(m_descripteur, LOCK_EX | LOCK_NB);
    }
    if (m_descripteur < 0) {
        Echouer(EchecRemplacement::Creation);
        return;
    }
    // Looked at once the folder is known to take a new file: a folder that does not says so first.
    m_echec = RefusDuNom(m_dossier, m_nom.constData());
    if (m_echec != EchecRemplacement::Aucun) {
        ::close(std::exchange(m_descripteur, -1));
        return;
    }
    BalayerTemporairesAbandonnes(m_dossier);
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

bool FichierRemplacant::Echouer(EchecRemplacement echec)
{
    m_erreur = errno;
    struct stat dossier {};
    const bool supprime = m_dossier >= 0 && ::fstat(m_dossier, &dossier) == 0 && dossier.st_nlink == 0;
    m_echec = supprime ? EchecRemplacement::DossierSupprime : echec;
    return false;
}

bool FichierRemplacant::Ecrire(const char* octets, qint64 taille)
{
    if (m_descripteur < 0)
        return false;
    for (qint64 ecrits = 0; ecrits < taille;) {
        const ssize_t n = ::write(m_descripteur, octets + ecrits, static_cast<std::size_t>(taille - ecrits));
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC;
        if (n <= 0)
            return Echouer(EchecRemplacement::Ecriture);
        ecrits += n;
    }
    return true;
}

bool FichierRemplacant::Valider()
{
    if (m_descripteur < 0)
        return false;
    const int descripteur = std::exchange(m_descripteur, -1);
    const auto echouer = [&](EchecRemplacement echec) {
        Echouer(echec);
        ::close(descripteur);
        return false;
    };
    if (!DonnerLesDroits(descripteur, m_dossier, m_nom))
        return echouer(EchecRemplacement::MiseEnPlace);
    if (!Synchroniser(descripteur))
        return echouer(EchecRemplacement::Ecriture);
    // An unnamed file gets a temporary name first: linkat() never replaces a name. Through /proc, as
    // AT_EMPTY_PATH would need a capability.
    if (m_temporaire.isEmpty()) {
        const QByteArray source = CheminParDescripteur(descripteur);
        m_temporaire = NommerTemporaire([&](const char* nom) {
            return ::linkat(AT_FDCWD, source.constData(), m_dossier, nom, AT_SYMLINK_FOLLOW) == 0;
        });
        if (m_temporaire.isEmpty())
            return echouer(EchecRemplacement::MiseEnPlace);
    }
    // close() too may report what a network file system could not store.
    if (::close(descripteur) != 0)
        return Echouer(EchecRemplacement::Ecriture);
    // renameat() replaces the name itself, never what a link there leads to.
    if (::renameat(m_dossier, m_temporaire.constData(), m_dossier, m_nom.constData()) != 0)
        return Echouer(EchecRemplacement::MiseEnPlace);
    m_temporaire.clear();
    return Synchroniser(m_dossier) || Echouer(EchecRemplacement::SynchroDossier);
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
