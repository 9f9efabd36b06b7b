#pragma once

#include "shared/declarations.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringView>
#include <QWaitCondition>
#include <optional>

namespace pavelin {

// A hidden file (its name begins with a dot) does not count as a file of the corpus.
bool FichierCache(const QString& chemin);

// A regular file open for reading, closed with this object. Opening never waits: a folder, a pipe or a
// device is refused (a pipe would hold the reading until someone wrote to it, and QFile cannot open
// without waiting). Plain system calls, as few as a reading needs: a corpus reads thousands of files.
class FichierOrdinaire {
public:
    explicit FichierOrdinaire(const QString& chemin);
    ~FichierOrdinaire();
    FichierOrdinaire(const FichierOrdinaire&) = delete;
    FichierOrdinaire& operator=(const FichierOrdinaire&) = delete;

    bool Ouvert() const { return m_descripteur >= 0; }
    int Descripteur() const { return m_descripteur; }  // -1 when not opened
    qint64 Taille() const { return m_taille; }  // when opened
    // Reads `taille` bytes, fewer only when the file ends first (0 past its end); -1 on a failure.
    qint64 Lire(char* tampon, qint64 taille);

private:
    int m_descripteur = -1;
    qint64 m_taille = 0;
};

// The path of the regular, visible file that answers to `chemin`, names being matched without regard to
// case: the exact name first, else the one name of its folder that equals it without regard to case.
// Empty when there is none, or several that differ only in case. When the exact name is missing, the
// whole folder is listed: many look-ups go through an IndexDossiers.
QString TrouverFichier(const QString& chemin);

// The regular file that the user chose on this system (a dialog, a drop): the path as it is, hidden or not,
// a '\' a character of its name; else, as TrouverFichier, the one visible name of its folder that equals it
// without regard to case. Empty when there is none.
QString TrouverFichierChoisi(const QString& chemin);

// TrouverFichier for many look-ups in a few folders, such as the companion files of a whole corpus, most
// of which may be missing: each folder is listed once, at its first look-up, instead of at every one,
// whatever its spelling (`./`, `sous/../`, a link to it): a folder is the one the system resolves. The
// folders are seen as they were then; an index lives as long as one pass over a table, or until the user
// may have changed them (Oublier). Threads reading ahead may share one: a folder is listed by the first
// that needs it, while the others wait for it.
class IndexDossiers {
public:
    QString Trouver(const QString& chemin);
    // Trouver, the exact name left out: the one name of the folder that equals it without regard to case,
    // which may be that name itself. For a file whose exact name was just tried, as no look at it is then
    // needed.
    QString TrouverDansLeDossier(const QString& chemin);
    // Whether the folder of `chemin` is listed, this thread listing it first unless another one is at it:
    // a reader that should not wait can leave for later what needs the listing. The empty path needs none.
    bool ListerSansAttendre(const QString& chemin);

    // Whether Trouver takes two paths for one name: the same folder as the system resolves it, names equal
    // without regard to case, whether or not the file exists yet.
    bool MemeNom(const QString& a, const QString& b);

    // Forgets every folder seen: the next look-ups see them as they then are. For after a box, while which
    // the user may rename or move files. No other thread may be using the index meanwhile.
    void Oublier();

private:
    // A folder's visible regular files: their names by their case-folded names, an empty name where
    // several fold alike.
    using Dossier = QHash<QString, QString>;
    // The folder's names, read first unless another thread is reading them: this one then waits for them,
    // or, when it should not wait, gets nothing. Called with m_verrou held (by `verrou`), and let go while
    // the folder is read.
    const Dossier* Lister(QMutexLocker<QMutex>& verrou, const QString& dossier, bool attendre);
    // The folder as the system resolves it; as written when it does not exist.
    QString Resoudre(const QString& dossier);

    QMutex m_verrou;  // over the two tables
    QWaitCondition m_liste;  // a folder read
    QHash<QString, QString> m_resolus;  // by the folder as written
    QHash<QString, std::optional<Dossier>> m_dossiers;  // by the folder resolved; empty while being read
};

// Whether a hidden file's exact name is read: the files of the corpus never are, but a sound's dates
// are asked of its file by name, whatever that name.
enum class FichiersCaches { Ignores, Lus };

// Reads with `lire` the file that answers to `chemin` as TrouverFichier finds it (through `index` when
// one is given). The exact name is read straight away, which spares a look-up for each of the thousands of
// files of a corpus; the folder is searched only when that fails. `lire` gives an optional, empty when the
// file cannot be read.
template <typename Lecture>
auto LireFichierTrouve(const QString& chemin, Lecture lire, IndexDossiers* index = nullptr,
                       FichiersCaches caches = FichiersCaches::Ignores) -> decltype(lire(chemin))
{
    if (chemin.isEmpty())
        return std::nullopt;
    if (caches == FichiersCaches::Lus || !FichierCache(chemin)) {
        if (auto lu = lire(chemin))
            return lu;
    }
    const QString trouve = index ? index->TrouverDansLeDossier(chemin) : IndexDossiers().TrouverDansLeDossier(chemin);
    if (trouve.isEmpty() || trouve == chemin)
        return std::nullopt;
    return lire(trouve);
}

// Whether two paths name the same file (the same path, another spelling of it, a link to it); false when
// either is missing.
bool MemeFichier(const QString& a, const QString& b);

// Why a FichierRemplacant did not put its file in place, for the box that tells the user.
enum class EchecRemplacement {
    Aucun,
    Creation,           // the folder takes no new file (gone, or not the user's to write in)
    Protege,            // a regular file at the name that the user may not write
    Dossier,            // a folder at the name
    AutreProprietaire,  // another user's file at the name, in a folder where only a file's owner may replace it
    Ecriture,           // a write, sync or close failed (Erreur() says why): the bytes are not on the disk
    MiseEnPlace,        // the complete file could not get its rights or its name
    DossierSupprime,    // the folder was removed meanwhile
    SynchroDossier,     // the file replaced the old one, but the folder's sync failed: it may not be on the disk yet
};

// Writes a file whole, then renames it to `chemin`: a symbolic link at that name is replaced, never written
// through (what it leads to keeps its bytes, and nothing is created where it points), as a hard link is (its
// other names keep the old content). While written, the file has no name where the file system allows
// (a crash then leaves nothing), else a hidden temporary one in the folder of `chemin`; it is open to its
// writer alone. Complete, it gets what the name leads to had: mode, group (and, when the writer may give it,
// owner) and access ACL of a link's target for a link; or, for a new name, what the folder gives any new
// file: its default ACL, else the umask's mode. What cannot be put at the name (a regular file the user may
// not write, a folder, another user's file in a sticky folder) is refused and nothing is created. All of it
// happens in the folder as it was when this object was made, whatever becomes of its path meanwhile. Until
// Valider() succeeds, `chemin` is left as it was; the temporary file goes with this object. A named temporary
// file that a killed writer left in the folder is removed, when it surely is one and surely abandoned.
class FichierRemplacant {
public:
    explicit FichierRemplacant(const QString& chemin);
    ~FichierRemplacant();
    FichierRemplacant(const FichierRemplacant&) = delete;
    FichierRemplacant& operator=(const FichierRemplacant&) = delete;

    bool Ouvert() const { return m_descripteur >= 0; }
    EchecRemplacement Echec() const { return m_echec; }
    int Erreur() const { return m_erreur; }  // the errno of a failed write, sync or close
    int Descripteur() const { return m_descripteur; }  // of the temporary file; -1 when not opened
    // Every byte written or false: a short write (a full disk) is a failure.
    [[nodiscard]] bool Ecrire(const char* octets, qint64 taille);
    // Puts the complete file at its name once it is on the disk, then syncs the folder, which holds the
    // rename. False when a step failed: the old file is then kept, unless the folder's sync alone failed.
    [[nodiscard]] bool Valider();

private:
    // Records why the writing stopped, with errno; the folder's removal comes first. Always false.
    bool Echouer(EchecRemplacement echec);

    int m_dossier = -1;  // the folder, opened once
    QByteArray m_nom;  // in m_dossier
    QByteArray m_temporaire;  // in m_dossier; empty while unnamed, and once renamed or removed
    int m_descripteur = -1;
    EchecRemplacement m_echec = EchecRemplacement::Aucun;
    int m_erreur = 0;
};

// Copies a regular file over `cible` as a FichierRemplacant: a failure leaves `cible` as it was. The bytes
// go through a small buffer, whatever the size.
[[nodiscard]] bool CopierFichier(const QString& source, const QString& cible);

// The name of a companion file ("Rtr", "Lct", "Bmp") of interview i of the open corpus, its sound being
// RepProjet followed by Fichier; empty when the sound's name is too short to have one.
QString NomCompagnonEntretien(const EtatCorpus& corpus, std::size_t i, QStringView extension);

}  // namespace pavelin
