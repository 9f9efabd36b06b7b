#include "shared/fichier_texte.h"

#include "support/fichiers_test.h"
#include "support/sync_en_echec.h"

#include <QHash>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace pavelin {
namespace {

using test::Contenu;
using test::Cp1252;
using test::EcrireOctets;
using test::LireOctets;

QStringList EnTextes(const QList<QStringView>& lignes)
{
    QStringList textes;
    for (const QStringView l : lignes)
        textes.append(l.toString());
    return textes;
}

// Catches a line end left in a line, a CR LF counted as two ends, or a phantom last line.
TEST(DecouperLignes, EndsAtCrLfLoneCrOrLoneLf)
{
    const struct { const char* texte; QStringList lignes; } cas[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\r", {"a", ""}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"  \r\n", {"  "}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(QByteArray(c.texte).toHex().constData());
        const QString texte = QString::fromLatin1(c.texte);
        EXPECT_EQ(EnTextes(DecouperLignes(texte)), c.lignes);
    }
}

// Catches a codec that loses or changes any byte on the way in and back out.
TEST(FichierTexte, EveryByteButLineEndsSurvivesAReadAndAWrite)
{
    QTemporaryDir dossier;
    QByteArray octets;
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            octets.append(static_cast<char>(b));
    }
    const QString source = dossier.filePath("source.txt");
    ASSERT_TRUE(EcrireOctets(source, octets + "\r\n"));
    const std::optional<QString> lu = LireFichierTexte(source);
    ASSERT_TRUE(lu);
    const QList<QStringView> lignes = DecouperLignes(*lu);
    ASSERT_EQ(lignes.size(), 1);
    EXPECT_EQ(lignes[0].at(0xE9 - 2), QChar(0xE9));  // é, past the two line-end bytes left out
    EXPECT_EQ(lignes[0].at(0x80 - 2), QChar(0x20AC));

    const QString copie = dossier.filePath("copie.txt");
    ASSERT_TRUE(EcrireFichierTexte(copie, {lignes[0].toString()}).Reussi());
    EXPECT_EQ(LireOctets(copie), octets + "\r\n");
}

// Catches a quick pass over plain blocks that misses a byte to mend, wherever it stands among others.
TEST(DecoderWindows1252, AgreesWithQtsCodecForEveryByteAtEveryPlace)
{
    QStringDecoder codec("windows-1252");
    if (!codec.isValid())
        GTEST_SKIP() << "Qt built without ICU has no Windows-1252 codec to compare with";
    for (int octet = 0; octet < 256; ++octet) {
        for (int place = 0; place < 16; ++place) {
            QByteArray octets(17, 'a');
            octets[8] = '\xE9';  // a high byte that needs no mending, in the second block
            octets[place] = static_cast<char>(octet);
            SCOPED_TRACE(testing::Message() << octet << " at " << place);
            ASSERT_EQ(DecoderWindows1252(octets), codec.decode(octets));
        }
    }
}

// Catches a character written as the wrong byte, one refused that the codec has, or a best-fit
// replacement ('A' for 'Ā') where the character must be refused.
TEST(EncoderWindows1252, IsTheInverseOfQtsDecoding)
{
    QStringDecoder codec("windows-1252");
    if (!codec.isValid())
        GTEST_SKIP() << "Qt built without ICU has no Windows-1252 codec to compare with";
    QHash<char16_t, char> octets;
    for (int b = 0; b < 256; ++b)
        octets.insert(QString(codec.decode(QByteArray(1, static_cast<char>(b)))).at(0).unicode(), static_cast<char>(b));
    ASSERT_EQ(octets.size(), 256);
    for (int c = 0; c <= 0xFFFF; ++c) {
        const auto caractere = static_cast<char16_t>(c);
        SCOPED_TRACE(c);
        const std::optional<QByteArray> encode = EncoderWindows1252(QStringView(&caractere, 1));
        if (octets.contains(caractere))
            ASSERT_EQ(encode, QByteArray(1, octets.value(caractere)));
        else
            ASSERT_FALSE(encode);
    }
}

// Catches lines written with a bare LF, or the last line left without its end.
TEST(FichierTexte, WritesCrLfAfterEveryLine)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("f.txt");
    ASSERT_TRUE(EcrireFichierTexte(chemin, {"un", "", " deux, trois ", "été"}).Reussi());
    EXPECT_EQ(LireOctets(chemin), QByteArray("un\r\n\r\n deux, trois \r\n\xE9t\xE9\r\n"));
    ASSERT_TRUE(EcrireFichierTexte(chemin, {}).Reussi());
    EXPECT_EQ(LireOctets(chemin), QByteArray());
}

// Catches a text mangled into '?' on disk, or a line break splitting one value into two lines: the old
// file must stay whole and no temporary file may be left; the check before any writing refuses the same.
TEST(FichierTexte, RefusesWhatItCannotWriteFaithfully)
{
    const struct { QString ligne; ResultatEcriture::Echec echec; } cas[] = {
        {"a\nb", ResultatEcriture::SautDeLigne},
        {"a\rb", ResultatEcriture::SautDeLigne},
        {QString::fromUtf8("entretien_日本.wav"), ResultatEcriture::CaractereNonCodable},
        {QString::fromUtf8("\u0100"), ResultatEcriture::CaractereNonCodable},  // no best-fit 'A'
        {QString::fromUtf8("\uFF21"), ResultatEcriture::CaractereNonCodable},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne.toStdString());
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("f.txt");
        ASSERT_TRUE(EcrireOctets(chemin, "ancien\r\n"));
        const ResultatEcriture resultat = EcrireFichierTexte(chemin, {"bon", c.ligne});
        EXPECT_EQ(resultat.echec, c.echec);
        EXPECT_FALSE(LigneEnregistrable(c.ligne));
        EXPECT_TRUE(resultat.message.contains(chemin));
        EXPECT_EQ(LireOctets(chemin), QByteArray("ancien\r\n"));
        EXPECT_EQ(Contenu(dossier.path()), QStringList{"f.txt"});
    }
    EXPECT_TRUE(LigneEnregistrable(QString::fromUtf8("Été €, \u0081 et des blancs  ")));
}

// Catches a replacement that truncates the old file before the new content is safely written.
TEST(FichierTexte, AFailedWriteLeavesTheOldFileWhole)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("f.txt");
    ASSERT_TRUE(EcrireOctets(chemin, "ancien\r\n"));
    ResultatEcriture resultat;
    {
        test::LimiteTailleFichiers limite(64);
        resultat = EcrireFichierTexte(chemin, {QString(1000, u'x')});
    }
    EXPECT_EQ(resultat.echec, ResultatEcriture::Ecriture);
    EXPECT_EQ(LireOctets(chemin), QByteArray("ancien\r\n"));
    EXPECT_EQ(Contenu(dossier.path()), QStringList{"f.txt"});
}

// Catches a text file whose folder's sync failed after the rename told "il n'a pas été modifié": it was.
TEST(FichierTexte, AFailedFolderSyncSaysTheFileIsWritten)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("f.txt");
    ASSERT_TRUE(EcrireOctets(chemin, "ancien\r\n"));
    ResultatEcriture resultat;
    {
        const test::SyncEnEchec echec(S_IFDIR, EIO);
        resultat = EcrireFichierTexte(chemin, {QStringLiteral("nouveau")});
    }
    EXPECT_EQ(resultat.echec, ResultatEcriture::Ecriture);
    EXPECT_EQ(resultat.message, QStringLiteral("Le fichier %1 est enregistré, mais son dossier n'a pas pu être "
                                               "synchronisé : il n'est peut-être pas encore sur le disque.").arg(chemin));
    EXPECT_EQ(LireOctets(chemin), QByteArray("nouveau\r\n"));
}

// Catches a text file the user may not write (a corpus file, the recent list) replaced because its folder
// lets him, or refused with the words of a failed write.
TEST(FichierTexte, AFileTheUserMayNotWriteIsRefusedAsProtected)
{
    // Under /tmp, whatever TMPDIR says: a child run as nobody must reach it.
    QTemporaryDir dossier(QStringLiteral("/tmp/pavelin-texte-XXXXXX"));
    const QString chemin = dossier.filePath("f.txt");
    ASSERT_TRUE(EcrireOctets(chemin, "ancien\r\n"));
    ASSERT_TRUE(QFile::setPermissions(chemin, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(dossier.path(), QFileDevice::Permissions(0x7777)));
    const int code = test::DansUnEnfant([&] {
        if (!test::CommePersonneSiRoot())
            return 202;
        const ResultatEcriture resultat = EcrireFichierTexte(chemin, {"nouveau"});
        return resultat.echec == ResultatEcriture::Protege
                       && resultat.message
                              == QStringLiteral("Le fichier %1 est protégé en écriture ; il n'a pas été modifié.").arg(chemin)
                   ? 0
                   : 1;
    });
    if (code == 202)
        GTEST_SKIP() << "root could not become nobody";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(LireOctets(chemin), QByteArray("ancien\r\n"));
    EXPECT_EQ(Contenu(dossier.path()), QStringList{"f.txt"});
}

// Catches a folder or a missing file read as an empty text, or a huge file loaded whole.
TEST(FichierTexte, NothingIsReadFromAFolderAMissingFileOrAnOversizedOne)
{
    QTemporaryDir dossier;
    EXPECT_FALSE(LireFichierTexte(dossier.path()));
    EXPECT_FALSE(LireFichierTexte(dossier.filePath("absent.txt")));
    QFile enorme(dossier.filePath("enorme.txt"));
    ASSERT_TRUE(enorme.open(QIODevice::WriteOnly));
    ASSERT_TRUE(enorme.resize(TailleMaxFichierTexte + 1));  // sparse: nothing is written
    enorme.close();
    EXPECT_FALSE(LireFichierTexte(enorme.fileName()));
}

}  // namespace
}  // namespace pavelin
