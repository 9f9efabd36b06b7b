// The corpus file on arbitrary bytes: its text, sections and theme lines, the dictionary, the rewrite of
// the interview section, and the same bytes as the recent list.

#include "corpus/fichier_corpus.h"
#include "corpus/projets_recents.h"
#include "data/lecture_dictionnaire.h"
#include "shared/fichier_texte.h"
#include "shared/sections.h"
#include "support/cible.h"
#include "support/corpus_test.h"

#include <QDir>

namespace pavelin::fuzz {

namespace {

using test::CorpusTemporaire;

constexpr Balise Balises[] = {BaliseThemes,       BaliseVariables,   BaliseModalites,
                              BaliseEntretiens,   BaliseObservations, BaliseAttributs};

// The corpus path the recent list is updated with: a fixed text, so that the inputs may hold it.
const QString CorpusRecent = QStringLiteral("C:\\Corpus\\Étude.Crp");

QList<QStringView> Lignes(QStringView texte, qsizetype debut, qsizetype fin)
{
    return DecouperLignes(texte.sliced(debut, fin - debut));
}

void VerifierSections(QStringView texte)
{
    for (const Balise& balise : Balises) {
        const std::optional<Section> section = TrouverSection(texte, balise);
        if (!section)
            continue;
        VERIFIER(0 < section->contenu && section->contenu <= section->finContenu);
        VERIFIER(section->finContenu <= section->suite && section->suite <= texte.size());
        VERIFIER(texte.first(section->contenu).contains(balise.ouverture));
        for (const QStringView ligne : LignesDeSection(texte, *section))
            VERIFIER(!ligne.isEmpty() && !ligne.contains(u'\r') && !ligne.contains(u'\n') && !ligne.contains(balise.fermeture));
    }
    if (const std::optional<Section> themes = TrouverSection(texte, BaliseThemes)) {
        // Code, colour and name put back around the commas the line has (at most two) give the line.
        for (const QStringView ligne : LignesDeSection(texte, *themes)) {
            const LigneTheme theme = DecouperLigneTheme(ligne);
            const qsizetype virgules = ligne.count(u',');
            QString refaite = theme.code;
            if (virgules >= 1)
                refaite += u',' + theme.couleur;
            if (virgules >= 2)
                refaite += u',' + theme.nom;
            VERIFIER(refaite == ligne && !theme.code.contains(u','));
            VERIFIER(virgules >= 2 ? !theme.couleur.contains(u',') : theme.nom.isEmpty());
        }
    }
}

void VerifierDictionnaire(CorpusTemporaire& corpus)
{
    Lire_BaseDonnees(corpus.t.ctx);
    const Dictionnaire& dico = corpus.t.ctx.dictionnaire;
    VERIFIER(corpus.t.dialogues.messages.size() <= 2);
    VERIFIER(dico.VarNom.Taille() <= 100 && dico.VarMod.Taille() <= 100);
    for (std::size_t v = 0; v < dico.VarMod.Taille(); ++v)
        VERIFIER(dico.VarMod[v].Taille() <= 100);
}

// The interview section is rewritten from the names it holds and one more: read again, it lists exactly
// those names, every line around it is kept, and a second rewrite changes nothing. A refused rewrite
// leaves the file's bytes as they were. Never a temporary file left beside it.
void VerifierReecriture(CorpusTemporaire& corpus, QStringView texte, QByteArrayView entree)
{
    const std::optional<Section> section = TrouverSection(texte, BaliseEntretiens);
    QStringList noms;
    if (section) {
        for (const QStringView ligne : LignesDeSection(texte, *section)) {
            if (noms.size() == 200)
                break;  // enough interviews for the rule, far below the corpus's limit
            noms.append(ligne.toString());
        }
    }
    noms.append(QStringLiteral("nouveau.wav"));
    for (const QString& nom : noms)
        corpus.AjouterEntretien(nom);

    const bool reecrit = Ecrire_Entretiens(corpus.t.ctx);
    VERIFIER(test::Contenu(corpus.Dossier()) == QStringList{"corpus.Crp"});
    const QByteArray apres = test::LireOctets(corpus.corpus().NomCorpus);
    VERIFIER(reecrit == section.has_value());
    if (!reecrit) {
        VERIFIER(apres == entree);
        return;
    }
    const QString nouveau = DecoderWindows1252(apres);
    const std::optional<Section> relue = TrouverSection(nouveau, BaliseEntretiens);
    VERIFIER(relue.has_value());
    QStringList relus;
    for (const QStringView ligne : LignesDeSection(nouveau, *relue))
        relus.append(ligne.toString());
    VERIFIER(relus == noms);
    VERIFIER(Lignes(nouveau, 0, relue->contenu) == Lignes(texte, 0, section->contenu));
    VERIFIER(Lignes(nouveau, relue->suite, nouveau.size()) == Lignes(texte, section->suite, texte.size()));

    VERIFIER(Ecrire_Entretiens(corpus.t.ctx));
    VERIFIER(test::LireOctets(corpus.corpus().NomCorpus) == apres);
}

// The same bytes as the recent list: the corpus opened goes first, the other non-empty entries follow in
// their order, each once less that corpus; a second update changes nothing.
void VerifierProjetsRecents(QStringView texte, QByteArrayView entree)
{
    // One settings folder for every input: the environment is set once (setenv keeps every value it is given).
    static const QTemporaryDir* const parametres = [] {
        const auto dossier = new QTemporaryDir;
        qputenv("PAVELIN_CONFIG_DIR", QFile::encodeName(dossier->path()));
        return dossier;
    }();
    const QString liste = CheminProjetsRecents();
    test::ContexteTest& t = EtatVide();
    t.ctx.corpus.NomCorpus = CorpusRecent;
    VERIFIER(test::EcrireOctets(liste, entree.toByteArray()));
    Actualiser_ProjetsRecents(t.ctx);
    QStringList attendues{CorpusRecent};
    for (const QStringView ligne : DecouperLignes(texte)) {
        if (!ligne.isEmpty() && ligne != CorpusRecent)
            attendues.append(ligne.toString());
    }
    const QByteArray apres = test::LireOctets(liste);
    VERIFIER(apres == test::LignesCrLf(attendues));
    Actualiser_ProjetsRecents(t.ctx);
    VERIFIER(test::LireOctets(liste) == apres);
    VERIFIER(QDir(parametres->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
             == QStringList{"Projets.ini"});
    VERIFIER(t.dialogues.messages.empty());
}

}  // namespace

Graines GrainesDeLaCible()
{
    const QStringList corpus{
        "Corpus d'entretiens", "<|THEM|", "ABC,255,Thème un", "DEF,65280, Thème deux, avec virgule", "X,1", ">|THEM|",
        "<|POS|", "1,Âge", "2,Métier", "99,Dernière", ">|POS|", "<|DIC|", "1,1,Jeune", "1,2,Âgé", "2,0,Aucun",
        ">|DIC|", "<|ENTR|", "entretien1.wav", "sous\\dossier\\entretien2.WAV", ">|ENTR|", "fin"};
    QByteArray lf = test::LignesCrLf(corpus);
    lf.replace("\r\n", "\n");
    QByteArray cr = test::LignesCrLf(corpus);
    cr.replace("\r\n", "\r");
    return {
        {"corpus_crlf.Crp", test::LignesCrLf(corpus)},
        {"corpus_lf.Crp", lf},
        {"corpus_cr.Crp", cr},
        {"sans_fermetures.Crp", test::LignesCrLf({"<|ENTR|", "a.wav", "<|POS|", "1,a", "<|DIC|", "1,1,b"})},
        {"balises_dans_les_lignes.Crp",
         test::LignesCrLf({"avant <|ENTR| après", "", "a.wav", "  ", "b.wav >|ENTR| reste", "suite", ""})},
        {"projets.ini", test::LignesCrLf({"C:\\Corpus\\Autre.Crp", "", "C:\\Corpus\\Étude.Crp", "/home/u/c.Crp"})},
        {"octets_hauts.Crp", QByteArray("<|ENTR|\r\n\x80\x81\x8d\x8f\x90\x9d\x9f\xff.wav\r\n>|ENTR|\r\n")},
    };
}

void EssayerEntree(QByteArrayView entree)
{
    std::optional<QString> texte;
    {
        CorpusTemporaire corpus(EtatVide());
        VERIFIER(test::EcrireOctets(corpus.corpus().NomCorpus, entree.toByteArray()));
        texte = LireFichierTexte(corpus.corpus().NomCorpus);
        VERIFIER(texte && *texte == DecoderWindows1252(entree));
        VERIFIER(EncoderWindows1252(*texte) == entree.toByteArray());
        VerifierSections(*texte);
        VerifierDictionnaire(corpus);
        VerifierReecriture(corpus, *texte, entree);
    }
    VerifierProjetsRecents(*texte, entree);
}

}  // namespace pavelin::fuzz
