#include "shared/fichiers.h"

#include "shared/fichier_ecoute.h"
#include "shared/fichier_texte.h"
#include "support/fichiers_test.h"
#include "support/sync_en_echec.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QProcess>
#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cerrno>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <csignal>
#include <optional>
#include <thread>
#include <unistd.h>
#include <vector>

// While above 0, a read gives at most that many bytes, as network and FUSE file systems may.
static std::atomic<int> lectureMax{0};

extern "C" ssize_t read(int descripteur, void* tampon, size_t taille)
{
    using Read = ssize_t (*)(int, void*, size_t);
    static const auto systeme = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
    const int max = lectureMax;
    return systeme(descripteur, tampon, max > 0 ? std::min<size_t>(taille, max) : taille);
}

// The folder whose listing is held at its start until `lacher` is set, and how many times it was opened.
static QByteArray dossierRetenu;
static std::atomic<int> ouverturesRetenu{0};
static std::atomic<bool> lacher{false};

extern "C" DIR* opendir(const char* nom)
{
    using Opendir = DIR* (*)(const char*);
    static const auto systeme = reinterpret_cast<Opendir>(dlsym(RTLD_NEXT, "opendir"));
    if (!dossierRetenu.isEmpty() && dossierRetenu == nom) {
        ++ouverturesRetenu;
        while (!lacher)
            std::this_thread::yield();
    }
    return systeme(nom);
}

// While set, openat refuses unnamed files, as a file system without them does.
static std::atomic<bool> sansFichierAnonyme{false};

extern "C" int openat(int dossier, const char* nom, int options, ...)
{
    using Openat = int (*)(int, const char*, int, ...);
    static const auto systeme = reinterpret_cast<Openat>(dlsym(RTLD_NEXT, "openat"));
    va_list arguments;
    va_start(arguments, options);
    const mode_t mode = (options & O_CREAT) || (options & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
    va_end(arguments);
    if (sansFichierAnonyme && (options & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return systeme(dossier, nom, options, mode);
}

namespace pavelin {
namespace {

using test::CommePersonneSiRoot;
using test::Contenu;
using test::DansUnEnfant;
using test::EcrireOctets;
using test::LireOctets;

// Catches a lookup that is case-sensitive, prefers a case variant to the exact name, picks one of several
// variants at random, or takes a folder, a hidden file, a pipe or a link to anything but a file for a file;
// alone or through a folder index that serves every look-up.
TEST(TrouverFichier, ExactNameFirstThenTheOneCaseInsensitiveMatch)
{
    QTemporaryDir d;
    for (const QString nom : {"seul.rtr", "Exact.wav", "EXACT.wav", "Double.txt", "DOUBLE.txt", ".cache.rtr", "Été.Lct"})
        ASSERT_TRUE(EcrireOctets(d.filePath(nom), "x"));
    ASSERT_TRUE(QDir(d.path()).mkdir("Dossier.Rtr"));
    ASSERT_TRUE(QFile::link("seul.rtr", d.filePath("Lien.Rtr")));
    ASSERT_TRUE(QFile::link("Dossier.Rtr", d.filePath("VersDossier.Rtr")));
    ASSERT_TRUE(QFile::link("absent.rtr", d.filePath("Brise.Rtr")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(d.filePath("Tube.Rtr")).constData(), 0600), 0);
    const struct { const char* demande; const char* trouve; } cas[] = {
        {"seul.rtr", "seul.rtr"},
        {"SEUL.Rtr", "seul.rtr"},
        {"Exact.wav", "Exact.wav"},
        {"exact.wav", ""},
        {"double.txt", ""},
        {"dossier.rtr", ""},
        {"Dossier.Rtr", ""},
        {".cache.rtr", ""},
        {".CACHE.rtr", ""},
        {"absent.wav", ""},
        {"ÉTÉ.lct", "Été.Lct"},
        {"lien.rtr", "Lien.Rtr"},
        {"versdossier.rtr", ""},
        {"brise.rtr", ""},
        {"tube.rtr", ""},
    };
    IndexDossiers index;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.demande);
        const QString attendu = *c.trouve ? d.filePath(c.trouve) : QString();
        EXPECT_EQ(TrouverFichier(d.filePath(c.demande)), attendu);
        EXPECT_EQ(index.Trouver(d.filePath(c.demande)), attendu);
    }
    EXPECT_EQ(TrouverFichier(QString()), QString());
    EXPECT_EQ(TrouverFichier(d.filePath("absent/seul.rtr")), QString());
    EXPECT_EQ(index.Trouver(QString()), QString());
    EXPECT_EQ(index.Trouver(d.filePath("absent/seul.rtr")), QString());
}

// Catches an index that lists its folder again at every look-up (a folder of thousands of files then
// costs a listing per missing companion file), or answers for one folder from another's listing.
TEST(IndexDossiers, ListsEachFolderOnceAtItsFirstLookUp)
{
    QTemporaryDir d;
    ASSERT_TRUE(QDir(d.path()).mkdir("a") && QDir(d.path()).mkdir("b"));
    ASSERT_TRUE(EcrireOctets(d.filePath("a/e1.lct"), "x"));
    ASSERT_TRUE(EcrireOctets(d.filePath("b/E2.LCT"), "x"));
    IndexDossiers index;
    EXPECT_EQ(index.Trouver(d.filePath("a/E1.Lct")), d.filePath("a/e1.lct"));
    EXPECT_EQ(index.Trouver(d.filePath("a/E2.Lct")), QString());
    EXPECT_EQ(index.Trouver(d.filePath("b/E2.Lct")), d.filePath("b/E2.LCT"));
    // Files that come after the folder's listing are not seen by this index, but by the next one.
    ASSERT_TRUE(EcrireOctets(d.filePath("a/e3.lct"), "x"));
    ASSERT_TRUE(EcrireOctets(d.filePath("a/E1.LCT"), "x"));
    EXPECT_EQ(index.Trouver(d.filePath("a/E3.Lct")), QString());
    EXPECT_EQ(index.Trouver(d.filePath("a/E1.Lct")), d.filePath("a/e1.lct"));
    IndexDossiers suivant;
    EXPECT_EQ(suivant.Trouver(d.filePath("a/E3.Lct")), d.filePath("a/e3.lct"));
    EXPECT_EQ(suivant.Trouver(d.filePath("a/E1.Lct")), QString());
}

// Catches threads that read one folder each (a folder of thousands of files read by every thread at
// once), a thread that waits for another's listing where it was told not to, or one folder's listing held
// up by another's.
TEST(IndexDossiers, AFolderBeingListedIsListedOnceAndWaitedForUnlessAsked)
{
    QTemporaryDir d;
    ASSERT_TRUE(QDir(d.path()).mkdir("a") && QDir(d.path()).mkdir("b"));
    ASSERT_TRUE(EcrireOctets(d.filePath("a/e1.lct"), "x"));
    ASSERT_TRUE(EcrireOctets(d.filePath("b/e2.lct"), "x"));
    dossierRetenu = QFile::encodeName(QFileInfo(d.filePath("a")).canonicalFilePath());
    IndexDossiers index;
    QString premier, second;
    std::thread lecteur([&] { premier = index.Trouver(d.filePath("a/E1.Lct")); });
    while (ouverturesRetenu == 0)
        std::this_thread::yield();
    EXPECT_FALSE(index.ListerSansAttendre(d.filePath("a/E3.Lct")));
    EXPECT_EQ(index.Trouver(d.filePath("b/E2.Lct")), d.filePath("b/e2.lct"));
    std::thread attente([&] { second = index.Trouver(d.filePath("a/E1.LCT")); });
    lacher = true;
    lecteur.join();
    attente.join();
    EXPECT_EQ(premier, d.filePath("a/e1.lct"));
    EXPECT_EQ(second, d.filePath("a/e1.lct"));
    EXPECT_TRUE(index.ListerSansAttendre(d.filePath("a/E3.Lct")));
    EXPECT_TRUE(index.ListerSansAttendre(QString()));
    EXPECT_EQ(ouverturesRetenu, 1);
    dossierRetenu.clear();
}

// Catches an index that keys its listings by the folder as written: every spelling of one folder (`./`,
// `sous/../`, a link to it) would list it again, a corpus listing each interview as `dN/../eN.wav` then
// listing its folder once per interview. A file written after the first listing shows which listing
// answers. The path found keeps the spelling asked for.
TEST(IndexDossiers, ListsAFolderOnceWhateverItsSpelling)
{
    QTemporaryDir d;
    ASSERT_TRUE(QDir(d.path()).mkdir("sous"));
    ASSERT_TRUE(QFile::link(d.path(), d.filePath("lien")));
    ASSERT_TRUE(EcrireOctets(d.filePath("a.rtr"), "x"));
    IndexDossiers index;
    EXPECT_EQ(index.Trouver(d.filePath("sous/../A.Rtr")), d.filePath("sous/../a.rtr"));
    ASSERT_TRUE(EcrireOctets(d.filePath("b.rtr"), "x"));
    for (const char* ecriture : {"./B.Rtr", "sous/../B.Rtr", "lien/B.Rtr", "B.Rtr", "sous/./../B.Rtr"}) {
        SCOPED_TRACE(ecriture);
        EXPECT_EQ(index.Trouver(d.filePath(ecriture)), QString());
    }
    IndexDossiers suivant;
    EXPECT_EQ(suivant.Trouver(d.filePath("lien/B.Rtr")), d.filePath("lien/b.rtr"));
}

// Catches a comparison of names that takes the folder as written where the lookup resolves it: an
// interview listed as `./a.mp3` or `sous/../a.mp3` would not be the one whose companion files a new
// `a.wav` takes; or folders compared without regard to case, or one the system cannot reach taken for
// another.
TEST(IndexDossiers, MemeNomComparesFoldersAsTheSystemResolvesThem)
{
    QTemporaryDir d;
    ASSERT_TRUE(QDir(d.path()).mkdir("sous") && QDir(d.path()).mkdir("SOUS"));
    ASSERT_TRUE(QFile::link(d.path(), d.filePath("lien")));
    const struct { const char* a; const char* b; bool meme; } cas[] = {
        {"a.Rtr", "A.RTR", true},
        {"a.Rtr", "./a.Rtr", true},
        {"a.Rtr", "sous/../A.rtr", true},
        {"a.Rtr", "lien/a.Rtr", true},
        {"a.Rtr", "lien/sous/../a.Rtr", true},
        {"absent/a.Rtr", "absent/A.Rtr", true},
        {"a.Rtr", "b.Rtr", false},
        {"a.Rtr", "sous/a.Rtr", false},
        {"sous/a.Rtr", "SOUS/a.Rtr", false},
        {"a.Rtr", "absent/../a.Rtr", false},
    };
    IndexDossiers index;
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        EXPECT_EQ(index.MemeNom(d.filePath(c.a), d.filePath(c.b)), c.meme);
        EXPECT_EQ(index.MemeNom(d.filePath(c.b), d.filePath(c.a)), c.meme);
    }
}

// Catches a pipe that holds the reading until someone writes to it, or a folder or device taken for a file.
TEST(FichierOrdinaire, OpensRegularFilesOnly)
{
    QTemporaryDir d;
    ASSERT_TRUE(EcrireOctets(d.filePath("f.Rtr"), "x"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(d.filePath("tube.Rtr")).constData(), 0600), 0);
    const struct { QString chemin; bool ouvert; } cas[] = {
        {d.filePath("f.Rtr"), true},
        {d.filePath("tube.Rtr"), false},
        {d.path(), false},
        {QStringLiteral("/dev/null"), false},
        {d.filePath("absent.Rtr"), false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemin.toStdString());
        FichierOrdinaire fichier(c.chemin);
        EXPECT_EQ(fichier.Ouvert(), c.ouvert);
    }
    FichierOrdinaire fichier(d.filePath("f.Rtr"));
    char octets[4] = {};
    EXPECT_EQ(fichier.Taille(), 1);
    EXPECT_EQ(fichier.Lire(octets, sizeof octets), 1);
    EXPECT_EQ(octets[0], 'x');
    EXPECT_EQ(fichier.Lire(octets, sizeof octets), 0);
}

// Catches a short read taken for the end of the file: a header refused as too short, a text or a
// listening file cut.
TEST(FichierOrdinaire, AShortReadIsNotTheEnd)
{
    QTemporaryDir d;
    QByteArray octets;
    for (int i = 0; i < 100; ++i)
        octets.append(static_cast<char>('a' + i % 26));
    ASSERT_TRUE(EcrireOctets(d.filePath("f.Rtr"), octets));
    lectureMax = 7;
    FichierOrdinaire fichier(d.filePath("f.Rtr"));
    char debut[44] = {};
    const qint64 lusDebut = fichier.Lire(debut, sizeof debut);
    char reste[100] = {};
    const qint64 lusReste = fichier.Lire(reste, sizeof reste);
    const std::optional<QString> texte = LireFichierTexte(d.filePath("f.Rtr"));
    const std::optional<QByteArray> ecoutes = LireFichierEcoute(d.filePath("f.Rtr"), 1000);
    lectureMax = 0;
    EXPECT_EQ(lusDebut, 44);
    EXPECT_EQ(QByteArray(debut, 44), octets.left(44));
    EXPECT_EQ(lusReste, 56);
    EXPECT_EQ(QByteArray(reste, 56), octets.mid(44));
    EXPECT_EQ(texte, QString::fromLatin1(octets));
    EXPECT_EQ(ecoutes, octets);
}

// Catches a reading that skips the exact name, reads a hidden file, or gives up on a case-mismatched
// file when the exact name is a folder or missing; alone or through a folder index.
TEST(LireFichierTrouve, ReadsTheExactNameElseTheFileTrouverFichierFinds)
{
    QTemporaryDir d;
    for (const char* nom : {"Exact.Rtr", "EXACT.rtr", "autre.rtr", ".cache.Rtr", "Dossier.rtr"})
        ASSERT_TRUE(EcrireOctets(d.filePath(nom), nom));
    ASSERT_TRUE(QDir(d.path()).mkdir("DOSSIER.Rtr"));
    const auto lire = [](const QString& chemin) -> std::optional<QByteArray> {
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return f.readAll();
    };
    const struct { const char* demande; const char* lu; } cas[] = {
        {"Exact.Rtr", "Exact.Rtr"},
        {"Autre.Rtr", "autre.rtr"},
        {"DOSSIER.Rtr", "Dossier.rtr"},
        {".cache.Rtr", nullptr},
        {"exact.Rtr", nullptr},
        {"absent.Rtr", nullptr},
        {"", nullptr},
    };
    IndexDossiers dossiers;
    for (IndexDossiers* index : {static_cast<IndexDossiers*>(nullptr), &dossiers}) {
        for (const auto& c : cas) {
            SCOPED_TRACE(testing::Message() << c.demande << (index ? " (index)" : ""));
            const std::optional<QByteArray> lu =
                LireFichierTrouve(*c.demande ? d.filePath(c.demande) : QString(), lire, index);
            ASSERT_EQ(lu.has_value(), c.lu != nullptr);
            if (lu) {
                EXPECT_EQ(*lu, QByteArray(c.lu));
            }
        }
    }
}

// Catches a companion of a name too short to lose three characters, or one formed from another
// interview's name.
TEST(NomCompagnonEntretien, FromTheCorpusFolderAndTheInterviewsName)
{
    EtatCorpus corpus;
    corpus.RepProjet = QStringLiteral("/corpus/");
    corpus.Entretiens.Modifier(1).Fichier = QStringLiteral("sons\\e1.Wav");
    corpus.Entretiens.Modifier(2).Fichier = QStringLiteral("ab");
    EXPECT_EQ(NomCompagnonEntretien(corpus, 1, u"Lct"), QStringLiteral("/corpus/sons/e1.Lct"));
    EXPECT_EQ(NomCompagnonEntretien(corpus, 2, u"Rtr"), QString());
}

// Catches a copy cut at its buffer's size, one that leaves the end of a longer file it replaces, or a
// failed copy that truncates the target or leaves its temporary file.
TEST(CopierFichier, ReplacesTheTargetWholeOrNotAtAll)
{
    QTemporaryDir d;
    QByteArray octets(2'500'000, '\0');
    for (qsizetype i = 0; i < octets.size(); ++i)
        octets[i] = static_cast<char>(i * 7 % 251);
    ASSERT_TRUE(EcrireOctets(d.filePath("source.wav"), octets));
    ASSERT_TRUE(EcrireOctets(d.filePath("cible.wav"), QByteArray(3'000'000, 'x')));
    EXPECT_TRUE(CopierFichier(d.filePath("source.wav"), d.filePath("cible.wav")));
    EXPECT_EQ(LireOctets(d.filePath("cible.wav")), octets);

    ASSERT_TRUE(EcrireOctets(d.filePath("cible.wav"), "ancien"));
    {
        test::LimiteTailleFichiers disquePlein(1'000'000);
        EXPECT_FALSE(CopierFichier(d.filePath("source.wav"), d.filePath("cible.wav")));
    }
    EXPECT_FALSE(CopierFichier(d.filePath("absent.wav"), d.filePath("cible.wav")));
    EXPECT_FALSE(CopierFichier(d.path(), d.filePath("cible.wav")));
    EXPECT_EQ(LireOctets(d.filePath("cible.wav")), "ancien");
    EXPECT_EQ(Contenu(d.path()), (QStringList{"cible.wav", "source.wav"}));
}

struct Remplacement {
    const char* nom;
    bool (*ecrire)(const QString& source, const QString& cible);  // the bytes of `source`, "nouveau"
};

void PrintTo(const Remplacement& r, std::ostream* os) { *os << r.nom; }

// The process's umask while this lives.
class Umask {
public:
    explicit Umask(mode_t masque) : m_avant(::umask(masque)) {}
    ~Umask() { ::umask(m_avant); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t m_avant;
};

// While this lives, the writers meet a file system without unnamed files, and write under a temporary name.
class SansFichierAnonyme {
public:
    SansFichierAnonyme() { sansFichierAnonyme = true; }
    ~SansFichierAnonyme() { sansFichierAnonyme = false; }
    SansFichierAnonyme(const SansFichierAnonyme&) = delete;
    SansFichierAnonyme& operator=(const SansFichierAnonyme&) = delete;
};

// A file's or a folder's ACL as the kernel keeps it (`attribut`: "access" or "default"); empty for none.
QByteArray Acl(const QString& chemin, const char* attribut)
{
    QByteArray valeur(1024, '\0');
    const ssize_t taille = ::getxattr(QFile::encodeName(chemin).constData(),
                                      (QByteArray("system.posix_acl_") + attribut).constData(), valeur.data(), valeur.size());
    return valeur.first(std::max<ssize_t>(taille, 0));
}

// Runs setfacl with these arguments; false when it failed or is missing.
bool Setfacl(const QStringList& arguments) { return QProcess::execute(QStringLiteral("setfacl"), arguments) == 0; }

mode_t ModeDe(const QString& chemin)
{
    struct stat etat {};
    return ::lstat(QFile::encodeName(chemin).constData(), &etat) == 0 ? etat.st_mode : 0;
}

// Replaces files of `d` with the bytes "nouveau" of `sources`, both under /tmp, whatever TMPDIR says: a test
// runs a child as nobody, who must reach them.
class RemplacementDuNom : public testing::TestWithParam<Remplacement> {
protected:
    void SetUp() override { ASSERT_TRUE(EcrireOctets(sources.filePath("source.wav"), "nouveau")); }
    bool Ecrire(const QString& nom) const { return GetParam().ecrire(sources.filePath("source.wav"), d.filePath(nom)); }

    QTemporaryDir d{QStringLiteral("/tmp/pavelin-remplacement-XXXXXX")};
    QTemporaryDir sources{QStringLiteral("/tmp/pavelin-sources-XXXXXX")};
};

// Catches a replacement that writes through a symbolic link at the name: onto the file it leads to (another
// interview's transcription, the corpus file), or creating a file where a dangling one points, outside the
// folder; a hard link's other name given the new bytes; a replaced file's permissions lost; a failed
// replacement that leaves anything but the link as it was.
TEST_P(RemplacementDuNom, ReplacesTheNameNeverWhatALinkLeadsTo)
{
    QTemporaryDir dehors;
    ASSERT_TRUE(EcrireOctets(d.filePath("autre.Rtr"), "autre"));
    ASSERT_TRUE(QFile::link("autre.Rtr", d.filePath("lien.wav")));
    ASSERT_TRUE(QFile::link(dehors.filePath("cree.wav"), d.filePath("brise.wav")));
    ASSERT_EQ(::link(QFile::encodeName(d.filePath("autre.Rtr")).constData(),
                     QFile::encodeName(d.filePath("physique.wav")).constData()), 0);
    ASSERT_TRUE(EcrireOctets(d.filePath("ordinaire.wav"), "ancien"));
    ASSERT_EQ(::chmod(QFile::encodeName(d.filePath("ordinaire.wav")).constData(), 0640), 0);

    {
        test::LimiteTailleFichiers disquePlein(3);
        EXPECT_FALSE(Ecrire("lien.wav"));
    }
    EXPECT_TRUE(QFileInfo(d.filePath("lien.wav")).isSymLink());
    for (const char* nom : {"lien.wav", "brise.wav", "physique.wav", "ordinaire.wav"}) {
        SCOPED_TRACE(nom);
        EXPECT_TRUE(Ecrire(nom));
        EXPECT_FALSE(QFileInfo(d.filePath(nom)).isSymLink());
        EXPECT_EQ(LireOctets(d.filePath(nom)), "nouveau");
    }
    EXPECT_EQ(LireOctets(d.filePath("autre.Rtr")), "autre");
    EXPECT_EQ(Contenu(dehors.path()), QStringList());
    struct stat etat {};
    ASSERT_EQ(::stat(QFile::encodeName(d.filePath("ordinaire.wav")).constData(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 07777, 0640u);
    EXPECT_EQ(Contenu(d.path()), (QStringList{"autre.Rtr", "brise.wav", "lien.wav", "ordinaire.wav", "physique.wav"}));
}

// Catches a replaced file that does not keep the mode of what its name led to: a link's own or the umask's
// in place of its target's (a private file came back readable by all), a regular file's lost, or, for a
// new name, another than the umask's default.
TEST_P(RemplacementDuNom, KeepsTheModeOfWhatTheNameLeadsTo)
{
    const Umask masque(027);
    ASSERT_TRUE(EcrireOctets(d.filePath("prive.Rtr"), "prive"));
    ASSERT_TRUE(QFile::link("prive.Rtr", d.filePath("lien.wav")));
    ASSERT_TRUE(EcrireOctets(d.filePath("ordinaire.wav"), "ancien"));
    ASSERT_EQ(::chmod(QFile::encodeName(d.filePath("prive.Rtr")).constData(), 0600), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(d.filePath("ordinaire.wav")).constData(), 0604), 0);
    const struct { const char* nom; mode_t mode; } cas[] = {
        {"lien.wav", 0600}, {"ordinaire.wav", 0604}, {"neuf.wav", 0640}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_TRUE(Ecrire(c.nom));
        EXPECT_EQ(ModeDe(d.filePath(c.nom)), S_IFREG | c.mode);
        EXPECT_EQ(LireOctets(d.filePath(c.nom)), "nouveau");
    }
    EXPECT_EQ(LireOctets(d.filePath("prive.Rtr")), "prive");
}

// Catches a replaced file that comes back in the writer's own group (the team loses its shared file) or,
// replaced by root, owned by root (its owner loses it), whether at the name or a link's target.
TEST_P(RemplacementDuNom, KeepsTheGroupAndOwnerOfWhatTheNameLeadsTo)
{
    const bool root = geteuid() == 0;
    std::vector<gid_t> groupes(std::max(::getgroups(0, nullptr), 0));
    groupes.resize(std::max(::getgroups(static_cast<int>(groupes.size()), groupes.data()), 0));
    const auto autre = std::find_if(groupes.begin(), groupes.end(), [](gid_t g) { return g != getegid(); });
    if (!root && autre == groupes.end())
        GTEST_SKIP() << "this user is in no other group than its own";
    const gid_t groupe = root ? 4242 : *autre;
    const uid_t proprietaire = root ? 4243 : geteuid();
    for (const char* nom : {"equipe.wav", "equipe.Rtr"}) {
        ASSERT_TRUE(EcrireOctets(d.filePath(nom), "ancien"));
        ASSERT_EQ(::chown(QFile::encodeName(d.filePath(nom)).constData(), proprietaire, groupe), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(d.filePath(nom)).constData(), 0660), 0);
    }
    ASSERT_TRUE(QFile::link("equipe.Rtr", d.filePath("lien.wav")));
    for (const char* nom : {"equipe.wav", "lien.wav"}) {
        SCOPED_TRACE(nom);
        EXPECT_TRUE(Ecrire(nom));
        struct stat etat {};
        ASSERT_EQ(::lstat(QFile::encodeName(d.filePath(nom)).constData(), &etat), 0);
        EXPECT_EQ(etat.st_mode, S_IFREG | 0660u);
        EXPECT_EQ(etat.st_gid, groupe);
        EXPECT_EQ(etat.st_uid, proprietaire);
        EXPECT_EQ(LireOctets(d.filePath(nom)), "nouveau");
    }
}

// Catches a regular file the user may not write replaced because its folder lets him, or refused with
// something left behind. Beside it, one he may write is replaced; run as nobody, a group he is not in
// takes its permissions with it rather than leaving them to his own group.
TEST_P(RemplacementDuNom, ARegularFileTheUserMayNotWriteIsKept)
{
    ASSERT_EQ(::chmod(QFile::encodeName(d.path()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(sources.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(sources.filePath("source.wav")).constData(), 0644), 0);
    const struct { const char* nom; mode_t mode; } cas[] = {{"protege.wav", 0444}, {"permis.wav", 0666}};
    for (const auto& c : cas) {
        ASSERT_TRUE(EcrireOctets(d.filePath(c.nom), "ancien"));
        ASSERT_EQ(::chmod(QFile::encodeName(d.filePath(c.nom)).constData(), c.mode), 0);
    }
    const int code = DansUnEnfant([&] {
        if (!CommePersonneSiRoot())
            return 202;
        return (Ecrire("protege.wav") ? 1 : 0) + (Ecrire("permis.wav") ? 0 : 2);
    });
    if (code == 202)
        GTEST_SKIP() << "root could not become nobody";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(LireOctets(d.filePath("protege.wav")), "ancien");
    EXPECT_EQ(ModeDe(d.filePath("protege.wav")), S_IFREG | 0444u);
    EXPECT_EQ(LireOctets(d.filePath("permis.wav")), "nouveau");
    EXPECT_EQ(ModeDe(d.filePath("permis.wav")), S_IFREG | (geteuid() == 0 ? 0606u : 0666u));
    EXPECT_EQ(Contenu(d.path()), (QStringList{"permis.wav", "protege.wav"}));
}

// Catches a failed sync (an error a network or quota file system reports only then) taken for success,
// the incomplete file put in place of the good one, or a rename its folder was never synced for.
TEST_P(RemplacementDuNom, AFailedSyncIsAFailedWriteAndTheFolderIsSynced)
{
    ASSERT_TRUE(EcrireOctets(d.filePath("cible.wav"), "ancien"));
    {
        const test::SyncEnEchec echec(S_IFREG, EIO);
        EXPECT_FALSE(Ecrire("cible.wav"));
    }
    EXPECT_EQ(LireOctets(d.filePath("cible.wav")), "ancien");
    EXPECT_EQ(Contenu(d.path()), QStringList{"cible.wav"});
    test::dossiersSynchronises = 0;
    {
        // A file system that cannot sync at all has nothing to report.
        const test::SyncEnEchec echec(S_IFREG, EINVAL);
        EXPECT_TRUE(Ecrire("cible.wav"));
    }
    EXPECT_EQ(LireOctets(d.filePath("cible.wav")), "nouveau");
    EXPECT_EQ(test::dossiersSynchronises.load(), 1);
}

// Catches a temporary name made of the name and more, past what a folder takes: a name of 247 to 255
// bytes could never be written, nor a file of that name replaced.
TEST_P(RemplacementDuNom, AnyNameTheFolderTakesCanBeWritten)
{
    QStringList noms;
    for (const int longueur : {247, 255}) {
        SCOPED_TRACE(longueur);
        const QString nom = QString(longueur - 4, u'n') + ".wav";
        EXPECT_TRUE(Ecrire(nom));
        ASSERT_TRUE(EcrireOctets(d.filePath(nom), "ancien"));
        EXPECT_TRUE(Ecrire(nom));
        EXPECT_EQ(LireOctets(d.filePath(nom)), "nouveau");
        noms.append(nom);
    }
    EXPECT_EQ(Contenu(d.path()), noms);
}

// Catches a new file that does not get what the folder gives any new file, its default ACL: a shared
// folder's group write right narrowed by the umask (644 where any other new file comes out 664), named
// entries lost; a replaced file that loses its own ACL, or takes the folder's where it had none.
TEST_P(RemplacementDuNom, TakesTheFoldersDefaultAclOrKeepsTheOldFilesAcl)
{
    const Umask masque(022);
    const struct { const char* dossier; const char* defaut; } dossiers[] = {
        {"groupe", "d:u::rwx,d:g::rwx,d:o::rx"},
        {"nomme", "d:u::rwx,d:g::rx,d:g:4242:rwx,d:o::-"},
    };
    for (const auto& c : dossiers) {
        SCOPED_TRACE(c.dossier);
        const QString sous = d.filePath(c.dossier);
        ASSERT_TRUE(QDir(d.path()).mkdir(c.dossier));
        if (!Setfacl({QStringLiteral("-m"), QString::fromUtf8(c.defaut), sous}))
            GTEST_SKIP() << "setfacl (Debian package acl) is missing or this file system keeps no ACL";
        ASSERT_FALSE(Acl(sous, "default").isEmpty());
        // What the kernel gives any new file of the folder.
        const int temoin = ::open(QFile::encodeName(sous + "/temoin").constData(), O_CREAT | O_WRONLY, 0666);
        ASSERT_GE(temoin, 0);
        ::close(temoin);
        EXPECT_TRUE(Ecrire(QStringLiteral("%1/neuf.wav").arg(c.dossier)));
        EXPECT_EQ(ModeDe(sous + "/neuf.wav"), ModeDe(sous + "/temoin"));
        EXPECT_EQ(Acl(sous + "/neuf.wav", "access"), Acl(sous + "/temoin", "access"));

        for (const char* nom : {"avec_acl.wav", "sans_acl.wav"})
            ASSERT_TRUE(EcrireOctets(sous + '/' + nom, "ancien"));
        ASSERT_TRUE(Setfacl({QStringLiteral("-m"), QStringLiteral("u::rw,g:4243:r,m::rw,o::-"), sous + "/avec_acl.wav"}));
        ASSERT_TRUE(Setfacl({QStringLiteral("-b"), sous + "/sans_acl.wav"}));
        ASSERT_EQ(::chmod(QFile::encodeName(sous + "/sans_acl.wav").constData(), 0640), 0);
        for (const char* nom : {"avec_acl.wav", "sans_acl.wav"}) {
            SCOPED_TRACE(nom);
            const QString chemin = sous + '/' + nom;
            const QByteArray acl = Acl(chemin, "access");
            const mode_t mode = ModeDe(chemin);
            EXPECT_TRUE(Ecrire(QStringLiteral("%1/%2").arg(c.dossier, nom)));
            EXPECT_EQ(LireOctets(chemin), "nouveau");
            EXPECT_EQ(Acl(chemin, "access"), acl);
            EXPECT_EQ(ModeDe(chemin), mode);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ecritures, RemplacementDuNom,
    testing::Values(Remplacement{"CopierFichier", [](const QString& source, const QString& cible) { return CopierFichier(source, cible); }},
                    Remplacement{"RemplacerFichier",
                                 [](const QString&, const QString& cible) { return RemplacerFichier(cible, "nouveau"); }},
                    Remplacement{"RemplacerFichierSansFichierAnonyme",
                                 [](const QString&, const QString& cible) {
                                     const SansFichierAnonyme nomme;
                                     return RemplacerFichier(cible, "nouveau");
                                 }}),
    [](const testing::TestParamInfo<Remplacement>& info) { return std::string(info.param.nom); });

// Catches a temporary file that others may open while it is written, before it gets its final mode:
// whoever opened it then reads the new content through that descriptor, whatever mode it gets later.
TEST(FichierRemplacant, TheTemporaryFileIsOpenToItsWriterAlone)
{
    const Umask masque(022);
    QTemporaryDir d;
    ASSERT_TRUE(EcrireOctets(d.filePath("public.Rtr"), "ancien"));
    for (const char* nom : {"public.Rtr", "nouveau.Rtr"}) {
        SCOPED_TRACE(nom);
        FichierRemplacant fichier(d.filePath(nom));
        ASSERT_TRUE(fichier.Ouvert());
        struct stat etat {};
        ASSERT_EQ(::fstat(fichier.Descripteur(), &etat), 0);
        EXPECT_EQ(etat.st_mode & 077, 0u);
    }
}

// Catches a writer killed mid-way (kill -9, a power cut, the session's end) that leaves its temporary
// file, as large as what was written, in the user's folder; or, where the file system has no unnamed files,
// a leftover that the next writer never removes, or removes while it may be another writer's in flight
// (recent, locked), not surely one (another name, mode, owner, kind, a second link).
TEST(FichierRemplacant, AKilledWriterLeavesNothingOrWhatTheNextWriterRemoves)
{
    QTemporaryDir d;
    const auto tuerEnEcrivant = [&](bool nomme) {
        return DansUnEnfant([&] {
            std::optional<SansFichierAnonyme> sansAnonyme;
            if (nomme)
                sansAnonyme.emplace();
            FichierRemplacant fichier(d.filePath("cible.wav"));
            const QByteArray octets(1 << 20, 'x');
            if (!fichier.Ecrire(octets.constData(), octets.size()))
                return 1;
            ::kill(::getpid(), SIGKILL);
            return 2;
        });
    };
    EXPECT_EQ(tuerEnEcrivant(false), 128 + SIGKILL);
    EXPECT_EQ(Contenu(d.path()), QStringList());

    EXPECT_EQ(tuerEnEcrivant(true), 128 + SIGKILL);
    const QStringList restes = Contenu(d.path());
    ASSERT_EQ(restes.size(), 1);
    const QString abandonne = restes[0];

    // Left as a writer would have: private, and, but for the recent ones, untouched for two hours.
    const char* const gardes[] = {".pavelin-r3c3nt", ".pavelin-v3rr0u", ".pavelin-pub1c", ".pavelin-autre",
                                  ".pavelin-d0ss", ".pavelin-l1en", ".pavelin-MAJ", ".pavelin-12345678",
                                  ".pavelin-", ".pavelin-a.wav"};
    for (const char* nom : gardes) {
        if (QByteArrayView(nom) == ".pavelin-d0ss")
            ASSERT_TRUE(QDir(d.path()).mkdir(nom));
        else
            ASSERT_TRUE(EcrireOctets(d.filePath(nom), "reste"));
        ASSERT_EQ(::chmod(QFile::encodeName(d.filePath(nom)).constData(), 0600), 0);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(d.filePath(".pavelin-pub1c")).constData(), 0644), 0);
    ASSERT_EQ(::link(QFile::encodeName(d.filePath(".pavelin-l1en")).constData(),
                     QFile::encodeName(d.filePath("copie")).constData()), 0);
    if (geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(d.filePath(".pavelin-autre")).constData(), 4243, 4243), 0);
    } else {
        ASSERT_TRUE(QFile::remove(d.filePath(".pavelin-autre")));  // no other owner can be given
    }
    for (const QString& nom : Contenu(d.path())) {
        if (nom == QLatin1String(".pavelin-r3c3nt"))
            continue;
        const timespec ilYADeuxHeures[2] = {{::time(nullptr) - 7200, 0}, {::time(nullptr) - 7200, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(d.filePath(nom)).constData(), ilYADeuxHeures,
                              AT_SYMLINK_NOFOLLOW), 0);
    }
    // A writer still at it holds its file locked.
    const int verrou = ::open(QFile::encodeName(d.filePath(".pavelin-v3rr0u")).constData(), O_RDONLY);
    ASSERT_EQ(::flock(verrou, LOCK_EX), 0);

    const QStringList avant = Contenu(d.path());
    EXPECT_TRUE(RemplacerFichier(d.filePath("cible.wav"), "nouveau"));
    ::close(verrou);
    QStringList attendu = avant;
    attendu.removeOne(abandonne);
    attendu.append("cible.wav");
    attendu.sort();
    EXPECT_EQ(Contenu(d.path()), attendu);
}

// Catches a temporary file renamed or removed through its folder's path after that path was re-pointed
// elsewhere: it stayed behind, full-size, in the folder where it was made, and the rename failed.
TEST(FichierRemplacant, LivesAndDiesInTheFolderWhereItWasMade)
{
    QTemporaryDir premier, second, liens;
    const QString lien = liens.filePath("dossier");
    for (const bool valider : {false, true}) {
        SCOPED_TRACE(valider ? "put in place" : "given up");
        ASSERT_TRUE(QFile::link(premier.path(), lien));
        {
            FichierRemplacant fichier(lien + "/x.wav");
            ASSERT_TRUE(fichier.Ecrire("nouveau", 7));
            ASSERT_TRUE(QFile::remove(lien));
            ASSERT_TRUE(QFile::link(second.path(), lien));
            if (valider) {
                EXPECT_TRUE(fichier.Valider());
            }
        }
        EXPECT_EQ(Contenu(premier.path()), valider ? QStringList{"x.wav"} : QStringList());
        EXPECT_EQ(Contenu(second.path()), QStringList());
        ASSERT_TRUE(QFile::remove(lien));
    }
}

// Catches another spelling of a path, or a link, taken for another file, or two missing files taken for
// the same.
TEST(MemeFichier, SamePathSpellingOrLink)
{
    QTemporaryDir d;
    ASSERT_TRUE(EcrireOctets(d.filePath("a.wav"), "a"));
    ASSERT_TRUE(EcrireOctets(d.filePath("b.wav"), "a"));
    ASSERT_TRUE(QFile::link(d.filePath("a.wav"), d.filePath("lien.wav")));
    const QString autreEcriture = d.path() + "/../" + QFileInfo(d.path()).fileName() + "/./a.wav";
    EXPECT_TRUE(MemeFichier(d.filePath("a.wav"), d.filePath("a.wav")));
    EXPECT_TRUE(MemeFichier(autreEcriture, d.filePath("a.wav")));
    EXPECT_TRUE(MemeFichier(d.filePath("lien.wav"), d.filePath("a.wav")));
    EXPECT_FALSE(MemeFichier(d.filePath("b.wav"), d.filePath("a.wav")));
    EXPECT_FALSE(MemeFichier(d.filePath("x.wav"), d.filePath("x.wav")));
}

}  // namespace
}  // namespace pavelin
