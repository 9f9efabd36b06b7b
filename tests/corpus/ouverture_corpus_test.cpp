#include "corpus/ouverture_corpus.h"

#include "corpus_disque.h"
#include "data/table_donnees.h"
#include "host/garde.h"

#include <QFile>
#include <QSemaphore>
#include <QThreadPool>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>

namespace pavelin {
namespace {

using test::CorpusDisque;
using test::MessageAffiche;

QStringList Sons(int n)
{
    QStringList sons;
    for (int i = 1; i <= n; ++i)
        sons << QStringLiteral("e%1.wav").arg(i);
    return sons;
}

void ExpectMessage(const MessageAffiche& m, const QString& texte, int style, const QString& titre)
{
    EXPECT_EQ(m.texte, texte);
    EXPECT_EQ(m.style, style);
    EXPECT_EQ(m.titre, titre);
}

// No corpus open: nothing an import or a redraw could act on.
void ExpectAucunCorpus(CorpusDisque& c)
{
    const EtatCorpus& corpus = c.corpus();
    EXPECT_EQ(corpus.NomCorpus, QString());
    EXPECT_EQ(corpus.RepProjet, QString());
    EXPECT_EQ(corpus.NbEntretiens, 0);
    EXPECT_EQ(corpus.NbThm, 0);
    EXPECT_EQ(corpus.EntCours, 0);
    EXPECT_EQ(corpus.HauteurEnt, 0);
    EXPECT_EQ(corpus.Entretiens.Taille(), 0u);
    EXPECT_EQ(corpus.ThmCode.Taille(), 0u);
    EXPECT_EQ(c.Principal().Controle("lblCaption", 1).Caption(), QString());
    EXPECT_EQ(c.Principal().Controles("lblfich").Count(), 1);
    EXPECT_EQ(c.Principal().MousePointer(), FenetreHote::Fleche);
    // Nothing of a corpus on show: no legend row, counters at zero.
    for (const char* fenetre : {"FrmPrincipal", "FrmCadreThms", "FrmListeThm"})
        EXPECT_EQ(c.t.hote.Fenetre(fenetre).Controles("LblCoul").DernierIndice(), 0) << fenetre;
    EXPECT_EQ(c.Principal().Controle("etq", 0).Caption(), "Thématiques  (0/0)");
    EXPECT_EQ(c.Principal().Controle("etq", 1).Caption(), "Entretiens  (0/0)");
}

// Catches a dialog asked with other texts, a chosen corpus not taking every interview and theme whose
// file exists, an interview left off, a count caption or pointer not as the opening leaves them, or the
// current interview not where the data table leaves it.
TEST(Ouvrir_Corpus, ReadsThemesAndInterviewsAndDrawsThem)
{
    CorpusDisque c;
    for (const QString& son : Sons(3))
        c.EcrireEntretien(son, 30, {"::2::001", "texte", "::12::"});
    c.EcrireCorpus(Sons(3), {"001,&H60B0F0, Enfance, et famille", "002,255", "003"});
    c.Ouvrir();

    ASSERT_EQ(c.t.dialogues.ouvertures.size(), 1u);
    EXPECT_EQ(c.t.dialogues.ouvertures[0].titre, "Choisissez un Corpus");
    EXPECT_EQ(c.t.dialogues.ouvertures[0].filtre, "Fichiers Corpus (*Crp)|*.Crp");
    EXPECT_EQ(c.t.dialogues.ouvertures[0].extension, "Crp");
    EXPECT_TRUE(c.t.dialogues.messages.empty());
    const EtatCorpus& corpus = c.corpus();
    EXPECT_EQ(corpus.NomCorpus, c.Fichier());
    EXPECT_EQ(corpus.RepProjet, c.Dossier() + u'/');
    ASSERT_EQ(corpus.NbEntretiens, 3);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(corpus.Entretiens[i].Fichier, Sons(3)[i - 1]);
        EXPECT_TRUE(corpus.Entretiens[i].Actif);
        EXPECT_EQ(corpus.Entretiens[i].Duree, 30);
    }
    EXPECT_EQ(corpus.NbThm, 4);
    EXPECT_EQ(corpus.ThmCode[2], "001");
    EXPECT_EQ(corpus.ThmNom[2], " Enfance, et famille");
    EXPECT_EQ(corpus.ThmCouleur[3], "255");
    EXPECT_EQ(corpus.ThmCode[4], "003");
    EXPECT_EQ(corpus.ThmCouleur[4], "");
    EXPECT_EQ(corpus.ThmActive.Taille(), 5u);
    EXPECT_EQ(corpus.ThmActive[4], 1);
    EXPECT_EQ(corpus.XtrThmEnt[3][1], "001");
    EXPECT_EQ(corpus.EntCours, 3);
    FenetreHote& principal = c.Principal();
    EXPECT_EQ(principal.Controle("lblCaption", 1).Caption(), c.Fichier());
    EXPECT_EQ(principal.Controle("etq", 0).Caption(), "Thématiques  (4/4)");
    EXPECT_EQ(principal.Controle("etq", 1).Caption(), "Entretiens  (3/3)");
    EXPECT_EQ(principal.MousePointer(), FenetreHote::Fleche);
    EXPECT_TRUE(principal.Controles("lblfich").Existe(3));
    EXPECT_EQ(test::LireOctets(c.parametres.Liste()), test::LignesCrLf({c.Fichier()}));
}

struct CasHauteur {
    const char* nom;
    int entretiens;
    bool sansDialogue;  // reopens with OuvrirSansDialogue, the row height of an earlier opening 500
    float hauteur;
};

void PrintTo(const CasHauteur& c, std::ostream* os) { *os << c.nom; }

class HauteurDesLignes : public testing::TestWithParam<CasHauteur> {};

// Catches the row height taken from the panel as the last corpus left it rather than the viewport, a
// division in whole numbers, a clamp missing at either end, a height recomputed when it was kept, or a
// caption that does not count the interviews.
TEST_P(HauteurDesLignes, ViewportSharedAmongTheInterviewsWithin335And1020)
{
    const CasHauteur& cas = GetParam();
    CorpusDisque c;
    for (const QString& son : Sons(cas.entretiens))
        c.EcrireEntretien(son);
    c.EcrireCorpus(Sons(cas.entretiens));
    c.Principal().Controle("Frm_fond_entretiens").Height(5000);
    c.Principal().Controle("Frm_entretiens").Height(40000);  // as a long corpus opened before left it
    if (cas.sansDialogue) {
        c.corpus().OuvrirSansDialogue = true;
        c.corpus().NomCorpus = c.Fichier();
        c.corpus().HauteurEnt = 500;
        Ouvrir_Corpus(c.t.ctx);
        EXPECT_TRUE(c.t.dialogues.ouvertures.empty());
    } else {
        c.Ouvrir();
    }
    EXPECT_FLOAT_EQ(c.corpus().HauteurEnt, cas.hauteur);
    EXPECT_EQ(c.corpus().NbEntretiens, cas.entretiens);
    EXPECT_EQ(c.Principal().Controle("etq", 1).Caption(), QStringLiteral("Entretiens  (%1/%1)").arg(cas.entretiens));
}

INSTANTIATE_TEST_SUITE_P(
    Panneau, HauteurDesLignes,
    testing::Values(CasHauteur{"SansEntretien", 0, false, 335}, CasHauteur{"Quatre", 4, false, 1020},
                    CasHauteur{"Dix", 10, false, 464}, CasHauteur{"Cent", 100, false, 335},
                    CasHauteur{"SansDialogueGardee", 4, true, 500}, CasHauteur{"SansDialogueSansEntretien", 0, true, 500}),
    [](const testing::TestParamInfo<CasHauteur>& info) { return std::string(info.param.nom); });

// Catches a missing sound that stops the opening, is boxed more than once, or takes a place in the table.
TEST(Ouvrir_Corpus, AMissingSoundIsToldAndLeftOut)
{
    CorpusDisque c;
    c.EcrireEntretien("a.wav");
    c.EcrireEntretien("c.wav");
    c.EcrireCorpus({"a.wav", "b.wav", "c.wav"});
    c.Ouvrir();
    ASSERT_EQ(c.t.dialogues.messages.size(), 1u);
    ExpectMessage(c.t.dialogues.messages[0], "Le fichier b.wav est introuvable.\rIl ne sera pas ajouté au projet.", 48,
                  "Fichier introuvable");
    ASSERT_EQ(c.corpus().NbEntretiens, 2);
    EXPECT_EQ(c.corpus().Entretiens[1].Fichier, "a.wav");
    EXPECT_EQ(c.corpus().Entretiens[2].Fichier, "c.wav");
}

// Catches a theme table that stops at its first size, or refuses the corpus, past 999 themes.
TEST(Ouvrir_Corpus, PastTheFirstThousandThemesTheTableGrows)
{
    CorpusDisque c;
    QStringList themes;
    for (int j = 1; j <= 1100; ++j)
        themes << QStringLiteral("%1,%2, Thème %1").arg(j).arg(j * 997);
    c.EcrireEntretien("a.wav");
    c.EcrireCorpus({"a.wav"}, themes);
    c.Ouvrir();
    EXPECT_TRUE(c.t.dialogues.messages.empty());
    EXPECT_EQ(c.corpus().NbThm, 1101);
    EXPECT_EQ(c.corpus().ThmNom[1101], " Thème 1100");
    EXPECT_EQ(c.corpus().ThmActive[1101], 1);
    EXPECT_EQ(c.Principal().Controle("etq", 0).Caption(), "Thématiques  (1101/1101)");
}

// Catches a reader that expects the sections in their stored order.
TEST(Ouvrir_Corpus, SectionsInAnyOrder)
{
    CorpusDisque c;
    c.EcrireEntretien("a.wav");
    c.EcrireLignes("corpus.Crp", {"<|ENTR|", "a.wav", ">|ENTR|", "<|DIC|", ">|DIC|", "<|POS|", ">|POS|", "<|THEM|",
                                  "001,255,Rouge", ">|THEM|"});
    c.Ouvrir();
    EXPECT_TRUE(c.t.dialogues.messages.empty());
    EXPECT_EQ(c.corpus().NbEntretiens, 1);
    EXPECT_EQ(c.corpus().NbThm, 1);
    EXPECT_EQ(c.corpus().ThmNom[1], "Rouge");
}

struct CasEchec {
    const char* nom;
    std::optional<QStringList> lignes;  // none: no file; empty: a folder in its place
    QStringList sons;  // written beside it
    QString texte;
    int style;
    QString titre;
};

void PrintTo(const CasEchec& c, std::ostream* os) { *os << c.nom; }

class OuvertureEchouee : public testing::TestWithParam<CasEchec> {};

// Catches an opening that stops and leaves the failed corpus (or the one before it) half open, the
// pointer on the hourglass, or a new attempt at the same file refused as the corpus already open.
TEST_P(OuvertureEchouee, LeavesNoCorpusOpenAndTheSameFileCanBeTriedAgain)
{
    const CasEchec& cas = GetParam();
    CorpusDisque c;
    c.EcrireEntretien("a.wav");
    c.EcrireCorpus({"a.wav"});
    c.Ouvrir();
    ASSERT_EQ(c.corpus().NbEntretiens, 1);

    CorpusDisque autre;  // its folder holds the corpus that fails
    const QString chemin = autre.Fichier();
    for (const QString& son : cas.sons)
        autre.EcrireEntretien(son);
    if (cas.lignes && cas.lignes->isEmpty())
        QDir().mkpath(chemin);
    else if (cas.lignes)
        autre.EcrireLignes("corpus.Crp", *cas.lignes);
    c.t.dialogues.fichiersChoisis.push_back(chemin);
    const QByteArray octets = test::LireOctets(chemin);
    Ouvrir_Corpus(c.t.ctx);
    ASSERT_EQ(c.t.dialogues.messages.size(), 1u);
    ExpectMessage(c.t.dialogues.messages[0], QString(cas.texte).replace("%1", chemin), cas.style, cas.titre);
    ExpectAucunCorpus(c);
    EXPECT_EQ(test::LireOctets(chemin), octets);

    QDir(chemin).removeRecursively();
    autre.EcrireEntretien("b.wav");
    autre.EcrireCorpus({"b.wav"});
    c.t.dialogues.messages.clear();
    c.t.dialogues.fichiersChoisis.push_back(chemin);
    Ouvrir_Corpus(c.t.ctx);
    EXPECT_TRUE(c.t.dialogues.messages.empty());
    EXPECT_EQ(c.corpus().NomCorpus, chemin);
    EXPECT_EQ(c.corpus().NbEntretiens, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, OuvertureEchouee,
    testing::Values(
        CasEchec{"FichierAbsent", std::nullopt, {}, "Le corpus suivant est inaccessible :\r%1", 48,
                 "Impossible d'ouvrir le corpus"},
        CasEchec{"DossierAuLieuDuFichier", QStringList{}, {}, "Le corpus suivant est inaccessible :\r%1", 48,
                 "Impossible d'ouvrir le corpus"},
        CasEchec{"SansThematiques", QStringList{"<|them|", "001,1,x", "<|ENTR|", ">|ENTR|"}, {},
                 "Impossible de trouver la balise d'ouverture des thématiques.", 64,
                 "Erreur lors de la recherche des thématiques"},
        CasEchec{"SansEntretiens", QStringList{"<|THEM|", "001,1,x", ">|THEM|", "ENTR"}, {},
                 "Impossible de trouver la balise d'ouverture des entretiens.", 64,
                 "Erreur lors de la recherche des entretiens"},
        // One interview more than the 16-bit count holds: four sounds listed again and again.
        CasEchec{"TropDEntretiens", QStringList{"<|THEM|", "001,1,x", ">|THEM|", "<|ENTR|"} + test::Repetes(Sons(4), MaxEntretiens + 1)
                                        + QStringList{">|ENTR|"},
                 Sons(4),
                 QString::fromUtf8("Le corpus suivant compte plus de 32\u202F767 entretiens, le plus grand nombre "
                                   "qu'Orvik peut gérer :\r%1"),
                 48, "Impossible d'ouvrir le corpus"}),
    [](const testing::TestParamInfo<CasEchec>& info) { return std::string(info.param.nom); });

// Boxes as the fakes record them, but the box of a missing transcription fails, part-way through the
// drawing of the interview list, with a fault no drawing step skips.
class DialoguesQuiEchouent : public test::FakeDialogues {
public:
    int MsgBox(const QString& texte, int style, const QString& titre) override
    {
        const int reponse = FakeDialogues::MsgBox(texte, style, titre);
        if (texte.contains(QStringLiteral("Rtr")))
            throw std::runtime_error("échec d'essai");
        return reponse;
    }
};

// Catches a failure part-way through the drawing that leaves the corpus half open under the entry guard,
// or the pointer on the hourglass.
TEST(Ouvrir_Corpus, AFailureWhileDrawingLeavesNoCorpusOpen)
{
    CorpusDisque c;
    DialoguesQuiEchouent dialogues;
    ModeleHote hote(dialogues, c.t.lecteur);
    Contexte ctx(dialogues, c.t.horloge, hote);
    test::EcrireOctets(c.Chemin("a.wav"), test::Wav8BitsMono());  // no transcription: its box fails
    c.EcrireCorpus({"a.wav"});
    dialogues.fichiersChoisis.push_back(c.Fichier());
    EXPECT_FALSE(GarderEntree(ctx, "FrmPrincipal", [&] { Ouvrir_Corpus(ctx); }));
    ASSERT_FALSE(dialogues.messages.empty());
    ExpectMessage(dialogues.messages.back(), "Erreur inattendue : l'opération a été interrompue.", 16, "Orvik");
    EXPECT_EQ(ctx.corpus.NomCorpus, QString());
    EXPECT_EQ(ctx.corpus.NbEntretiens, 0);
    EXPECT_EQ(ctx.corpus.Entretiens.Taille(), 0u);
    FenetreHote& principal = hote.Fenetre("FrmPrincipal");
    EXPECT_EQ(principal.Controle("lblCaption", 1).Caption(), QString());
    EXPECT_EQ(principal.Controles("lblfich").Count(), 1);
    EXPECT_EQ(principal.MousePointer(), FenetreHote::Fleche);
}

// Catches an opening whose data table reads a transcription again, and so shows another version of it than
// the summaries took, or a data table drawn later that does not read the file as it stands then.
TEST(Ouvrir_Corpus, TheDataTableShowsTheVersionOfEachTranscriptionTheSummariesRead)
{
    CorpusDisque c;
    Contexte& ctx = c.t.ctx;
    c.EcrireEntretien("a.wav", 30, {}, {"1,1"});
    test::EcrireOctets(c.Chemin("b.wav"), test::Wav8BitsMono());  // no transcription: a box once a's is read
    c.EcrireLignes("corpus.Crp", {"<|THEM|", "000,&H0, Pas de thématique", ">|THEM|", "<|POS|", "1,Sexe", ">|POS|",
                                  "<|DIC|", "1,1,Homme", "1,2,Femme", ">|DIC|", "<|ENTR|", "a.wav", "b.wav", ">|ENTR|"});
    c.t.dialogues.pendantLesBoites.push_back([&] { c.EcrireEntretien("a.wav", 60, {}, {"1,2"}); });
    c.t.dialogues.fichiersChoisis.push_back(c.Fichier());
    Ouvrir_Corpus(ctx);
    ASSERT_EQ(ctx.corpus.NbEntretiens, 2);
    EXPECT_EQ(ctx.corpus.Entretiens[1].Duree, 30);
    EXPECT_EQ(ctx.corpus.Entretiens[1].Valeurs[1], 1);
    FenetreHote& data = c.t.hote.Fenetre("FrmData");
    EXPECT_EQ(data.Controle("lblmodD", 1).Caption(), "Homme");

    Afficher_Donnees(ctx);
    EXPECT_EQ(ctx.corpus.Entretiens[1].Valeurs[1], 2);
    EXPECT_EQ(data.Controle("lblmodD", 1).Caption(), "Femme");
}

// Catches a cancelled dialog, or the choice of the corpus already open, that reloads or clears anything
// but the current interview, or leaves the hourglass.
TEST(Ouvrir_Corpus, CancelOrTheSameCorpusChangesNothingButTheCurrentInterview)
{
    CorpusDisque c;
    c.EcrireEntretien("a.wav");
    c.EcrireCorpus({"a.wav"});
    c.Ouvrir();
    c.EcrireEntretien("b.wav");
    c.EcrireCorpus({"a.wav", "b.wav"});  // would show if it were read again
    for (const bool annule : {true, false}) {
        SCOPED_TRACE(annule ? "annulé" : "le même");
        c.t.dialogues.messages.clear();
        c.corpus().EntCours = 1;
        c.Principal().MousePointer(FenetreHote::Defaut);
        if (!annule)
            c.t.dialogues.fichiersChoisis.push_back(c.Fichier());
        Ouvrir_Corpus(c.t.ctx);
        if (annule) {
            EXPECT_TRUE(c.t.dialogues.messages.empty());
        } else {
            ASSERT_EQ(c.t.dialogues.messages.size(), 1u);
            ExpectMessage(c.t.dialogues.messages[0], "Ce corpus est déjà ouvert!", 48, "Orvik");
        }
        EXPECT_EQ(c.corpus().EntCours, 0);
        EXPECT_EQ(c.corpus().NomCorpus, c.Fichier());
        EXPECT_EQ(c.corpus().NbEntretiens, 1);
        EXPECT_EQ(c.corpus().Entretiens[1].Fichier, "a.wav");
        EXPECT_EQ(c.Principal().MousePointer(), FenetreHote::Fleche);
    }
}

// Catches an opening that keeps the interview rows, extract bars or highlight of the corpus before.
TEST(Ouvrir_Corpus, TheNextCorpusStartsOnAnEmptyPanel)
{
    CorpusDisque c;
    for (const QString& son : Sons(5))
        c.EcrireEntretien(son, 20, {"::1::000", "x", "::9::"});
    c.EcrireCorpus(Sons(5));
    c.Ouvrir();
    ASSERT_TRUE(c.Principal().Controles("lblfich").Existe(5));

    CorpusDisque petit;
    petit.EcrireEntretien("seul.wav");
    petit.EcrireCorpus({"seul.wav"});
    c.t.dialogues.fichiersChoisis.push_back(petit.Fichier());
    Ouvrir_Corpus(c.t.ctx);
    FenetreHote& principal = c.Principal();
    for (const char* nom : {"lblpiste", "lblfich", "ImgEnt", "ShpFich", "ImgOnOff", "ImgPlay"}) {
        SCOPED_TRACE(nom);
        EXPECT_EQ(principal.Controles(nom).DernierIndice(), 1);
    }
    EXPECT_EQ(principal.Controles("ShpThm").Count(), 1);  // the new interview has no extract
    EXPECT_EQ(c.corpus().Entretiens[1].Fichier, "seul.wav");
    EXPECT_EQ(c.corpus().XtrDebEnt[2][1], QString());
}

struct CasRenommage {
    const char* nom;
    QStringList entretiens;  // as the corpus lists them
    std::function<void(CorpusDisque&)> ecrire;  // the files before the opening
    std::function<void(CorpusDisque&)> pendant;  // what the user does while the first box is up
    QStringList boites;  // the texts of every box
    QStringList retenus;  // the interviews the corpus keeps
    std::vector<float> durees;
};

void PrintTo(const CasRenommage& c, std::ostream* os) { *os << c.nom; }

class RenommagePendantUneBoite : public testing::TestWithParam<CasRenommage> {};

void Renommer(CorpusDisque& c, const QString& avant, const QString& apres)
{
    ASSERT_TRUE(QFile::rename(c.Chemin(avant), c.Chemin(apres)));
}

const QString RtrIntrouvable = QStringLiteral("Il y a un problème dans l'entretien suivant : \ra.wav\rSon fichier Rtr est introuvable");
const QString BarresDeA = QStringLiteral("Un problème est survenu lors de l'ouverture de l'entretien a.wav");

// Catches folders seen after a box as they were listed before it: a file the user renamed, changing only
// its case, while the box was up is then said to be missing (or its transcription's duration taken as zero),
// though a look at the folder finds it.
TEST_P(RenommagePendantUneBoite, TheFoldersAreLookedAtAfresh)
{
    const CasRenommage& c = GetParam();
    CorpusDisque corpus;
    c.ecrire(corpus);
    corpus.EcrireCorpus(c.entretiens);
    corpus.t.dialogues.pendantLesBoites.push_back([&] { c.pendant(corpus); });
    corpus.Ouvrir();
    QStringList boites;
    for (const MessageAffiche& m : corpus.t.dialogues.messages)
        boites << m.texte;
    EXPECT_EQ(boites.join(u'\n').toStdString(), c.boites.join(u'\n').toStdString());
    ASSERT_EQ(corpus.corpus().NbEntretiens, c.retenus.size());
    for (int i = 1; i <= corpus.corpus().NbEntretiens; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(corpus.corpus().Entretiens[i].Fichier, c.retenus[i - 1]);
        EXPECT_EQ(corpus.corpus().Entretiens[i].Duree, c.durees[static_cast<std::size_t>(i - 1)]);
    }
}

// a.wav without its transcription (its box comes first), b.wav with one of 30 seconds.
void ASansRetranscriptionEtB(CorpusDisque& c)
{
    test::EcrireOctets(c.Chemin("a.wav"), test::Wav8BitsMono());
    c.EcrireEntretien("b.wav", 30);
}

INSTANTIATE_TEST_SUITE_P(
    Ouverture, RenommagePendantUneBoite,
    testing::Values(
        // The box of a's missing transcription, whose look-up listed the folder.
        CasRenommage{"RetranscriptionRenommee", {"a.wav", "b.wav"},
                     ASansRetranscriptionEtB,
                     [](CorpusDisque& c) { Renommer(c, "b.Rtr", "B.RTR"); }, {RtrIntrouvable, BarresDeA},
                     {"a.wav", "b.wav"}, {0, 30}},
        CasRenommage{"SonRenomme", {"a.wav", "b.wav"},
                     ASansRetranscriptionEtB,
                     [](CorpusDisque& c) { Renommer(c, "b.wav", "B.WAV"); }, {RtrIntrouvable, BarresDeA},
                     {"a.wav", "b.wav"}, {0, 30}},
        // The box of a sound missing from the corpus's list: the user gives another sound the name listed next.
        CasRenommage{"SonDonneALaListe", {"x.wav", "y.wav"},
                     [](CorpusDisque& c) {
                         c.EcrireEntretien("z.wav", 30);
                         ASSERT_TRUE(QFile::copy(c.Chemin("z.Rtr"), c.Chemin("y.Rtr")));
                     },
                     [](CorpusDisque& c) { Renommer(c, "z.wav", "Y.WAV"); },
                     {"Le fichier x.wav est introuvable.\rIl ne sera pas ajouté au projet."}, {"y.wav"}, {30}}),
    [](const testing::TestParamInfo<CasRenommage>& info) { return std::string(info.param.nom); });

// Out of memory on a reading thread, for real: the opening runs in a process of its own under a limit of
// its address space.
struct CasMemoire {
    const char* nom;
    std::function<void(CorpusDisque&)> ecrire;  // a corpus of a.wav whose reading needs more than the limit
};

void PrintTo(const CasMemoire& c, std::ostream* os) { *os << c.nom; }

class MemoireEpuiseeEnLisant : public testing::TestWithParam<CasMemoire> {};

// Every thread of the pool started, and kept, before the limit is set: a thread that the limit kept from
// starting would leave its tasks unrun.
void DemarrerLesFils()
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setExpiryTimeout(-1);
    const int n = pool.maxThreadCount();
    const auto partis = std::make_shared<QSemaphore>(), depart = std::make_shared<QSemaphore>();
    for (int k = 0; k < n; ++k)
        pool.start([partis, depart] {
            partis->release();
            depart->acquire();
        });
    partis->acquire(n);
    depart->release(n);
}

// The address space this process may still take, past what it has taken.
void LimiterLaMemoire(rlim_t enPlus)
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    ASSERT_NE(statm, nullptr);
    ASSERT_EQ(std::fscanf(statm, "%lu", &pages), 1);
    std::fclose(statm);
    const rlim_t limite = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + enPlus;
    const rlimit r{limite, limite};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &r), 0);
}

// In the child: opens a small corpus (so that the windows and everything else an opening makes are there
// before the limit), then the case's corpus under the limit. Prints the boxes; 0 when the last one is the
// box of an out-of-memory on this thread.
int OuvrirSousUneLimite(const CasMemoire& c)
{
    const QString attendue = test::BoiteDeLEntree([] { throw std::bad_alloc(); });
    test::ContexteTest t;
    CorpusDisque petit, grand;
    petit.EcrireEntretien("a.wav", 30);
    petit.EcrireCorpus({"a.wav"});
    t.dialogues.fichiersChoisis = {petit.Fichier(), grand.Fichier()};
    GarderEntree(t.ctx, "FrmPrincipal", [&] { Ouvrir_Corpus(t.ctx); });
    c.ecrire(grand);
    grand.EcrireCorpus({"a.wav"});
    t.dialogues.messages.clear();
    DemarrerLesFils();
    LimiterLaMemoire(64 << 20);
    GarderEntree(t.ctx, "FrmPrincipal", [&] { Ouvrir_Corpus(t.ctx); });
    for (const MessageAffiche& m : t.dialogues.messages)
        std::fprintf(stderr, "%d %s: %s\n", m.style, qPrintable(m.titre), qPrintable(m.texte));
    const bool commeSurCeFil = !t.dialogues.messages.empty() && t.dialogues.messages.back().texte == attendue
                               && t.dialogues.messages.back().style == 16 && t.dialogues.messages.back().titre == "Orvik";
    return commeSurCeFil ? 0 : 1;
}

// Catches an out-of-memory raised while a file is read ahead that reaches the user as an unexpected error
// (the thread pool's wrapper) instead of the box the same failure gets on the main thread.
TEST_P(MemoireEpuiseeEnLisant, IsToldAsOnTheMainThread)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer maps more than any limit of the address space leaves";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: a forked pool has no threads
    EXPECT_EXIT(std::_Exit(OuvrirSousUneLimite(GetParam())), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Ouverture, MemoireEpuiseeEnLisant,
    testing::Values(
        // 60 MiB of text, 120 MiB once decoded, read by the summaries.
        CasMemoire{"RetranscriptionDe60Mio",
                   [](CorpusDisque& c) {
                       c.EcrireEntretien("a.wav", 30);
                       ASSERT_TRUE(QFile::resize(c.Chemin("a.Rtr"), 60 << 20));  // sparse: no disk taken
                   }},
        // A listening file of 100 MB for a duration of a thousand million seconds, read with the rows.
        CasMemoire{"FichierDEcouteDe100Mo",
                   [](CorpusDisque& c) {
                       c.EcrireEntretien("a.wav", 30);
                       c.EcrireLignes("a.Rtr", {"1000000000"});
                       ASSERT_TRUE(test::EcrireOctets(c.Chemin("a.Lct"), QByteArray()));
                       ASSERT_TRUE(QFile::resize(c.Chemin("a.Lct"), qint64{200} << 20));
                   }}),
    [](const testing::TestParamInfo<CasMemoire>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pavelin
