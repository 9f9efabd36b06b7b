/*
 * Tests two parts of the corpus file code: splitting a theme line into code, colour and name, and
 * rewriting the interview section of the corpus file from the interviews added to a temporary
 * corpus. Each rewrite case writes exact bytes first, adds interviews, calls Ecrire_Entretiens and
 * compares the bytes afterwards, so line endings, non-ASCII bytes and text around the tags are all
 * checked byte for byte. Each failure test requires false, exactly one box, the file's bytes
 * unchanged and only corpus.Crp left in the folder, so no temporary copy may remain.
 */
#include "corpus/fichier_corpus.h"

#include "support/corpus_test.h"

#include <gtest/gtest.h>

namespace pavelin {
namespace {

using test::Contenu;
using test::CorpusTemporaire;
using test::EcrireOctets;
using test::LignesCrLf;
using test::LireOctets;

// Catches a cut at the wrong comma, a name stopped at a later comma, blanks trimmed away, or a line short
// of commas losing its code or its colour.
TEST(DecouperLigneTheme, CodeColourAndNameAroundTheFirstTwoCommas)
{
    // Each row gives a line and its three expected parts. Blanks stay in every part, as in " 002
    // ,&HFF00 , x ". A line with one comma or none leaves the missing parts empty rather than
    // failing, and commas after the second belong to the name.
    const struct { const char* ligne; const char* code; const char* couleur; const char* nom; } cas[] = {
        {"000,&H0, Pas de thématique", "000", "&H0", " Pas de thématique"},
        {"001,255,Rouge, vif, et clair", "001", "255", "Rouge, vif, et clair"},
        {" 002 ,&HFF00 , x ", " 002 ", "&HFF00 ", " x "},
        {"003,,", "003", "", ""},
        {",,", "", "", ""},
        {"004,12", "004", "12", ""},
        {"sans virgule", "sans virgule", "", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        const LigneTheme theme = DecouperLigneTheme(QString::fromUtf8(c.ligne));
        EXPECT_EQ(theme.code, QString::fromUtf8(c.code));
        EXPECT_EQ(theme.couleur, QString::fromUtf8(c.couleur));
        EXPECT_EQ(theme.nom, QString::fromUtf8(c.nom));
    }
}

// One rewrite case: the corpus file's bytes before, the interview names added in order, and the
// exact bytes expected after.
struct CasReecriture {
    const char* nom;
    QByteArray avant;
    QStringList entretiens;
    QByteArray apres;
};

// Cases show by their name in test names and failures.
void PrintTo(const CasReecriture& c, std::ostream* os) { *os << c.nom; }

class Reecriture : public testing::TestWithParam<CasReecriture> {};

// Catches any change to the lines outside the interview section (bytes, empty lines, order), a section
// not replaced whole, or an empty interview name written as a line.
TEST_P(Reecriture, ReplacesTheInterviewSectionAndKeepsEveryOtherByte)
{
    const CasReecriture& c = GetParam();
    CorpusTemporaire corpus;
    ASSERT_TRUE(EcrireOctets(corpus.corpus().NomCorpus, c.avant));
    // Names are added as given, including an empty one, so the rewrite itself must leave that one
    // out.
    for (const QString& nom : c.entretiens)
        corpus.AjouterEntretien(nom);
    EXPECT_TRUE(Ecrire_Entretiens(corpus.t.ctx));
    EXPECT_EQ(LireOctets(corpus.corpus().NomCorpus), c.apres);
    EXPECT_TRUE(corpus.t.dialogues.messages.empty());
    // The folder listing shows that the rewrite leaves no other file beside the corpus file.
    EXPECT_EQ(Contenu(corpus.Dossier()), QStringList{"corpus.Crp"});
}

// The sections a corpus file holds before its interview list, ending on the opening tag; the first
// case appends its interviews to these.
const QStringList DebutRange{"Corpus d'essai", "<|THEM|", "000,&H0, Pas de thématique", ">|THEM|", "<|POS|", "1,Sexe",
                             ">|POS|", "<|DIC|", "1,1,Homme", ">|DIC|", "<|ENTR|"};

// The cases go beyond a plain append. Lone CR or LF endings come back as CR LF, and a missing
// final ending is added. Text before the opening tag stays, while the closing tag is written bare.
// Without a closing tag, everything after the opening tag is replaced by the list and a closing
// tag. A name given in UTF-8 is written as the single byte E9 for each é.
INSTANTIATE_TEST_SUITE_P(
    Corpus, Reecriture,
    testing::Values(
        CasReecriture{"ImportDUnTroisieme", LignesCrLf(DebutRange + QStringList{"a.wav", "b.wav", ">|ENTR|"}),
                      {"a.wav", "b.wav", "c.wav"},
                      LignesCrLf(DebutRange + QStringList{"a.wav", "b.wav", "c.wav", ">|ENTR|"})},
        CasReecriture{"SectionsApresLesEntretiens",
                      LignesCrLf({"<|ENTR|", "a.wav", ">|ENTR|", "", "<|THEM|", "", "001,255,Rouge", ">|THEM|", ""}),
                      {"a.wav", "b.wav"},
                      LignesCrLf({"<|ENTR|", "a.wav", "b.wav", ">|ENTR|", "", "<|THEM|", "", "001,255,Rouge", ">|THEM|", ""})},
        CasReecriture{"OctetsNonAsciiGardes",
                      QByteArray("Note \x80\x81\x8D\x8F\x90\x9D\xE9\xFF\r\n<|ENTR|\r\n>|ENTR|\r\n001,&H0,th\xE8me\r\n"),
                      {"entretien \xC3\xA9t\xC3\xA9.wav"},
                      QByteArray("Note \x80\x81\x8D\x8F\x90\x9D\xE9\xFF\r\n<|ENTR|\r\nentretien \xE9t\xE9.wav\r\n>|ENTR|\r\n"
                                 "001,&H0,th\xE8me\r\n")},
        CasReecriture{"FinsDeLigneSeulesDevenuesCrLf", QByteArray("note\r<|ENTR|\nx.wav\r>|ENTR|\rfin"), {"a.wav"},
                      QByteArray("note\r\n<|ENTR|\r\na.wav\r\n>|ENTR|\r\nfin\r\n")},
        CasReecriture{"TexteAutourDesBalises", LignesCrLf({"avant<|ENTR|après", "a.wav", "x>|ENTR|y", "suite"}), {"b.wav"},
                      LignesCrLf({"avant<|ENTR|après", "b.wav", ">|ENTR|", "suite"})},
        CasReecriture{"SansBaliseDeFermeture", LignesCrLf({"<|ENTR|", "a.wav", "<|THEM|", "001,1,x"}), {"a.wav"},
                      LignesCrLf({"<|ENTR|", "a.wav", ">|ENTR|"})},
        CasReecriture{"NomVideOmis", LignesCrLf({"<|ENTR|", ">|ENTR|"}), {"a.wav", "", "c.wav"},
                      LignesCrLf({"<|ENTR|", "a.wav", "c.wav", ">|ENTR|"})},
        CasReecriture{"AucunEntretien", LignesCrLf({"<|ENTR|", "a.wav", ">|ENTR|"}), {}, LignesCrLf({"<|ENTR|", ">|ENTR|"})}),
    [](const testing::TestParamInfo<CasReecriture>& info) { return std::string(info.param.nom); });

// Catches a missing opening tag that truncates the file or leaves a temporary copy behind.
TEST(Ecrire_Entretiens, WithoutTheOpeningTagTheFileStaysAsItWas)
{
    CorpusTemporaire corpus;
    // The opening tag is matched with its case: "<|entr|" does not count, so the file has no
    // opening tag even though ">|ENTR|" is present.
    const QByteArray avant = LignesCrLf({"<|THEM|", ">|THEM|", "<|entr|", "a.wav", ">|ENTR|"});
    ASSERT_TRUE(EcrireOctets(corpus.corpus().NomCorpus, avant));
    corpus.AjouterEntretien("a.wav");
    EXPECT_FALSE(Ecrire_Entretiens(corpus.t.ctx));
    ASSERT_EQ(corpus.t.dialogues.messages.size(), 1u);
    EXPECT_EQ(corpus.t.dialogues.messages[0].texte, "Impossible de trouver la balise d'ouverture des entretiens.");
    EXPECT_EQ(corpus.t.dialogues.messages[0].style, 64);
    EXPECT_EQ(corpus.t.dialogues.messages[0].titre, "Erreur lors de la recherche des entretiens");
    // The file must keep every byte, since the failure happens before anything is written.
    EXPECT_EQ(LireOctets(corpus.corpus().NomCorpus), avant);
    EXPECT_EQ(Contenu(corpus.Dossier()), QStringList{"corpus.Crp"});
}

// Catches a name that would split into two lines or be written mangled, a write failure that damages
// the corpus file, or any of them reported as success.
TEST(Ecrire_Entretiens, ANameOrAWriteItCannotKeepFaithfullyLeavesTheFileWhole)
{
    // Each case makes the rewrite fail. A line feed or carriage return would split the name into
    // two lines. A character missing from Windows-1252 cannot be written faithfully. A size limit
    // of 100, below what the 200-character name needs, makes the write itself fail.
    const struct { const char* cas; QString nom; rlim_t limite; } cas[] = {
        {"saut de ligne", "a\nb.wav", RLIM_INFINITY},
        {"retour chariot", "a\rb.wav", RLIM_INFINITY},
        {"caractère absent de Windows-1252", QString::fromUtf8("entretien_日本.wav"), RLIM_INFINITY},
        {"disque plein", QString(200, u'x'), 100},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        CorpusTemporaire corpus;
        const QByteArray avant = LignesCrLf({"<|ENTR|", "a.wav", ">|ENTR|"});
        ASSERT_TRUE(EcrireOctets(corpus.corpus().NomCorpus, avant));
        corpus.AjouterEntretien("a.wav");
        corpus.AjouterEntretien(c.nom);
        bool ecrit = true;
        {
            // The limit is lifted when this block ends, before the file is read back for the
            // checks.
            test::LimiteTailleFichiers limite(c.limite);
            ecrit = Ecrire_Entretiens(corpus.t.ctx);
        }
        EXPECT_FALSE(ecrit);
        ASSERT_EQ(corpus.t.dialogues.messages.size(), 1u);
        EXPECT_EQ(corpus.t.dialogues.messages[0].style, 48);
        EXPECT_EQ(corpus.t.dialogues.messages[0].titre, "Orvik");
        // The original file must survive whole whichever way the rewrite failed, with no partial
        // content written over it.
        EXPECT_EQ(LireOctets(corpus.corpus().NomCorpus), avant);
        EXPECT_EQ(Contenu(corpus.Dossier()), QStringList{"corpus.Crp"});
    }
}

// Catches a vanished corpus file rewritten from nothing, or a failure reported as success.
TEST(Ecrire_Entretiens, AMissingCorpusFileIsNotCreated)
{
    // No corpus file is written here, so the rewrite finds nothing to replace. It must fail with a
    // box naming that path and must not create the file.
    CorpusTemporaire corpus;
    corpus.AjouterEntretien("a.wav");
    EXPECT_FALSE(Ecrire_Entretiens(corpus.t.ctx));
    ASSERT_EQ(corpus.t.dialogues.messages.size(), 1u);
    EXPECT_TRUE(corpus.t.dialogues.messages[0].texte.contains(corpus.corpus().NomCorpus));
    EXPECT_TRUE(Contenu(corpus.Dossier()).isEmpty());
}

}  // namespace
}  // namespace pavelin
