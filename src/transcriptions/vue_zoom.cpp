#include "transcriptions/vue_zoom.h"

#include "host/garde.h"
#include "host/modele_hote.h"
#include "shared/nombres.h"
#include "transcriptions/echantillons_onde.h"
#include "transcriptions/extraits_ligne_temps.h"
#include "transcriptions/lecture_extraits.h"
#include "transcriptions/regles_temps.h"
#include "wav/acces_wav.h"

namespace pavelin {

namespace {

// A stereo zoom draws its two centre lines within the top third of the box's height.
constexpr double DiviseurStereo = 3;

// The centre lines of the zoom. A stereo sound takes them from the zoom's height; a mono one from the
// overview's drawing height as the last pass left it, or Picture1's when no pass has run yet.
void MilieuxDuZoom(EtatSon& son, FenetreHote& ecoute, int canaux)
{
    if (canaux == 2)
        son.HauteurOnde = EntierArrondi(
            static_cast<double>(DivisionEntiere(ecoute.Controle(QStringLiteral("Pict_zoom")).Height(), DiviseurStereo)));
    else if (son.HauteurOnde == 0)
        son.HauteurOnde = EntierArrondi(ecoute.Controle(QStringLiteral("Picture1")).ScaleHeight());
    DefinirMilieux(son, canaux);
}

// Channel 0 of the block, a black segment from each column to the next, scaled from the overview's height
// to the zoom's.
void TracerZoom(FenetreHote& ecoute, const Tableau<std::int16_t>& points)
{
    ControleHote zoom = ecoute.Controle(QStringLiteral("Pict_zoom"));
    const std::int32_t L = EntierArrondi(zoom.ScaleWidth());
    const double rapport = zoom.Height() / ecoute.Controle(QStringLiteral("Picture1")).Height();
    for (std::int32_t k = 0; k < L; ++k)
        zoom.Line(k, points[k] * rapport, k + 1, points[k + 1] * rapport, 0);
}

}  // namespace

void Afficher_Zoom(Contexte& ctx)
{
    FenetreHote& ecoute = ctx.hote.Fenetre(QStringLiteral("FrmEcoute"));
    EtatSon& s = ctx.son;
    ecoute.MousePointer(FenetreHote::Sablier);
    ControleHote zoom = ecoute.Controle(QStringLiteral("Pict_zoom"));
    zoom.Cls();
    ecoute.Controle(QStringLiteral("ZoomSelect")).Visible(false);
    ecoute.Controle(QStringLiteral("ImgBulleBlanche")).Visible(false);
    const std::int32_t L = EntierArrondi(zoom.ScaleWidth());
    ControleHote progression = ecoute.Controle(QStringLiteral("ProgressBar1"));
    progression.Visible(true).Max(L).Value(0);
    Tableau<std::int16_t> points;
    Tableau<std::uint8_t> octets;
    points.Recreer(2 * std::int64_t{L});
    octets.Recreer(2 * std::int64_t{L});

    // Before a sound is loaded there is no block to draw.
    const bool blocs = s.NbMinutes > 0 && s.ZoomDuree > 0;
    BlocOnde bloc{L, s.NbMinutes, 0};
    if (blocs) {
        if (s.ZoomDeb != 0)
            bloc.debut = s.ZoomDeb / s.DureeSon;
        else
            s.ZoomFin = s.DureeSon / s.NbMinutes;
    }
    const QString son = ecoute.Controle(QStringLiteral("Media")).Url();
    if (blocs && NomWav(son)) {
        LireEnteteOnde(ctx, son);
        MilieuxDuZoom(s, ecoute, CanauxDessines(ctx.Entete));
        s.AmplitudeMax = AmplitudeMaximale(ctx.Entete.BitsParEch);
        s.LargeurOnde = L;
        if (EchantillonnerOnde(ctx, son, bloc, points, octets, progression))
            TracerZoom(ecoute, points);
    }
    progression.Visible(false);

    ControleHote regle = ecoute.Controle(QStringLiteral("Pict_tpsZ"));
    regle.Cls();
    if (blocs)
        DessinerRegleSecondes(regle, s.ZoomDeb, s.ZoomDuree, zoom.Width());

    Lire_Extraits(ctx);
    Afficher_Extraits(ctx);
    ETAPE(ecoute.Controle(QStringLiteral("TxtCtrl")).SetFocus());
    ETAPE(ecoute.MousePointer(FenetreHote::Fleche));
}

}  // namespace pavelin
