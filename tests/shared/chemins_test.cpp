#include "shared/chemins.h"

#include <gtest/gtest.h>

namespace pavelin {
namespace {

// Catches a name or folder part that ignores one of the two separators, or that loses or repeats the
// separator between them.
TEST(NomDeFichier, NameAfterAndFolderUpToTheLastSlashOrBackslash)
{
    const struct { const char* chemin; const char* dossier; const char* nom; } cas[] = {
        {"/home/a/entretien.wav", "/home/a/", "entretien.wav"},
        {"C:\\sons\\entretien.wav", "C:\\sons\\", "entretien.wav"},
        {"corpus/sons\\e1.wav", "corpus/sons\\", "e1.wav"},
        {"corpus\\sons/e1.wav", "corpus\\sons/", "e1.wav"},
        {"seul.wav", "", "seul.wav"},
        {"/dossier/", "/dossier/", ""},
        {"", "", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemin);
        EXPECT_EQ(NomDeFichier(QString::fromUtf8(c.chemin)), QString::fromUtf8(c.nom));
        EXPECT_EQ(DossierDuChemin(QString::fromUtf8(c.chemin)), QString::fromUtf8(c.dossier));
    }
}

// Catches a companion cut from the wrong end, or one that reaches into the folder's name when the file's
// own name is too short to lose three characters.
TEST(NomCompagnon, SoundPathLessThreeCharactersThenTheExtension)
{
    const struct { const char* son; const char* compagnon; } cas[] = {
        {"/corpus/entretien.Wav", "/corpus/entretien.Rtr"},
        {"/corpus/entretien.mp3", "/corpus/entretien.Rtr"},
        {"/corpus/abc", "/corpus/Rtr"},
        {"/corpus/ab", ""},
        {"/corpus/", ""},
        {"", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.son);
        EXPECT_EQ(NomCompagnon(QString::fromUtf8(c.son), u"Rtr"), QString::fromUtf8(c.compagnon));
    }
}

// Catches a Windows folder separator kept in a path formed from a corpus file's name.
TEST(CheminDuSon, BackslashesOfTheCorpusFileAreFolderSeparators)
{
    EXPECT_EQ(CheminDuSon(QStringLiteral("/corpus/"), QStringLiteral("sons\\e1.wav")), QStringLiteral("/corpus/sons/e1.wav"));
    EXPECT_EQ(CheminDuSon(QStringLiteral("/corpus/"), QStringLiteral("e 1, b.wav")), QStringLiteral("/corpus/e 1, b.wav"));
}

}  // namespace
}  // namespace pavelin
