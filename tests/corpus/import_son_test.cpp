#include "corpus/import_son.h"

#include "converter/mod_conversion.h"
#include "corpus_disque.h"
#include "shared/erreur_execution.h"
#include "shared/fichiers.h"
#include "support/fake_affichage.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <map>
#include <unistd.h>
#include <gtest/gtest.h>

namespace pavelin {
namespace {

using test::Contenu;
using test::CorpusDisque;
using test::EcrireOctets;
using test::FabriqueWav;
using test::LignesCrLf;
using test::LireOctets;
using test::MessageAffiche;
using test::Wav8BitsMono;

constexpr int Oui = Dialogues::RepOui;
constexpr int Non = Dialogues::RepNon;
constexpr int Annuler = Dialogues::RepAnnuler;

const QString QuestionDossier =
    QStringLiteral("Le fichier sélectionné est hors du répertoire du projet.\rVoulez-vous l'importer?");
const QString SonNonCharge = QStringLiteral("Le fichier son n'a pas pu être chargé correctement.\r"
                                            "Il ne sera pas ajouté au projet.\rAssurez-vous que le format est compatible.");

QByteArray Wav(std::int16_t canaux, std::int16_t bits)
{
    FabriqueWav wav;
    wav.canaux = canaux;
    wav.bits = bits;
    wav.frequence = 8000;
    wav.echantillons = QByteArray(8000 * canaux * bits / 8, '\x10');  // one second
    return wav.Octets();
}

// A corpus of one interview (a.wav), open; files from elsewhere lie in `dehors`; the program's folder,
// where the converter is looked for, is `programme`.
class Import : public testing::Test {
protected:
    void SetUp() override
    {
        c.EcrireEntretien(QStringLiteral("a.wav"));
        c.EcrireCorpus({QStringLiteral("a.wav")});
        c.Ouvrir();
        ASSERT_EQ(c.corpus().NbEntretiens, 1);
        ASSERT_TRUE(c.t.dialogues.messages.empty());
        c.t.dialogues.ouvertures.clear();
        c.t.lecteur.journal.clear();
    }

    // Imports `nom`; gives it as the import leaves it.
    QString Importer(QString nom)
    {
        Importer_FichierSon(c.t.ctx, nom, programme.path());
        return nom;
    }
    QString Dehors(const QString& nom, const QByteArray& octets) const
    {
        EXPECT_TRUE(EcrireOctets(dehors.filePath(nom), octets));
        return dehors.filePath(nom);
    }
    QString DansLeCorpus(const QString& nom, const QByteArray& octets) const
    {
        EXPECT_TRUE(EcrireOctets(c.Chemin(nom), octets));
        return c.Chemin(nom);
    }
    const std::vector<MessageAffiche>& Messages() const { return c.t.dialogues.messages; }
    FenetreHote& Ecoute() { return c.t.hote.Fenetre(QStringLiteral("FrmEcoute")); }

    // Catches an import that falls short of any of its effects.
    void ExpectImporte(const QString& nom)
    {
        const EtatCorpus& corpus = c.corpus();
        ASSERT_EQ(corpus.NbEntretiens, 2);
        EXPECT_EQ(corpus.Entretiens.Taille(), 3u);
        EXPECT_EQ(corpus.Entretiens[2].Fichier, nom);
        EXPECT_TRUE(corpus.Entretiens[2].Actif);
        EXPECT_EQ(corpus.EntCours, 2);
        const QByteArray fichier = LireOctets(c.Fichier());
        EXPECT_TRUE(fichier.contains(LignesCrLf({"<|ENTR|", "a.wav", nom, ">|ENTR|"}))) << fichier.constData();
        EXPECT_FALSE(TrouverFichier(c.Chemin(nom.chopped(3) + "Rtr")).isEmpty());
        EXPECT_TRUE(c.Principal().Controles("lblfich").Existe(2));
        EXPECT_TRUE(Ecoute().Visible());
        EXPECT_EQ(Ecoute().Controle("Media").Url(), TrouverFichier(c.Chemin(nom)));
        EXPECT_NE(Ecoute().MousePointer(), FenetreHote::Sablier);
        EXPECT_EQ(c.Principal().MousePointer(), FenetreHote::Fleche);
    }
    void ExpectRienImporte()
    {
        EXPECT_EQ(c.corpus().NbEntretiens, 1);
        EXPECT_EQ(c.corpus().Entretiens.Taille(), 1000u);
        EXPECT_EQ(LireOctets(c.Fichier()), LignesCrLf({"Corpus d'essai", "<|THEM|", "000,&H0, Pas de thématique", ">|THEM|",
                                                      "<|POS|", ">|POS|", "<|DIC|", ">|DIC|", "<|ENTR|", "a.wav", ">|ENTR|"}));
        EXPECT_FALSE(Ecoute().Visible());
    }

    CorpusDisque c;
    QTemporaryDir dehors;
    QTemporaryDir programme;
};

// Catches a copy without the question, a copy that is not the file's bytes, a missing box, a
// transcription that is not the five lines with the duration in the user's locale, or the new interview
// not loaded and drawn.
TEST_F(Import, AFileFromElsewhereIsCopiedIntoTheCorpusThenAdded)
{
    test::LocaleFrancaise francais;
    const QByteArray octets = Wav8BitsMono(2.5);
    Importer(Dehors("x.wav", octets));
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0].texte, QuestionDossier);
    EXPECT_EQ(Messages()[0].style, 33);
    EXPECT_EQ(Messages()[0].titre, "Import du fichier");
    EXPECT_EQ(Messages()[1].texte, QStringLiteral("Le fichier a été copié dans le répertoire.\r%1\r"
                                                  "Il va maintenant être ajouté au projet.")
                                       .arg(c.corpus().RepProjet));
    EXPECT_EQ(Messages()[1].style, 64);
    EXPECT_EQ(Messages()[1].titre, "Orvik");
    EXPECT_EQ(LireOctets(c.Chemin("x.wav")), octets);
    EXPECT_EQ(LireOctets(c.Chemin("x.Rtr")), LignesCrLf({" 2,5 ", "<|OBS|", ">|OBS|", "<|ATTR|", ">|ATTR|"}));
    EXPECT_FLOAT_EQ(c.corpus().Entretiens[2].Duree, 2.5f);
    EXPECT_DOUBLE_EQ(c.t.ctx.son.DureeSon, 2.5);
    ExpectImporte("x.wav");
}

// Catches a name as long as a folder takes (255 bytes) that could never be copied in, as if the file were
// being listened to, nor given its transcription.
TEST_F(Import, AnyNameTheFolderTakesIsCopiedIn)
{
    const QString nom = QString(251, u'n') + ".wav";
    const QByteArray octets = Wav8BitsMono(1);
    Importer(Dehors(nom, octets));
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1].style, 64);
    EXPECT_EQ(LireOctets(c.Chemin(nom)), octets);
    ExpectImporte(nom);
}

// Catches an import into no corpus, or one that goes on after offering to open a corpus.
TEST(ImportSansCorpus, OffersToOpenOneAndImportsNothing)
{
    for (const int reponse : {Oui, Non}) {
        SCOPED_TRACE(reponse);
        CorpusDisque c;
        c.t.dialogues.reponses = {reponse};
        QString nom = c.Chemin("x.wav");
        EcrireOctets(nom, Wav8BitsMono());
        Importer_FichierSon(c.t.ctx, nom);
        ASSERT_EQ(c.t.dialogues.messages.size(), 1u);
        EXPECT_EQ(c.t.dialogues.messages[0].texte, "Il n'y a pas de projet ouvert.\rVoulez-vous en ouvrir un?");
        EXPECT_EQ(c.t.dialogues.messages[0].style, 36);
        EXPECT_EQ(c.t.dialogues.messages[0].titre, "Orvik");
        // Yes: the Open dialog of the opening, cancelled here.
        ASSERT_EQ(c.t.dialogues.ouvertures.size(), reponse == Oui ? 1u : 0u);
        if (reponse == Oui) {
            EXPECT_EQ(c.t.dialogues.ouvertures[0].titre, "Choisissez un Corpus");
        }
        EXPECT_EQ(c.corpus().NbEntretiens, 0);
        EXPECT_FALSE(QFileInfo::exists(c.Chemin("x.Rtr")));
    }
}

// Catches a dialog asked with other texts, a cancelled choice that imports anything, or the chosen path
// not written back.
TEST_F(Import, WithoutANameTheFileIsAskedFor)
{
    EXPECT_EQ(Importer(QString()), QString());
    ASSERT_EQ(c.t.dialogues.ouvertures.size(), 1u);
    EXPECT_EQ(c.t.dialogues.ouvertures[0].titre, "Choisissez un fichier Son");
    EXPECT_EQ(c.t.dialogues.ouvertures[0].filtre, "Fichiers WAV|*.Wav");
    EXPECT_EQ(c.t.dialogues.ouvertures[0].extension, "Wav");
    EXPECT_TRUE(Messages().empty());
    ExpectRienImporte();

    const QString son = DansLeCorpus("x.wav", Wav8BitsMono());
    c.t.dialogues.fichiersChoisis.push_back(son);
    EXPECT_EQ(Importer(QString()), son);
    ExpectImporte("x.wav");
}

struct CasOffre {
    const char* nom;
    std::int16_t canaux;
    std::int16_t bits;
    const char* format;  // the offer's second line; none when no offer is made
    int reponse;
    bool importe;
};

void PrintTo(const CasOffre& c, std::ostream* os) { *os << c.nom; }

class OffreConvertisseur : public Import, public testing::WithParamInterface<CasOffre> {};

// Catches an offer for the wrong formats, a wrong channel name, No not importing the file unchanged, or
// Cancel importing it.
TEST_P(OffreConvertisseur, SixteenBitOrStereoFilesAreOfferedTheConverter)
{
    const CasOffre& cas = GetParam();
    const QByteArray octets = Wav(cas.canaux, cas.bits);
    c.t.dialogues.reponses = {cas.reponse};
    Importer(DansLeCorpus("x.wav", octets));
    if (cas.format) {
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].texte, QStringLiteral("Le fichier que vous souhaitez importer est au format : \r%1\r"
                                                      "Pour travailler dans Orvik, le Format 8 bits mono est préférable...\r"
                                                      "Souhaitez-vous utiliser le Pavelin?")
                                           .arg(QString::fromUtf8(cas.format)));
        EXPECT_EQ(Messages()[0].style, 35);
        EXPECT_EQ(Messages()[0].titre, "Orvik - Conversion de fichier?");
    } else {
        EXPECT_TRUE(Messages().empty());
    }
    if (cas.importe) {
        ExpectImporte("x.wav");
        EXPECT_EQ(LireOctets(c.Chemin("x.wav")), octets);
    } else {
        ExpectRienImporte();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, OffreConvertisseur,
    testing::Values(CasOffre{"Mono16Non", 1, 16, " - 16 bits Mono", Non, true},
                    CasOffre{"Stereo8Non", 2, 8, " - 8 bits Stereo", Non, true},
                    CasOffre{"Stereo16Annuler", 2, 16, " - 16 bits Stereo", Annuler, false},
                    CasOffre{"SixCanaux16Non", 6, 16, " - 16 bits 6 canaux", Non, true},
                    CasOffre{"Mono8SansOffre", 1, 8, nullptr, Oui, true}),
    [](const testing::TestParamInfo<CasOffre>& info) { return std::string(info.param.nom); });

// Catches the offer made from the fixed offsets of a Broadcast WAV, whose "bext" chunk comes before the format.
TEST_F(Import, BroadcastWavIsOfferedWithItsTrueFormat)
{
    FabriqueWav wav;
    wav.chunksAvantFmt = test::ChunkBext("Entretien du matin");
    wav.frequence = 8000;
    wav.echantillons = QByteArray(32000, '\x10');
    c.t.dialogues.reponses = {Annuler};
    Importer(DansLeCorpus("x.wav", wav.Octets()));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].texte.contains(QStringLiteral("\r - 16 bits Stereo\r"))) << qPrintable(Messages()[0].texte);
}

// Catches Yes going on with the import, the converter not started from the program's folder, or a
// missing converter not told by its real path.
TEST_F(Import, YesStartsTheConverterOrSaysWhereItIsMissing)
{
    const QString son = DansLeCorpus("x.wav", Wav(2, 16));
    c.t.dialogues.reponses = {Oui};
    Importer(son);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1].texte,
              QStringLiteral("Impossible de lancer le Pavelin!\rLe fichier %1/pavelin est introuvable").arg(programme.path()));
    EXPECT_EQ(Messages()[1].style, 48);
    EXPECT_EQ(Messages()[1].titre, "Orvik");
    ExpectRienImporte();

    // A stand-in converter that leaves a mark beside itself when it runs.
    const QString convertisseur = programme.filePath("pavelin");
    const QString marque = programme.filePath("lance");
    ASSERT_TRUE(EcrireOctets(convertisseur, "#!/bin/sh\ntouch \"$(dirname \"$0\")/lance\"\n"));
    QFile(convertisseur).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    c.t.dialogues.messages.clear();
    c.t.dialogues.reponses = {Oui};
    Importer(son);
    EXPECT_EQ(Messages().size(), 1u);
    QDeadlineTimer limite(10000);
    while (!QFileInfo::exists(marque) && !limite.hasExpired())
        QThread::msleep(10);
    EXPECT_TRUE(QFileInfo::exists(marque));
    ExpectRienImporte();
}

struct CasDansLeCorpus {
    const char* nom;
    QString (*chemin)(const QString& dossierCorpus, const QString& dehors);
};

void PrintTo(const CasDansLeCorpus& c, std::ostream* os) { *os << c.nom; }

class FichierDejaDansLeDossier : public Import, public testing::WithParamInterface<CasDansLeCorpus> {};

// Catches a file of the corpus folder asked about or copied onto itself (truncating it), whether its path
// is written as the corpus folder is or otherwise.
TEST_P(FichierDejaDansLeDossier, NoQuestionNoCopy)
{
    const QByteArray octets = Wav8BitsMono(2);
    DansLeCorpus("x.wav", octets);
    const QString chemin = GetParam().chemin(c.Dossier(), dehors.path());
    Importer(chemin);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(LireOctets(c.Chemin("x.wav")), octets);
    ExpectImporte("x.wav");
    EXPECT_FALSE(Contenu(c.Dossier()).join(' ').contains("x.wav."));  // no temporary copy left
}

INSTANTIATE_TEST_SUITE_P(
    Chemins, FichierDejaDansLeDossier,
    testing::Values(
        CasDansLeCorpus{"CommeLeDossier", [](const QString& d, const QString&) { return d + "/x.wav"; }},
        CasDansLeCorpus{"AutreEcriture",
                        [](const QString& d, const QString&) { return d + "/../" + QFileInfo(d).fileName() + "/x.wav"; }},
        CasDansLeCorpus{"Lien",
                        [](const QString& d, const QString& dehors) {
                            QFile::link(d + "/x.wav", dehors + "/x.wav");
                            return dehors + "/x.wav";
                        }}),
    [](const testing::TestParamInfo<CasDansLeCorpus>& info) { return std::string(info.param.nom); });

// Catches a folder compared without regard to case: written with other capitals it is another folder.
TEST_F(Import, TheFolderIsComparedAsWritten)
{
    QDir(dehors.path()).mkpath("Sons");
    QDir(dehors.path()).mkpath("SONS");
    const QString corpus = dehors.filePath("Sons/corpus.Crp");
    ASSERT_TRUE(QFile::copy(c.Fichier(), corpus));
    ASSERT_TRUE(QFile::copy(c.Chemin("a.wav"), dehors.filePath("Sons/a.wav")));
    ASSERT_TRUE(QFile::copy(c.Chemin("a.Rtr"), dehors.filePath("Sons/a.Rtr")));
    c.t.dialogues.fichiersChoisis.push_back(corpus);
    Ouvrir_Corpus(c.t.ctx);
    ASSERT_EQ(c.corpus().RepProjet, dehors.filePath("Sons/"));
    EcrireOctets(dehors.filePath("SONS/x.wav"), Wav8BitsMono());
    Importer(dehors.filePath("SONS/x.wav"));
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages()[0].texte, QuestionDossier);
    EXPECT_TRUE(QFileInfo(dehors.filePath("Sons/x.wav")).isFile());
    EXPECT_EQ(c.corpus().NbEntretiens, 2);
}

// Catches a cancel on the folder question that copies or imports anything.
TEST_F(Import, CancelOnTheFolderQuestionStops)
{
    c.t.dialogues.reponses = {Annuler};
    Importer(Dehors("x.wav", Wav8BitsMono()));
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(c.Chemin("x.wav")));
    ExpectRienImporte();
}

class Remplacement : public Import, public testing::WithParamInterface<std::tuple<int, const char*>> {};

// Catches the overwrite answer not followed: Yes must replace the corpus folder's file with the copy, No
// must import that file as it is; and a file the program finds under other capitals not asked about, or
// left beside a second copy that the interview's companion files would not follow.
TEST_P(Remplacement, AFileOfTheSameNameIsReplacedOnlyOnYes)
{
    const auto [reponse, nom] = GetParam();
    const QByteArray ici = Wav8BitsMono(1), ailleurs = Wav8BitsMono(3);
    DansLeCorpus("x.wav", ici);
    c.t.dialogues.reponses = {Dialogues::RepOK, reponse};
    Importer(Dehors(nom, ailleurs));
    ASSERT_GE(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1].texte,
              QStringLiteral("Le fichier que vous souhaitez importer (%1 ) existe déjà.\rVoulez-vous l'écraser?").arg(nom));
    EXPECT_EQ(Messages()[1].style, 36);
    EXPECT_EQ(Messages()[1].titre, "Orvik");
    EXPECT_EQ(Messages().size(), reponse == Oui ? 3u : 2u);  // Yes: the copy's box
    EXPECT_EQ(LireOctets(c.Chemin("x.wav")), reponse == Oui ? ailleurs : ici);
    EXPECT_EQ(Contenu(c.Dossier()).filter(".wav", Qt::CaseInsensitive), QStringList({"a.wav", "x.wav"}));
    EXPECT_FLOAT_EQ(c.corpus().Entretiens[2].Duree, reponse == Oui ? 3.0f : 1.0f);
    ExpectImporte(nom);
}

INSTANTIATE_TEST_SUITE_P(Reponses, Remplacement, testing::Combine(testing::Values(Oui, Non), testing::Values("x.wav", "X.WAV")),
                         [](const testing::TestParamInfo<std::tuple<int, const char*>>& info) {
                             return std::string(std::get<0>(info.param) == Oui ? "Oui" : "Non")
                                    + (std::get<1>(info.param)[0] == 'x' ? "" : "AutresCapitales");
                         });

// Catches a failed copy that damages the corpus folder's file, leaves a partial copy behind, goes on
// with the import, or leaves the hourglass.
TEST_F(Import, AFailedCopyLeavesTheCorpusFolderAsItWas)
{
    const QByteArray ici = Wav8BitsMono(0.1);
    DansLeCorpus("x.wav", ici);
    const QString source = Dehors("x.wav", Wav8BitsMono(2));
    const QStringList avant = Contenu(c.Dossier());
    c.t.dialogues.reponses = {Dialogues::RepOK, Oui};
    {
        test::LimiteTailleFichiers disquePlein(4000);
        Importer(source);
    }
    ASSERT_EQ(Messages().size(), 3u);
    EXPECT_EQ(Messages()[2].texte, "La copie du fichier est impossible.\rLe fichier est peut-être en cours d'écoute.");
    EXPECT_EQ(Messages()[2].style, 16);
    EXPECT_EQ(Messages()[2].titre, "Orvik");
    EXPECT_EQ(LireOctets(c.Chemin("x.wav")), ici);
    EXPECT_EQ(Contenu(c.Dossier()), avant);
    EXPECT_EQ(c.Principal().MousePointer(), FenetreHote::Fleche);
    ExpectRienImporte();
}

// Catches a name the corpus already lists being imported again, or its sound replaced by a file of the
// same name from elsewhere (asked about, copied) before the duplicate is seen.
TEST_F(Import, ANameTheCorpusListsIsRefusedBeforeAnyCopy)
{
    const QByteArray son = LireOctets(c.Chemin("a.wav"));
    for (const QString& chemin : {c.Chemin("a.wav"), Dehors("a.wav", Wav8BitsMono(3))}) {
        SCOPED_TRACE(qPrintable(chemin));
        c.t.dialogues.messages.clear();
        c.Principal().MousePointer(FenetreHote::Defaut);
        Importer(chemin);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].texte, "Le fichier a.wav est déjà présent dans le projet.");
        EXPECT_EQ(Messages()[0].style, 48);
        EXPECT_EQ(Messages()[0].titre, "Orvik");
        EXPECT_EQ(LireOctets(c.Chemin("a.wav")), son);
        EXPECT_EQ(c.Principal().MousePointer(), FenetreHote::Fleche);
        ExpectRienImporte();
    }
    // The same file imported twice: the second import is the duplicate.
    Importer(DansLeCorpus("x.wav", Wav8BitsMono()));
    c.t.dialogues.messages.clear();
    Importer(c.Chemin("x.wav"));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].texte, "Le fichier x.wav est déjà présent dans le projet.");
    EXPECT_EQ(c.corpus().NbEntretiens, 2);
}

struct CasNomPris {
    const char* nom;
    const char* son;  // the interview's sound on disk, beside its transcription
    const char* liste;  // the interview as the corpus file lists it
    const char* importe;
    const char* lien;  // a link to a.wav in the corpus folder, or none
    bool retranscrit = true;  // false: the interview's transcription is not written yet
};

void PrintTo(const CasNomPris& c, std::ostream* os) { *os << c.nom; }

class NomPrisParUnEntretien : public testing::TestWithParam<CasNomPris> {};

// Every file of a folder with its bytes.
std::map<QString, QByteArray> Instantane(const QString& dossier)
{
    std::map<QString, QByteArray> fichiers;
    for (const QString& nom : Contenu(dossier))
        fichiers[nom] = LireOctets(dossier + u'/' + nom);
    return fichiers;
}

// Catches another recording taken for a new interview while the program finds it as an interview's sound
// or companion files (names in other capitals, a shared transcription, a link, the interview's folder
// written another way: `./`, `sous/../`, with '\'): asked about, copied over
// that interview's recording, or listed twice. A genuinely new name beside them still goes in.
TEST_P(NomPrisParUnEntretien, IsRefusedBeforeAnythingIsWritten)
{
    const CasNomPris& cas = GetParam();
    CorpusDisque c;
    c.EcrireEntretien(cas.son);
    if (!cas.retranscrit) {
        ASSERT_TRUE(QFile::remove(c.Chemin(QString(cas.son).chopped(3) + "Rtr")));
    }
    ASSERT_TRUE(QDir(c.Dossier()).mkdir("sous"));
    if (cas.lien) {
        ASSERT_TRUE(QFile::link(c.Chemin(cas.son), c.Chemin(cas.lien)));
    }
    c.EcrireCorpus({cas.liste});
    c.Ouvrir();
    ASSERT_EQ(c.corpus().NbEntretiens, 1);
    if (cas.retranscrit) {
        ASSERT_TRUE(c.t.dialogues.messages.empty());
    }
    c.t.dialogues.messages.clear();  // the boxes that tell of a missing transcription
    const std::map<QString, QByteArray> avant = Instantane(c.Dossier());
    QTemporaryDir dehors;
    QString nom = dehors.filePath(cas.importe);
    ASSERT_TRUE(EcrireOctets(nom, Wav8BitsMono(3)));
    c.t.dialogues.reponses = {Dialogues::RepOK, Oui};  // were anything asked, the answers that write

    Importer_FichierSon(c.t.ctx, nom, QString());
    ASSERT_EQ(c.t.dialogues.messages.size(), 1u);
    EXPECT_EQ(c.t.dialogues.messages[0].texte,
              QStringLiteral("Le fichier %1 est déjà présent dans le projet.").arg(cas.importe));
    EXPECT_EQ(c.t.dialogues.messages[0].style, 48);
    EXPECT_EQ(Instantane(c.Dossier()), avant);
    EXPECT_EQ(c.corpus().NbEntretiens, 1);

    c.t.dialogues.messages.clear();
    c.t.dialogues.reponses.clear();
    nom = dehors.filePath("nouveau.wav");
    ASSERT_TRUE(EcrireOctets(nom, Wav8BitsMono(2)));
    Importer_FichierSon(c.t.ctx, nom, QString());
    ASSERT_EQ(c.corpus().NbEntretiens, 2);
    EXPECT_EQ(c.corpus().Entretiens[2].Fichier, "nouveau.wav");
    EXPECT_TRUE(QFileInfo(c.Chemin("nouveau.Rtr")).isFile());
    EXPECT_EQ(LireOctets(c.Chemin(cas.son)), avant.at(cas.son));
}

INSTANTIATE_TEST_SUITE_P(
    Noms, NomPrisParUnEntretien,
    testing::Values(CasNomPris{"ListeEnMajuscules", "a.wav", "A.WAV", "a.wav", nullptr},
                    CasNomPris{"ImporteEnMajuscules", "a.wav", "a.wav", "A.wav", nullptr},
                    CasNomPris{"MemesCompagnons", "a.mp3", "a.mp3", "a.wav", nullptr},
                    CasNomPris{"CompagnonsEnMajuscules", "a.mp3", "a.mp3", "A.WAV", nullptr},
                    CasNomPris{"LienVersLeSon", "a.wav", "a.wav", "b.wav", "b.wav"},
                    CasNomPris{"DossierPoint", "a.mp3", "./a.mp3", "a.wav", nullptr, false},
                    CasNomPris{"DossierPointAntislash", "a.mp3", ".\\a.mp3", "a.wav", nullptr, false},
                    CasNomPris{"DossierRemonte", "a.mp3", "sous/../a.mp3", "a.wav", nullptr, false},
                    CasNomPris{"DossierRemonteAntislashMajuscules", "a.mp3", "sous\\..\\A.MP3", "a.wav", nullptr, false}),
    [](const testing::TestParamInfo<CasNomPris>& info) { return std::string(info.param.nom); });

struct CasLien {
    const char* nom;
    const char* lien;  // its name in the corpus folder
    const char* vers;  // a file of the corpus folder, or with `dehors` a missing one elsewhere
    bool dehors;
    bool physique;  // a hard link, not a symbolic one
    bool question;  // whether the import finds a file at the sound's name and asks before replacing it
};

void PrintTo(const CasLien& c, std::ostream* os) { *os << c.nom; }

class LienDansLeDossier : public Import, public testing::WithParamInterface<CasLien> {};

// Catches an import that writes through a link at the name of the sound it copies or of the transcription
// it creates: onto another interview's transcription, onto the corpus file (the corpus then lost), or
// creating the file outside the corpus folder where a dangling link points. The name itself is replaced,
// after the usual question where a file is found there; a hard link's other name keeps its bytes.
TEST_P(LienDansLeDossier, TheImportReplacesTheNameNeverWritesThroughIt)
{
    const CasLien& cas = GetParam();
    QTemporaryDir ailleurs;
    const QString vers = cas.dehors ? ailleurs.filePath(cas.vers) : c.Chemin(cas.vers);
    if (cas.physique) {
        ASSERT_EQ(::link(QFile::encodeName(vers).constData(), QFile::encodeName(c.Chemin(cas.lien)).constData()), 0);
    } else {
        ASSERT_TRUE(QFile::link(cas.dehors ? vers : QString(cas.vers), c.Chemin(cas.lien)));
    }
    const QByteArray retranscription = LireOctets(c.Chemin("a.Rtr"));
    const QByteArray son = Wav8BitsMono(2);
    c.t.dialogues.reponses = {Dialogues::RepOK, Oui};
    Importer(Dehors("z.wav", son));

    EXPECT_EQ(LireOctets(c.Chemin("a.Rtr")), retranscription);
    EXPECT_EQ(LireOctets(c.Fichier()), LignesCrLf({"Corpus d'essai", "<|THEM|", "000,&H0, Pas de thématique", ">|THEM|", "<|POS|",
                                                  ">|POS|", "<|DIC|", ">|DIC|", "<|ENTR|", "a.wav", "z.wav", ">|ENTR|"}));
    EXPECT_EQ(Contenu(ailleurs.path()), QStringList());
    for (const char* nom : {"z.wav", "z.Rtr"}) {
        SCOPED_TRACE(nom);
        EXPECT_FALSE(QFileInfo(c.Chemin(nom)).isSymLink());
    }
    EXPECT_EQ(LireOctets(c.Chemin("z.wav")), son);
    std::vector<QString> textes;
    for (const MessageAffiche& message : Messages())
        textes.push_back(message.texte);
    const QString copie = QStringLiteral("Le fichier a été copié dans le répertoire.\r%1\rIl va maintenant être ajouté au projet.")
                              .arg(c.corpus().RepProjet);
    const QString ecraser = QStringLiteral("Le fichier que vous souhaitez importer (z.wav ) existe déjà.\rVoulez-vous l'écraser?");
    const std::vector<QString> attendus =
        cas.question ? std::vector<QString>{QuestionDossier, ecraser, copie} : std::vector<QString>{QuestionDossier, copie};
    EXPECT_EQ(textes, attendus);
    ExpectImporte("z.wav");
}

INSTANTIATE_TEST_SUITE_P(
    Liens, LienDansLeDossier,
    testing::Values(CasLien{"SonVersUneRetranscription", "z.wav", "a.Rtr", false, false, true},
                    CasLien{"SonVersLeFichierDuCorpus", "z.wav", "corpus.Crp", false, false, true},
                    CasLien{"SonBriseVersLExterieur", "z.wav", "z.wav", true, false, false},
                    CasLien{"RetranscriptionBriseeVersLExterieur", "z.Rtr", "z.Rtr", true, false, false},
                    CasLien{"SonPhysiqueVersUneRetranscription", "z.wav", "a.Rtr", false, true, true}),
    [](const testing::TestParamInfo<CasLien>& info) { return std::string(info.param.nom); });

// Catches the corpus file's rewrite going through a link onto a file outside the corpus folder: the
// corpus folder's name gets the new list, the file elsewhere keeps its bytes.
TEST_F(Import, ALinkedCorpusFileIsRewrittenAtItsOwnName)
{
    const QString ailleurs = dehors.filePath("partage.Crp");
    ASSERT_TRUE(QFile::rename(c.Fichier(), ailleurs));
    ASSERT_TRUE(QFile::link(ailleurs, c.Fichier()));
    const QByteArray partage = LireOctets(ailleurs);
    Importer(DansLeCorpus("x.wav", Wav8BitsMono()));
    EXPECT_EQ(LireOctets(ailleurs), partage);
    EXPECT_FALSE(QFileInfo(c.Fichier()).isSymLink());
    ExpectImporte("x.wav");
}

// Catches an import into a corpus whose 16-bit interview count is full: the count wrapping round, or a
// file copied in before the refusal.
TEST(ImportCorpusPlein, IsRefusedBeforeAnythingIsCopied)
{
    CorpusDisque c;
    const QStringList sons{"e1.wav", "e2.wav", "e3.wav", "e4.wav"};
    for (const QString& son : sons)
        c.EcrireEntretien(son);
    c.EcrireCorpus(test::Repetes(sons, MaxEntretiens));
    c.Ouvrir();
    ASSERT_EQ(c.corpus().NbEntretiens, MaxEntretiens);
    ASSERT_TRUE(c.t.dialogues.messages.empty());
    const QByteArray corpus = LireOctets(c.Fichier());
    QTemporaryDir dehors;
    const QString source = dehors.filePath("x.wav");
    ASSERT_TRUE(EcrireOctets(source, Wav8BitsMono()));
    c.t.dialogues.fichiersChoisis.push_back(source);
    for (QString nom : {QString(), source}) {  // asked for, or handed over by the conversion
        SCOPED_TRACE(qPrintable(nom));
        c.t.dialogues.messages.clear();
        Importer_FichierSon(c.t.ctx, nom, QString());
        ASSERT_EQ(c.t.dialogues.messages.size(), 1u);
        EXPECT_EQ(c.t.dialogues.messages[0].texte,
                  QString::fromUtf8("Le projet compte déjà 32\u202F767 entretiens, le plus grand nombre qu'Orvik peut "
                                    "gérer.\rAucun fichier ne peut y être ajouté."));
        EXPECT_EQ(c.t.dialogues.messages[0].style, 48);
        EXPECT_EQ(c.t.dialogues.messages[0].titre, "Orvik");
    }
    EXPECT_EQ(c.t.dialogues.ouvertures.size(), 1u);  // the corpus's own: no sound asked for
    EXPECT_FALSE(QFileInfo::exists(c.Chemin("x.wav")));
    EXPECT_EQ(LireOctets(c.Fichier()), corpus);
    EXPECT_EQ(c.corpus().NbEntretiens, MaxEntretiens);
}

// Catches a sound the player never loads, or cannot play, being added, a wait without end, or the
// hourglass left; the copy already made stays.
TEST_F(Import, ASoundThePlayerDoesNotLoadIsNotAdded)
{
    for (const bool jamaisCharge : {true, false}) {
        SCOPED_TRACE(jamaisCharge ? "jamais chargé" : "illisible");
        c.t.dialogues.messages.clear();
        c.t.lecteur.regards = 0;
        c.t.lecteur.regardsAvantPret = jamaisCharge ? -1 : 0;
        c.t.lecteur.etat = jamaisCharge ? Lecteur::Pret : Lecteur::Indefini;
        const QString nom = jamaisCharge ? "x.wav" : "y.wav";
        Importer(Dehors(nom, Wav8BitsMono()));
        ASSERT_EQ(Messages().size(), 3u);
        EXPECT_EQ(Messages()[2].texte, SonNonCharge);
        EXPECT_EQ(Messages()[2].style, 16);
        EXPECT_EQ(Messages()[2].titre, "Orvik");
        EXPECT_EQ(c.t.lecteur.regards, jamaisCharge ? 10 : 0);  // the wait's limit, one look a second
        EXPECT_FALSE(c.t.hote.Occupe());
        EXPECT_TRUE(QFileInfo(c.Chemin(nom)).isFile());
        EXPECT_FALSE(QFileInfo::exists(c.Chemin(nom.chopped(3) + "Rtr")));
        EXPECT_EQ(c.Principal().MousePointer(), FenetreHote::Fleche);
        ExpectRienImporte();
    }
}

struct CasEntete {
    const char* nom;
    QByteArray octets;
    QString message;
};

void PrintTo(const CasEntete& c, std::ostream* os) { *os << c.nom; }

class EnteteRefusee : public Import, public testing::WithParamInterface<CasEntete> {};

// Catches a header that cannot be read, or that gives no byte rate (a duration divided by zero), going on
// to a question, a copy or an import.
TEST_P(EnteteRefusee, StopsBeforeAnythingIsCopied)
{
    Importer(Dehors("x.wav", GetParam().octets));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].texte, GetParam().message);
    EXPECT_EQ(Messages()[0].style, 16);
    EXPECT_FALSE(QFileInfo::exists(c.Chemin("x.wav")));
    ExpectRienImporte();
}

FabriqueWav SansDebit()
{
    FabriqueWav wav;
    wav.frequence = 0;
    wav.echantillons = QByteArray(100, '\0');
    return wav;
}

INSTANTIATE_TEST_SUITE_P(
    Entetes, EnteteRefusee,
    testing::Values(CasEntete{"Illisible", QByteArray(30, 'R'),
                              "Le fichier spécifié ne peut être ouvert (Format non traité ou fichier inexistant)."},
                    CasEntete{"SansDebit", SansDebit().Octets(), SonNonCharge}),
    [](const testing::TestParamInfo<CasEntete>& info) { return std::string(info.param.nom); });

// Catches a name that the corpus file cannot hold being copied in, or written mangled into the corpus file.
TEST_F(Import, ANameTheCorpusFileCannotHoldIsRefused)
{
    for (const QString& nom : {QString::fromUtf8("entretien_日本.wav"), QStringLiteral("deux\rlignes.wav")}) {
        SCOPED_TRACE(qPrintable(nom));
        c.t.dialogues.messages.clear();
        Importer(Dehors(nom, Wav8BitsMono()));
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_TRUE(Messages()[0].texte.startsWith(QStringLiteral("Le fichier %1 ne peut pas être ajouté au projet").arg(nom)));
        EXPECT_EQ(Messages()[0].style, 48);
        EXPECT_FALSE(QFileInfo::exists(c.Chemin(nom)));
        ExpectRienImporte();
    }
}

// Catches a transcription already beside the sound being overwritten: its duration is the one read.
TEST_F(Import, ATranscriptionAlreadyThereIsLeftAsItIs)
{
    const QByteArray retranscription = LignesCrLf({"  7 ", "<|OBS|", "Déjà transcrit.", ">|OBS|", "::1::000", "x", "::2::"});
    ASSERT_TRUE(EcrireOctets(c.Chemin("x.Rtr"), retranscription));
    Importer(DansLeCorpus("x.wav", Wav8BitsMono()));
    EXPECT_EQ(LireOctets(c.Chemin("x.Rtr")), retranscription);
    EXPECT_FLOAT_EQ(c.corpus().Entretiens[2].Duree, 7);
    EXPECT_EQ(c.corpus().Entretiens[2].NbExtraits, 1);
    ExpectImporte("x.wav");
}

// Catches the duration taken from the record's 32-bit data size where an RF64 sound's passes it (5 GiB of 8-bit
// mono at 8,000 Hz: 671,088.64 s, not the 536,870.91 s of 0xFFFFFFFF bytes).
TEST_F(Import, AnRf64SoundPast4GiBGetsItsWholeDuration)
{
    FabriqueWav wav;
    wav.rf64 = true;
    wav.canaux = 1;
    wav.bits = 8;
    wav.frequence = 8000;
    wav.tailleDataAnnoncee = 5LL << 30;
    const QString son = DansLeCorpus("x.wav", wav.Octets());
    QFile fichier(son);
    ASSERT_TRUE(fichier.resize(fichier.size() + wav.tailleDataAnnoncee));  // the samples, a hole
    Importer(son);
    EXPECT_FLOAT_EQ(c.corpus().Entretiens[2].Duree, 671088.64f);
    ExpectImporte("x.wav");
}

// Catches a path without a folder taken as lying in the corpus folder: it is outside it, and read from
// the working folder.
TEST_F(Import, APathWithoutAFolderIsOutsideTheCorpus)
{
    Dehors("x.wav", Wav8BitsMono());
    const QString avant = QDir::currentPath();
    QDir::setCurrent(dehors.path());
    Importer("x.wav");
    QDir::setCurrent(avant);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages()[0].texte, QuestionDossier);
    ExpectImporte("x.wav");
}

// Catches a failed rewrite of the corpus file that leaves the interview in the table, creates its
// transcription or draws it.
TEST_F(Import, AFailedRewriteOfTheCorpusFileAddsNothing)
{
    const QByteArray corpus = LignesCrLf({"<|THEM|", ">|THEM|", "entretiens : a.wav"});
    EcrireOctets(c.Fichier(), corpus);
    Importer(DansLeCorpus("x.wav", Wav8BitsMono()));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].texte, "Impossible de trouver la balise d'ouverture des entretiens.");
    EXPECT_EQ(c.corpus().NbEntretiens, 1);
    EXPECT_EQ(c.corpus().Entretiens.Taille(), 2u);
    EXPECT_EQ(LireOctets(c.Fichier()), corpus);
    EXPECT_FALSE(QFileInfo::exists(c.Chemin("x.Rtr")));
    EXPECT_FALSE(c.Principal().Controles("lblfich").Existe(2));
    EXPECT_FALSE(Ecoute().Visible());
    EXPECT_EQ(c.Principal().MousePointer(), FenetreHote::Fleche);
}

// Catches the conversion's hand-over not reaching the import: the converted file, beside its source in
// the corpus folder, becomes an interview without a question, and the window closes.
TEST_F(Import, AConversionWithTheBoxTickedImportsItsOutput)
{
    RelierImportALaConversion(c.t.ctx);
    test::FakeAffichage affichage;
    affichage.coche = true;
    Convertir_Wav8b(c.t.ctx, DansLeCorpus("h.wav", Wav(2, 16)), affichage);
    ASSERT_EQ(Messages().size(), 1u);  // the conversion's own box
    EXPECT_EQ(Messages()[0].style, 65);
    ExpectImporte("h_8b.Wav");
    EXPECT_TRUE(affichage.ferme);
}

// Catches a failure inside the import escaping into the converter window, leaving the hourglass, or an
// import starting while the corpus code waits.
TEST_F(Import, TheHandOverRunsUnderTheEntryGuard)
{
    RelierImportALaConversion(c.t.ctx);
    const QString son = DansLeCorpus("x.wav", Wav8BitsMono());
    c.t.lecteur.regardsAvantPret = 2;
    c.t.lecteur.pendantAttente = [] { throw ErreurExecution(QStringLiteral("Échec pendant le chargement")); };
    EXPECT_NO_THROW(c.t.ctx.importerFichierSon(son));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].texte, "Échec pendant le chargement");
    EXPECT_EQ(Messages()[0].style, 16);
    EXPECT_EQ(c.Principal().MousePointer(), FenetreHote::Fleche);
    EXPECT_FALSE(c.t.hote.Occupe());
    ExpectRienImporte();

    c.t.lecteur.pendantAttente = nullptr;
    c.t.dialogues.messages.clear();
    c.t.hote.DefinirOccupe(true);
    c.t.ctx.importerFichierSon(son);
    EXPECT_TRUE(Messages().empty());
    c.t.hote.DefinirOccupe(false);
    ExpectRienImporte();
}

}  // namespace
}  // namespace pavelin
