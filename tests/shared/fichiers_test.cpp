#include "shared/fichiers.h"

#include "support/fichiers_test.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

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

// Catches a companion looked up under the sound's own case only.
TEST(TrouverCompagnon, FindsACaseMismatchedCompanion)
{
    QTemporaryDir d;
    ASSERT_TRUE(EcrireOctets(d.filePath("Entretien.rtr"), "x"));
    EXPECT_EQ(TrouverCompagnon(d.filePath("Entretien.Wav"), u"Rtr"), d.filePath("Entretien.rtr"));
    EXPECT_EQ(TrouverCompagnon(d.filePath("Entretien.Wav"), u"Lct"), QString());
}

}  // namespace
}  // namespace pavelin
