// Opening a corpus built from the input, every window drawn: the input is cut at each zero byte into the
// corpus file, then the transcription and the listening file of interview 1, then those of interview 2...
// Interviews e1.wav to e4.wav exist in the folder; the corpus file decides which it lists, and how often.

#include "corpus/ouverture_corpus.h"
#include "host/fenetre_hote.h"
#include "host/garde.h"
#include "host/rendu.h"
#include "support/cible.h"
#include "support/corpus_test.h"
#include "support/fichiers_test.h"

#include <QFile>
#include <QTemporaryDir>

namespace pavelin::fuzz {

namespace {

constexpr int NbSons = 4;

QByteArray Joindre(const QList<QByteArray>& parties) { return parties.join('\0'); }

QByteArray Lignes(const QStringList& lignes) { return test::LignesCrLf(lignes); }

QByteArray CorpusType()
{
    return Lignes({"<|THEM|", "000,&H0, Pas de thématique", "ENF,255, Enfance", "TRA,&HFF8000, Travail", ">|THEM|",
                   "<|DIC|", "1,Sexe", "2,Âge", ">|DIC|", "<|POS|", "1,1,Femme", "1,2,Homme", "2,1,jeune", ">|POS|",
                   "<|ENTR|", "e1.wav", "e2.wav", "e3.wav", ">|ENTR|"});
}

QByteArray Transcription(const char* duree)
{
    return Lignes({duree, "<|OBS|", "Une observation", ">|OBS|", "<|ATTR|", "1,2", "2,1", ">|ATTR|", "::1,5::ENF Alors",
                   "texte", "::20::", "::30::TRA Puis", "suite", "::45,25::", "::50::ZZZ ouvert"});
}

}  // namespace

Graines GrainesDeLaCible()
{
    return {
        {"corpus.bin", Joindre({CorpusType(), Transcription("60"), QByteArray(6, '\x01'), Transcription("3600,5"),
                                QByteArray("\x02\x00\x01", 3)})},
        {"sans_transcription.bin", CorpusType()},
        {"sans_entretiens.bin", Lignes({"<|THEM|", "000,&H0, Pas de thématique", ">|THEM|", "<|ENTR|", ">|ENTR|"})},
        {"durees_extremes.bin", Joindre({CorpusType(), Transcription("-5"), {}, Transcription("1e30"), {},
                                         Transcription("0,0001")})},
    };
}

void EssayerEntree(QByteArrayView entree)
{
    const QList<QByteArray> parties = entree.toByteArray().split('\0');
    test::ContexteTest& t = EtatVide();
    test::CorpusTemporaire corpus(t);
    static QTemporaryDir parametres;
    qputenv("PAVELIN_CONFIG_DIR", parametres.path().toLocal8Bit());

    const QString chemin = corpus.Chemin(QStringLiteral("corpus.Crp"));
    VERIFIER(test::EcrireOctets(chemin, parties.value(0)));
    for (int k = 1; k <= NbSons; ++k) {
        VERIFIER(test::EcrireOctets(corpus.Chemin(QStringLiteral("e%1.wav").arg(k)), "RIFF"));
        if (parties.size() > 2 * k - 1)
            VERIFIER(test::EcrireOctets(corpus.Chemin(QStringLiteral("e%1.Rtr").arg(k)), parties[2 * k - 1]));
        if (parties.size() > 2 * k)
            VERIFIER(test::EcrireOctets(corpus.Chemin(QStringLiteral("e%1.Lct").arg(k)), parties[2 * k]));
    }

    Contexte& ctx = t.ctx;
    ctx.corpus = {};
    ctx.corpus.NomCorpus = chemin;
    ctx.corpus.OuvrirSansDialogue = true;
    // As the program runs it. What the opening refuses it says in its own box: the entry guard stopping it
    // is a fault.
    VERIFIER(GarderEntree(ctx, QStringLiteral("FrmPrincipal"), [&] { Ouvrir_Corpus(ctx); }));

    // The opening never writes the corpus file, and leaves either a whole corpus or none.
    QFile relu(chemin);
    VERIFIER(relu.open(QIODevice::ReadOnly) && relu.readAll() == parties.value(0));
    const EtatCorpus& c = ctx.corpus;
    VERIFIER(c.NomCorpus.isEmpty() || c.NomCorpus == chemin);
    VERIFIER(c.NbEntretiens >= 0);
    VERIFIER(c.EntCours >= 0 && c.EntCours <= c.NbEntretiens);
    FenetreHote& principal = t.hote.Fenetre(QStringLiteral("FrmPrincipal"));
    VERIFIER(principal.MousePointer() == FenetreHote::Fleche);
    if (!c.NomCorpus.isEmpty()) {
        VERIFIER(principal.Controles(QStringLiteral("lblfich")).DernierIndice() == c.NbEntretiens);
    } else {  // nothing of a corpus on show
        VERIFIER(c.NbEntretiens == 0 && c.NbThm == 0);
        VERIFIER(principal.Controles(QStringLiteral("LblCoul")).DernierIndice() == 0);
        VERIFIER(principal.Controle(QStringLiteral("etq"), 1).Caption() == QStringLiteral("Entretiens  (0/0)"));
    }
    for (const char* fenetre : {"FrmPrincipal", "FrmCadreThms", "FrmListeThm", "FrmData", "FrmTAP"}) {
        const QImage image = renderWindow(t.hote.Fenetre(QString::fromLatin1(fenetre)));
        VERIFIER(!image.isNull());
    }
}

}  // namespace pavelin::fuzz
