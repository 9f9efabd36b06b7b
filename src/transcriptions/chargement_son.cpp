#include "transcriptions/chargement_son.h"

#include "host/garde.h"
#include "host/images.h"
#include "host/modele_hote.h"
#include "platform/dialogues.h"
#include "shared/chemins.h"
#include "shared/fichiers.h"
#include "shared/nombres.h"
#include "shared/version.h"
#include "transcriptions/echantillons_onde.h"
#include "transcriptions/histogramme_ecoute.h"
#include "transcriptions/lecture_extraits.h"
#include "transcriptions/regles_temps.h"
#include "transcriptions/trace_onde.h"
#include "wav/acces_wav.h"

#include <cmath>

namespace pavelin {

namespace {

const QString SonIntrouvable =
    QStringLiteral("Le fichier spécifié est introuvable.\rVous l'avez peut-être supprimé?...");
const QString DureeIntrouvable =
    QStringLiteral("Un problème est survenu lors du calcul de la durée du fichier.\rVoulez-vous réessayer?");

bool DureeUtilisable(double duree) { return std::isfinite(duree) && duree > 0; }

// DureeSon: the current interview's duration, else the player's, asked again for as long as the user wants
// while it gives none. False when the user gives up.
bool FixerDuree(Contexte& ctx, ControleHote& media)
{
    const double duree = ctx.corpus.Entretiens[ctx.corpus.EntCours].Duree;
    if (DureeUtilisable(duree)) {
        ctx.son.DureeSon = duree;
        return true;
    }
    for (;;) {
        ctx.son.DureeSon = media.Duration();
        if (DureeUtilisable(ctx.son.DureeSon))
            return true;
        if (ctx.dialogues.MsgBox(DureeIntrouvable, Dialogues::OuiNon, TitreProgramme) != Dialogues::RepOui)
            return false;
    }
}

// Zoom blocks of about a minute: the whole minutes of the sound, at least one.
void DecouperEnBlocs(EtatSon& son)
{
    son.NbMinutes = static_cast<float>(DivisionEntiere(son.DureeSon, 60));
    if (son.NbMinutes == 0)
        son.NbMinutes = 1;
    son.ZoomDuree = son.DureeSon / son.NbMinutes;
    son.ZoomDeb = 0;
}

// One sample per column and channel of Picture1 read from the sound, drawn by Tracer_Onde; the main
// window's progress bar shows the reading.
void PasseEchantillons(Contexte& ctx, FenetreHote& ecoute, const QString& son)
{
    EtatSon& s = ctx.son;
    const ControleHote image = ecoute.Controle(QStringLiteral("Picture1"));
    s.LargeurOnde = EntierArrondi(image.Width());
    s.HauteurOnde = EntierArrondi(image.ScaleHeight());
    LireEnteteOnde(ctx, son);
    DefinirMilieux(s, CanauxDessines(ctx.Entete));
    s.AmplitudeMax = AmplitudeMaximale(ctx.Entete.BitsParEch);
    ecoute.MousePointer(FenetreHote::Sablier);
    ControleHote progression = ctx.hote.Fenetre(QStringLiteral("FrmPrincipal")).Controle(QStringLiteral("ProgressBar1"));
    progression.Visible(true);
    const std::int64_t L = s.LargeurOnde;
    s.PointsOnde.Recreer(2 * L);
    s.OctetsOnde.Recreer(2 * L);
    progression.Max(static_cast<double>(ctx.Entete.BitsParEch == 16 ? ctx.Entete.NbCanaux * L - 1 : L - 1));
    const bool onde = EchantillonnerOnde(ctx, son, BlocOnde{s.LargeurOnde}, s.PointsOnde, s.OctetsOnde, progression);
    progression.Visible(false);
    if (onde)
        Tracer_Onde(ctx);
}

// The overview of a sound that is not WAV: the minute ruler on Picture1, labelled with the file's extension.
void RegleExtension(Contexte& ctx, FenetreHote& ecoute, const QString& son)
{
    ecoute.Controle(QStringLiteral("Pict_tps")).Cls();
    const QString extension = son.right(3);
    ControleHote image = ecoute.Controle(QStringLiteral("Picture1"));
    DessinerRegleMinutes(image, ctx.son.DureeSon, image.Width(),
                         [&](ControleHote& regle, double) { regle.Print(extension); });
    GarderImageCache(ctx);
}

// The cached picture as the overview; false when there is none or it cannot be loaded.
bool ChargerImageCache(FenetreHote& ecoute, const QString& son)
{
    const QString image = TrouverFichier(CheminLocal(NomImageCache(son)));
    return !image.isEmpty()
           && IgnorerEchec([&] { ecoute.Controle(QStringLiteral("Picture1")).Picture(LoadPicture(image)); });
}

}  // namespace

void Charger_Son(Contexte& ctx)
{
    FenetreHote& ecoute = ctx.hote.Fenetre(QStringLiteral("FrmEcoute"));
    ControleHote media = ecoute.Controle(QStringLiteral("Media"));
    const QString son = media.Url();
    if (son.isEmpty()) {
        ctx.dialogues.MsgBox(SonIntrouvable, Dialogues::OK + Dialogues::Critique, TitreProgramme);
        return;
    }
    ecoute.Controle(QStringLiteral("lblfich")).Caption(son);
    ecoute.Caption(QStringLiteral("%1%2.%3  -  %4")
                       .arg(TitreProgramme, QString::number(VersionMajeure), QString::number(VersionMineure),
                            ecoute.Controle(QStringLiteral("CmDlg")).FileName()));
    media.Play();
    if (!FixerDuree(ctx, media))
        return;
    Dessiner_Lectures(ctx, ctx.corpus.EntCours);
    EtatSon& s = ctx.son;
    DecouperEnBlocs(s);

    const ControleHote image = ecoute.Controle(QStringLiteral("Picture1"));
    ecoute.Controle(QStringLiteral("Shp_visu")).Left(0).Width(image.Width() / s.NbMinutes);
    ecoute.Controle(QStringLiteral("Curseur")).Left(0);
    ControleHote regle = ecoute.Controle(QStringLiteral("Pict_tps"));
    regle.Cls();
    DessinerRegleMinutes(regle, s.DureeSon, image.Width(), [](ControleHote& r, double minute) { r.Print(minute); });

    if (!ChargerImageCache(ecoute, son)) {
        if (NomWav(son))
            PasseEchantillons(ctx, ecoute, son);
        else
            RegleExtension(ctx, ecoute, son);
    }
    Lire_Extraits(ctx);
    ecoute.MousePointer(FenetreHote::Defaut);
}

}  // namespace pavelin
