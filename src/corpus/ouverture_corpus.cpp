#include "corpus/ouverture_corpus.h"

#include "corpus/barres_extraits.h"
#include "corpus/fichier_corpus.h"
#include "corpus/legendes_themes.h"
#include "corpus/liste_entretiens.h"
#include "corpus/projets_recents.h"
#include "data/lecture_dictionnaire.h"
#include "data/tri_a_plat.h"
#include "host/garde.h"
#include "host/modele_hote.h"
#include "platform/dialogues.h"
#include "shared/chemins.h"
#include "shared/fichier_texte.h"
#include "shared/fichiers.h"
#include "shared/nombres.h"
#include "shared/sections.h"

#include <QScopeGuard>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <vector>

namespace pavelin {

namespace {

const QString FenetrePrincipale = QStringLiteral("FrmPrincipal");
const QString TitreImpossibleDOuvrir = QStringLiteral("Impossible d'ouvrir le corpus");

// The Open dialog. False when the user cancels or picks the corpus already open.
bool ChoisirCorpus(Contexte& ctx, FenetreHote& principal)
{
    const QString choisi = ChoisirFichier(principal, QStringLiteral("Choisissez un Corpus"),
                                          QStringLiteral("Fichiers Corpus (*Crp)|*.Crp"), QStringLiteral("Crp"));
    if (choisi.isEmpty())
        return false;
    EtatCorpus& corpus = ctx.corpus;
    if (choisi == corpus.NomCorpus) {
        ctx.dialogues.MsgBox(QStringLiteral("Ce corpus est déjà ouvert!"), Dialogues::Exclamation, TitreProgramme);
        return false;
    }
    corpus.NomCorpus = choisi;
    corpus.HauteurEnt = 0;
    return true;
}

void ViderPanneauEntretiens(FenetreHote& principal)
{
    for (int piece = 0; piece < 8; ++piece)
        principal.Controle(QStringLiteral("ImgSurlig"), piece).Visible(false);
    for (const char* nom : {"ShpThm", "Lblthm", "lblpiste", "lblfich", "ImgEnt", "ShpFich", "ImgOnOff", "ImgPlay"})
        principal.Controles(QLatin1String(nom)).DechargerSaufModele();
    // The rows of the next corpus take their height from the viewport, not from what the last one filled.
    principal.Controle(QStringLiteral("Frm_entretiens"))
        .Height(principal.Controle(QStringLiteral("Frm_fond_entretiens")).Height());
}

void ViderTables(Contexte& ctx)
{
    EtatCorpus& corpus = ctx.corpus;
    corpus.Entretiens.Recreer(999);
    corpus.XtrDebEnt.Recreer(999);
    corpus.XtrFinEnt.Recreer(999);
    corpus.XtrThmEnt.Recreer(999);
    ctx.dictionnaire.VarNom.Recreer(99);
    ctx.dictionnaire.VarMod.Recreer(99);
}

void AfficherCompteurs(Contexte& ctx, FenetreHote& principal)
{
    const EtatCorpus& corpus = ctx.corpus;
    principal.Controle(QStringLiteral("etq"), 0)
        .Caption(QStringLiteral("Thématiques  (%1/%1)").arg(EntierArrondi(corpus.NbThm)));
    principal.Controle(QStringLiteral("etq"), 1).Caption(QStringLiteral("Entretiens  (%1/%1)").arg(corpus.NbEntretiens));
}

// What an opening that stops leaves: no corpus, so that no later import or redraw acts on a half-read one,
// and a new attempt at the same file is not taken for the corpus already open.
void OublierCorpus(Contexte& ctx)
{
    EtatCorpus vide;
    vide.EchelleTps = ctx.corpus.EchelleTps;
    vide.OuvrirSansDialogue = ctx.corpus.OuvrirSansDialogue;
    ctx.corpus = std::move(vide);
    ctx.dictionnaire = Dictionnaire{};
    FenetreHote& principal = ctx.hote.Fenetre(FenetrePrincipale);
    IgnorerEchec([&] { principal.Controle(QStringLiteral("lblCaption"), 1).Caption(QString()); });
    IgnorerEchec([&] { ViderPanneauEntretiens(principal); });
    // Neither the corpus before nor the themes of the failed one stay on show.
    IgnorerEchec([&] { Afficher_Thematiques(ctx); });
    IgnorerEchec([&] { AfficherCompteurs(ctx, principal); });
}

std::optional<QString> LireCorpus(Contexte& ctx)
{
    const QString& nom = ctx.corpus.NomCorpus;
    std::optional<QString> texte = FichierCache(nom) ? std::nullopt : LireFichierTexte(nom);
    if (!texte)
        ctx.dialogues.MsgBox(QStringLiteral("Le corpus suivant est inaccessible :\r") + nom, Dialogues::Exclamation,
                             TitreImpossibleDOuvrir);
    return texte;
}

// The theme section into a fresh theme table; false, after a box, when the file has none.
bool LireThemes(Contexte& ctx, QStringView texte)
{
    const std::optional<Section> section = TrouverSectionCorpus(ctx, texte, BaliseThemes, QStringLiteral("thématiques"));
    if (!section)
        return false;
    EtatCorpus& corpus = ctx.corpus;
    corpus.ThmCode.Recreer(999);
    corpus.ThmCouleur.Recreer(999);
    corpus.ThmNom.Recreer(999);
    int nbThemes = 0;
    for (const QStringView ligne : LignesDeSection(texte, *section)) {
        LigneTheme theme = DecouperLigneTheme(ligne);
        ++nbThemes;
        corpus.ThmCode.Modifier(nbThemes) = std::move(theme.code);
        corpus.ThmCouleur.Modifier(nbThemes) = std::move(theme.couleur);
        corpus.ThmNom.Modifier(nbThemes) = std::move(theme.nom);
    }
    corpus.NbThm = static_cast<float>(nbThemes);
    return true;
}

// The interviews whose sound exists, in the order of the interview section; false, after a box, when the
// file has no such section.
bool LireEntretiens(Contexte& ctx, QStringView texte)
{
    const std::optional<Section> section = TrouverSectionCorpus(ctx, texte, BaliseEntretiens, QStringLiteral("entretiens"));
    if (!section)
        return false;
    EtatCorpus& corpus = ctx.corpus;
    corpus.NbEntretiens = 0;
    std::vector<QString> fichiers;
    for (const QStringView ligne : LignesDeSection(texte, *section))
        fichiers.push_back(ligne.toString());
    // The sounds are looked for on all cores first, a corpus lists thousands; once a box has been up, the user
    // may have renamed one meanwhile, and the rest are looked for again, one after the other.
    IndexDossiers dossiers;
    const auto trouver = [&](const QString& fichier) {
        return !dossiers.Trouver(CheminDuSon(corpus.RepProjet, fichier)).isEmpty();
    };
    // What failed on another core is looked for again here, where its error reaches the user.
    enum Recherche : char { Absent, Present, ARefaire };
    const std::vector<Recherche> trouves = QtConcurrent::blockingMapped(fichiers, [&](const QString& fichier) {
        try {
            return trouver(fichier) ? Present : Absent;
        } catch (...) {
            return ARefaire;
        }
    });
    bool boiteVue = false;
    for (std::size_t i = 0; i < fichiers.size(); ++i) {
        const QString& fichier = fichiers[i];
        if (!(boiteVue || trouves[i] == ARefaire ? trouver(fichier) : trouves[i] == Present)) {
            ctx.dialogues.MsgBox(QStringLiteral("Le fichier %1 est introuvable.\rIl ne sera pas ajouté au projet.")
                                     .arg(fichier),
                                 Dialogues::Exclamation, QStringLiteral("Fichier introuvable"));
            dossiers.Oublier();
            boiteVue = true;
            continue;
        }
        if (corpus.NbEntretiens == MaxEntretiens) {
            ctx.dialogues.MsgBox(QStringLiteral("Le corpus suivant compte plus de %1, le plus grand nombre qu'Orvik "
                                                "peut gérer :\r%2")
                                     .arg(PlusGrandNombreDEntretiens(), corpus.NomCorpus),
                                 Dialogues::Exclamation, TitreImpossibleDOuvrir);
            return false;
        }
        ++corpus.NbEntretiens;
        corpus.Entretiens.Modifier(corpus.NbEntretiens).Fichier = fichier;
    }
    return true;
}

void ActiverTout(EtatCorpus& corpus)
{
    for (int i = 1; i <= corpus.NbEntretiens; ++i)
        corpus.Entretiens.Modifier(i).Actif = true;
    const std::int32_t nbThemes = EntierArrondi(corpus.NbThm);
    corpus.ThmActive.Recreer(nbThemes);
    for (int i = 1; i <= nbThemes; ++i)
        corpus.ThmActive.Modifier(i) = 1;
}

// The distance from one interview row to the next: the panel shared among the interviews, unless an
// earlier opening of the same corpus fixed it, within 335 to 1,020 twips.
void CalculerHauteurEntretien(Contexte& ctx, FenetreHote& principal)
{
    EtatCorpus& corpus = ctx.corpus;
    if (corpus.NbEntretiens > 0 && corpus.HauteurEnt == 0)
        corpus.HauteurEnt = static_cast<float>(
            (principal.Controle(QStringLiteral("Frm_entretiens")).Height() - 360) / corpus.NbEntretiens);
    corpus.HauteurEnt = std::clamp(corpus.HauteurEnt, 335.0f, 1020.0f);
}

// Everything after the corpus is chosen. False when it stops on a file it cannot use.
bool LireEtDessiner(Contexte& ctx, FenetreHote& principal)
{
    EtatCorpus& corpus = ctx.corpus;
    principal.Controle(QStringLiteral("lblCaption"), 1).Caption(corpus.NomCorpus);
    corpus.RepProjet = DossierDuChemin(corpus.NomCorpus);
    Actualiser_ProjetsRecents(ctx);
    ViderTables(ctx);
    ViderPanneauEntretiens(principal);

    // Read once: both sections come from the same content, and the file is closed before any drawing.
    const std::optional<QString> texte = LireCorpus(ctx);
    if (!texte || !LireThemes(ctx, *texte))
        return false;
    Afficher_Thematiques(ctx);
    if (!LireEntretiens(ctx, *texte))
        return false;

    ActiverTout(corpus);
    AfficherCompteurs(ctx, principal);
    CalculerHauteurEntretien(ctx, principal);
    // Each transcription is read once: the data table takes the attributes the summaries found.
    AttributsLus lus;
    Afficher_Entretiens(ctx, 1, corpus.NbEntretiens, &lus);
    Afficher_XtrEntretiens(ctx, 1, corpus.NbEntretiens);
    Lire_BaseDonnees(ctx, lus);
    Afficher_TriAPlat(ctx);
    return true;
}

}  // namespace

QString ChoisirFichier(FenetreHote& fenetre, const QString& titre, const QString& filtre, const QString& extension)
{
    ControleHote dialogue = fenetre.Controle(QStringLiteral("CmDlg"));
    dialogue.FileName(QString()).DialogTitle(titre).Filter(filtre).DefaultExt(extension).ShowOpen();
    return dialogue.FileName();
}

void Ouvrir_Corpus(Contexte& ctx)
{
    FenetreHote& principal = ctx.hote.Fenetre(FenetrePrincipale);
    ctx.corpus.EntCours = 0;
    principal.MousePointer(FenetreHote::Sablier);
    const auto fleche = qScopeGuard([&] { IgnorerEchec([&] { principal.MousePointer(FenetreHote::Fleche); }); });
    if (!ctx.corpus.OuvrirSansDialogue && !ChoisirCorpus(ctx, principal))
        return;
    try {
        if (!LireEtDessiner(ctx, principal))
            OublierCorpus(ctx);
    } catch (...) {
        OublierCorpus(ctx);
        throw;
    }
}

}  // namespace pavelin
