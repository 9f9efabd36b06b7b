#include "shared/fichiers.h"

#include "support/fichiers_test.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace pavelin {
namespace {

using test::EcrireOctets;

// Catches a lookup that is case-sensitive, prefers a case variant to the exact name, picks one of several
// variants at random, or takes a folder or a hidden file for a file.
TEST(TrouverFichier, ExactNameFirstThenTheOneCaseInsensitiveMatch)
{
    QTemporaryDir d;
    for (const char* nom : {"seul.rtr", "Exact.wav", "EXACT.wav", "Double.txt", "DOUBLE.txt", ".cache.rtr"})
        ASSERT_TRUE(EcrireOctets(d.filePath(nom), "x"));
    ASSERT_TRUE(QDir(d.path()).mkdir("Dossier.Rtr"));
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
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.demande);
        const QString attendu = *c.trouve ? d.filePath(c.trouve) : QString();
        EXPECT_EQ(TrouverFichier(d.filePath(c.demande)), attendu);
    }
    EXPECT_EQ(TrouverFichier(QString()), QString());
    EXPECT_EQ(TrouverFichier(d.filePath("absent/seul.rtr")), QString());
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

// Catches a reading that skips the exact name, reads a hidden file, or gives up on a case-mismatched
// file when the exact name is a folder or missing.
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
    for (const auto& c : cas) {
        SCOPED_TRACE(c.demande);
        const std::optional<QByteArray> lu = LireFichierTrouve(*c.demande ? d.filePath(c.demande) : QString(), lire);
        ASSERT_EQ(lu.has_value(), c.lu != nullptr);
        if (lu) {
            EXPECT_EQ(*lu, QByteArray(c.lu));
        }
    }
}

// Catches a companion of a name too short to lose three characters, or one formed from another
// interview's name.
TEST(NomCompagnonEntretien, FromTheCorpusFolderAndTheInterviewsName)
{
    EtatCorpus corpus;
    corpus.RepProjet = QStringLiteral("/corpus/");
    corpus.Entretiens[1].Fichier = QStringLiteral("sons\\e1.Wav");
    corpus.Entretiens[2].Fichier = QStringLiteral("ab");
    EXPECT_EQ(NomCompagnonEntretien(corpus, 1, u"Lct"), QStringLiteral("/corpus/sons/e1.Lct"));
    EXPECT_EQ(NomCompagnonEntretien(corpus, 2, u"Rtr"), QString());
}

}  // namespace
}  // namespace pavelin
