#include "corpus/import_son.h"

#include "corpus/barres_extraits.h"
#include "corpus/fichier_corpus.h"
#include "corpus/liste_entretiens.h"
#include "corpus/ouverture_corpus.h"
#include "host/garde.h"
#include "host/modele_hote.h"
#include "platform/dialogues.h"
#include "platform/lancement.h"
#include "platform/lecteur.h"
#include "shared/chemins.h"
#include "shared/fichier_texte.h"
#include "shared/fichiers.h"
#include "transcriptions/chargement_son.h"
#include "transcriptions/vue_zoom.h"
#include "wav/acces_wav.h"

#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <algorithm>
#include <array>

namespace pavelin {

namespace {

const QString FenetrePrincipale = QStringLiteral("FrmPrincipal");
const QString FenetreEcoute = QStringLiteral("FrmEcoute");

// No corpus open: offers to open one. True when there is one to import into.
bool CorpusOuvert(Contexte& ctx)
{
    if (!ctx.corpus.NomCorpus.isEmpty())
        return true;
    if (ctx.dialogues.MsgBox(QStringLiteral("Il n'y a pas de projet ouvert.\rVoulez-vous en ouvrir un?"),
                             Dialogues::Question + Dialogues::OuiNon, TitreProgramme)
        == Dialogues::RepOui)
        Ouvrir_Corpus(ctx);
    return false;
}

// The main window's Open dialog; false when the user cancels.
bool ChoisirFichierSon(Contexte& ctx, QString& NomFich)
{
    const QString choisi = ChoisirFichier(ctx.hote.Fenetre(FenetrePrincipale),
                                          QStringLiteral("Choisissez un fichier Son"),
                                          QStringLiteral("Fichiers WAV|*.Wav"), QStringLiteral("Wav"));
    if (choisi.isEmpty())
        return false;
    NomFich = choisi;
    return true;
}

void SignalerSonNonCharge(Contexte& ctx)
{
    ctx.dialogues.MsgBox(QStringLiteral("Le fichier son n'a pas pu être chargé correctement.\r"
                                        "Il ne sera pas ajouté au projet.\r"
                                        "Assurez-vous que le format est compatible."),
                         Dialogues::Critique, TitreProgramme);
}

// From the data's whole size, which TailleData cannot hold in an RF64 file; the rate is read as unsigned,
// as the conversion reads it.
double DureeDuSon(std::uint64_t tailleDonnees, const EnteteWav& entete)
{
    const auto debit = static_cast<std::uint32_t>(entete.OctetsParSec);
    return static_cast<double>(tailleDonnees) / debit;
}

// The header into Entete and the data's whole size into tailleDonnees. False, after a box, when it cannot
// be read (the reader's own box) or gives no duration (no byte rate).
bool LireEntete(Contexte& ctx, const QString& NomFich, std::uint64_t& tailleDonnees)
{
    FichierWav fichier(NomFich);
    const std::optional<EnteteWav> entete = Lire_EnteteWav_Verifie(ctx, fichier, &tailleDonnees);
    ctx.Entete = entete.value_or(EnteteWav{});
    if (!entete)
        return false;
    if (entete->OctetsParSec == 0) {
        SignalerSonNonCharge(ctx);
        return false;
    }
    return true;
}

QString NomCanaux(std::int16_t canaux)
{
    switch (canaux) {
    case 0: return QString();
    case 1: return QStringLiteral("Mono");
    case 2: return QStringLiteral("Stereo");
    default: return QStringLiteral("%1 canaux").arg(static_cast<std::uint16_t>(canaux));
    }
}

void LancerConvertisseur(Contexte& ctx, const QString& dossierProgramme)
{
    const QString programme = dossierProgramme + QStringLiteral("/pavelin");
    const QString echec = QStringLiteral("Impossible de lancer le Pavelin!\rLe fichier ") + programme;
    if (!QFileInfo(programme).isFile())
        ctx.dialogues.MsgBox(echec + QStringLiteral(" est introuvable"), Dialogues::Exclamation, TitreProgramme);
    else if (!LancerProgramme(programme))
        ctx.dialogues.MsgBox(echec + QStringLiteral(" n'a pas pu être exécuté."), Dialogues::Exclamation,
                             TitreProgramme);
}

// For a 16-bit or stereo file, offers the converter (8-bit mono suits the listening window better). True
// when the import goes on: no offer, or the user keeps the file as it is.
bool ProposerConversion(Contexte& ctx, const EnteteWav& entete, const QString& dossierProgramme)
{
    if (entete.BitsParEch != 16 && entete.NbCanaux != 2)
        return true;
    const int reponse = ctx.dialogues.MsgBox(
        QStringLiteral("Le fichier que vous souhaitez importer est au format : \r - %1 bits %2\r"
                       "Pour travailler dans Orvik, le Format 8 bits mono est préférable...\r"
                       "Souhaitez-vous utiliser le Pavelin?")
            .arg(entete.BitsParEch)
            .arg(NomCanaux(entete.NbCanaux)),
        Dialogues::Question + Dialogues::OuiNonAnnuler, QStringLiteral("Orvik - Conversion de fichier?"));
    if (reponse == Dialogues::RepNon)
        return true;
    if (reponse == Dialogues::RepOui)
        LancerConvertisseur(ctx, dossierProgramme);
    return false;
}

// The name goes into the corpus file as a line: it must be one that the file can hold.
bool NomEnregistrable(Contexte& ctx, const QString& NomCourt)
{
    if (LigneEnregistrable(NomCourt))
        return true;
    ctx.dialogues.MsgBox(QStringLiteral("Le fichier %1 ne peut pas être ajouté au projet : son nom contient un saut de "
                                        "ligne ou des caractères que le fichier du corpus ne peut pas contenir.")
                             .arg(NomCourt),
                         Dialogues::Exclamation, TitreProgramme);
    return false;
}

// An interview's sound, then its transcription, listening file and cached picture (empty where the name is
// too short to have them).
std::array<QString, 4> FichiersDeLEntretien(const EtatCorpus& corpus, const QString& fichier)
{
    const QString son = CheminDuSon(corpus.RepProjet, fichier);
    return {son, NomCompagnon(son, u"Rtr"), NomCompagnon(son, u"Lct"), NomCompagnon(son, u"Bmp")};
}

// Whether the new name would be an interview's already, as the program finds files: its sound, or any of
// its companion files, would be that interview's (a name differing only in case, a folder written another
// way, or the same file under another name), and writing either one's would write the other's.
bool PrisParUnEntretien(const EtatCorpus& corpus, const QString& NomCourt)
{
    IndexDossiers index;
    const std::array<QString, 4> nouveaux = FichiersDeLEntretien(corpus, NomCourt);
    // Looked up once: where none is there yet, as for a file from elsewhere, no interview's file is looked up.
    std::array<QString, 4> presents;
    std::transform(nouveaux.begin(), nouveaux.end(), presents.begin(),
                   [&](const QString& chemin) { return index.Trouver(chemin); });
    for (int i = 1; i <= corpus.NbEntretiens; ++i) {
        const std::array<QString, 4> autres = FichiersDeLEntretien(corpus, corpus.Entretiens[i].Fichier);
        for (std::size_t k = 0; k < nouveaux.size(); ++k) {
            if (nouveaux[k].isEmpty() || autres[k].isEmpty())
                continue;
            if (index.MemeNom(nouveaux[k], autres[k])
                || (!presents[k].isEmpty() && MemeFichier(presents[k], index.Trouver(autres[k]))))
                return true;
        }
    }
    return false;
}

bool DejaDansLeCorpus(Contexte& ctx, const QString& NomCourt)
{
    if (!PrisParUnEntretien(ctx.corpus, NomCourt))
        return false;
    ctx.dialogues.MsgBox(QStringLiteral("Le fichier %1 est déjà présent dans le projet.").arg(NomCourt),
                         Dialogues::Exclamation, TitreProgramme);
    return true;
}

// The interview count is a 16-bit number: a corpus that holds the most it can count takes no more.
bool PlaceDansLeCorpus(Contexte& ctx)
{
    if (ctx.corpus.NbEntretiens < MaxEntretiens)
        return true;
    ctx.dialogues.MsgBox(QStringLiteral("Le projet compte déjà %1, le plus grand nombre qu'Orvik peut gérer.\r"
                                        "Aucun fichier ne peut y être ajouté.")
                             .arg(PlusGrandNombreDEntretiens()),
                         Dialogues::Exclamation, TitreProgramme);
    return false;
}

bool AccepterFichierExterieur(Contexte& ctx)
{
    return ctx.dialogues.MsgBox(QStringLiteral("Le fichier sélectionné est hors du répertoire du projet.\r"
                                               "Voulez-vous l'importer?"),
                                Dialogues::Question + Dialogues::OKAnnuler, QStringLiteral("Import du fichier"))
           == Dialogues::RepOK;
}

enum class Copie { Faite, FichierGarde, Echouee };

// Copies the file from outside into the corpus folder as `cible`; a file already there (`present`) is
// replaced only when the user says so, otherwise it is kept and is the one imported.
Copie CopierDansLeCorpus(Contexte& ctx, FenetreHote& principal, const QString& source, const QString& cible,
                        bool present, const QString& NomCourt)
{
    principal.MousePointer(FenetreHote::FlecheSablier);
    if (present
        && ctx.dialogues.MsgBox(QStringLiteral("Le fichier que vous souhaitez importer (%1 ) existe déjà.\r"
                                               "Voulez-vous l'écraser?")
                                    .arg(NomCourt),
                                Dialogues::Question + Dialogues::OuiNon, TitreProgramme)
               != Dialogues::RepOui)
        return Copie::FichierGarde;
    principal.MousePointer(FenetreHote::Sablier);
    if (!CopierFichier(source, cible)) {
        ctx.dialogues.MsgBox(QStringLiteral("La copie du fichier est impossible.\r"
                                            "Le fichier est peut-être en cours d'écoute."),
                             Dialogues::Critique, TitreProgramme);
        return Copie::Echouee;
    }
    ctx.dialogues.MsgBox(QStringLiteral("Le fichier a été copié dans le répertoire.\r%1\r"
                                        "Il va maintenant être ajouté au projet.")
                             .arg(ctx.corpus.RepProjet),
                         Dialogues::Information, TitreProgramme);
    principal.MousePointer(FenetreHote::Fleche);
    return Copie::Faite;
}

// Whether the listening window's player loads the sound; the wait is bounded and lets events run.
bool LecteurCharge(Contexte& ctx, const QString& son)
{
    ControleHote media = ctx.hote.Fenetre(FenetreEcoute).Controle(QStringLiteral("Media"));
    media.Url(son);
    // The state the loading ends on: the stop that follows only rewinds.
    const int etat = media.AttendreChargement();
    media.Stop();
    return etat == Lecteur::Pret;
}

// The transcription of a new interview: its duration and the empty observation and attribute sections.
// One already beside the sound is left as it is.
void CreerRetranscription(Contexte& ctx, const QString& son, float duree)
{
    const QString chemin = NomCompagnon(son, u"Rtr");
    if (chemin.isEmpty() || !TrouverFichier(chemin).isEmpty())
        return;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString ligneDuree = u' ' + locale.toString(duree, 'g', 7) + u' ';
    const ResultatEcriture resultat =
        EcrireFichierTexte(chemin, {ligneDuree, QStringLiteral("<|OBS|"), QStringLiteral(">|OBS|"),
                                    QStringLiteral("<|ATTR|"), QStringLiteral(">|ATTR|")});
    if (!resultat.Reussi())
        ctx.dialogues.MsgBox(resultat.message, Dialogues::Exclamation, TitreProgramme);
}

// Appends the interview to the table and to the corpus file; false when the file cannot be rewritten (it
// has said why), the table then as it was.
bool AjouterEntretien(Contexte& ctx, const QString& NomCourt)
{
    EtatCorpus& corpus = ctx.corpus;
    corpus.Entretiens.Redimensionner(corpus.NbEntretiens + 1);
    ++corpus.NbEntretiens;
    Entretien& entretien = corpus.Entretiens.Modifier(corpus.NbEntretiens);
    entretien = Entretien{};
    entretien.Fichier = NomCourt;
    entretien.Actif = true;
    entretien.Duree = static_cast<float>(ctx.son.DureeSon);
    if (Ecrire_Entretiens(ctx))
        return true;
    --corpus.NbEntretiens;
    corpus.Entretiens.Redimensionner(corpus.NbEntretiens);
    return false;
}

void ChargerDansLEcoute(Contexte& ctx, const QString& son)
{
    FenetreHote& ecoute = ctx.hote.Fenetre(FenetreEcoute);
    ecoute.Unload();
    ecoute.Controle(QStringLiteral("Media")).Url(son);
    Charger_Son(ctx);
    Afficher_Zoom(ctx);
    ecoute.Show();
}

}  // namespace

void Importer_FichierSon(Contexte& ctx, QString& NomFich, const QString& dossierProgramme)
{
    if (!CorpusOuvert(ctx) || !PlaceDansLeCorpus(ctx))
        return;
    if (NomFich.isEmpty() && !ChoisirFichierSon(ctx, NomFich))
        return;
    std::uint64_t tailleDonnees = 0;
    if (!LireEntete(ctx, NomFich, tailleDonnees) || !ProposerConversion(ctx, ctx.Entete, dossierProgramme))
        return;
    const QString NomCourt = NomDeFichier(NomFich);
    if (!NomEnregistrable(ctx, NomCourt))
        return;
    EtatCorpus& corpus = ctx.corpus;
    FenetreHote& principal = ctx.hote.Fenetre(FenetrePrincipale);
    // Before any copy: a file named as an interview of the corpus must never replace that interview's sound.
    if (DejaDansLeCorpus(ctx, NomCourt)) {
        principal.MousePointer(FenetreHote::Fleche);
        return;
    }
    const QString source = TrouverFichier(CheminLocal(NomFich));  // the file whose header was read
    // The corpus folder's file of that name as the program finds it, whatever its capitals: the one asked
    // about, replaced and imported.
    const QString present = TrouverFichier(CheminDuSon(corpus.RepProjet, NomCourt));
    const QString son = present.isEmpty() ? CheminDuSon(corpus.RepProjet, NomCourt) : present;
    // The folder is compared as written; a file that is the target itself under another spelling is not
    // copied onto itself either.
    const bool dansLeCorpus = DossierDuChemin(NomFich) == corpus.RepProjet || MemeFichier(source, son);
    if (!dansLeCorpus && !AccepterFichierExterieur(ctx))
        return;
    // From here on, every way out leaves the arrow.
    const auto fleche = qScopeGuard([&] { IgnorerEchec([&] { principal.MousePointer(FenetreHote::Fleche); }); });
    if (!dansLeCorpus) {
        const Copie copie = CopierDansLeCorpus(ctx, principal, source, son, !present.isEmpty(), NomCourt);
        // The file kept in the corpus folder is the one imported: the duration is its own.
        if (copie == Copie::Echouee || (copie == Copie::FichierGarde && !LireEntete(ctx, son, tailleDonnees)))
            return;
    }

    principal.MousePointer(FenetreHote::Sablier);
    const bool charge = LecteurCharge(ctx, son);
    ctx.son.DureeSon = DureeDuSon(tailleDonnees, ctx.Entete);
    if (!charge) {
        SignalerSonNonCharge(ctx);
        return;
    }
    if (!AjouterEntretien(ctx, NomCourt))
        return;
    principal.MousePointer(FenetreHote::Sablier);
    CreerRetranscription(ctx, son, corpus.Entretiens[corpus.NbEntretiens].Duree);

    corpus.EntCours = corpus.NbEntretiens;
    Afficher_Entretiens(ctx, corpus.NbEntretiens, corpus.NbEntretiens);
    Afficher_XtrEntretiens(ctx, corpus.NbEntretiens, corpus.NbEntretiens);
    ChargerDansLEcoute(ctx, son);
    corpus.EntCours = corpus.NbEntretiens;
}

void RelierImportALaConversion(Contexte& ctx)
{
    ctx.importerFichierSon = [&ctx](const QString& nomFichier) {
        QString NomFich = nomFichier;
        GarderEntree(ctx, FenetrePrincipale, [&] { Importer_FichierSon(ctx, NomFich); });
    };
}

}  // namespace pavelin
