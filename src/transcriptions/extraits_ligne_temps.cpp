/*
 * Draws every extract of the current table on the overview's time line, then hands over to the
 * zoom bubbles. The three arrays are first emptied down to their templates. Each extract k then
 * gets a bar, a shape and an inner shape at index k. PlacerBarre turns the extract's seconds into
 * overview units, and the theme found by its code sets their colour.
 */
#include "transcriptions/extraits_ligne_temps.h"

#include "host/couleur_theme.h"
#include "host/modele_hote.h"
#include "shared/nombres.h"
#include "transcriptions/bulles_zoom.h"
#include "transcriptions/donnees_extrait.h"

#include <cmath>

namespace pavelin {

namespace {

// Where extract k's bar lies on the time line: its left edge and width, in the overview's units.
struct Barre {
    double gauche;
    double largeur;
};

// Returns nothing when the times failed to read, the end is empty, the duration is not positive or
// is NaN, or the result is not finite or runs backwards. For example, 30 to 45 s of a 600 s sound
// on a 12000-wide picture gives left 600 and width 300.
std::optional<Barre> PlacerBarre(const std::optional<TempsExtrait>& temps, double duree, double echelle)
{
    if (!temps || temps->sansFin || !(duree > 0))
        return std::nullopt;
    const Barre barre{temps->debut / duree * echelle, (temps->fin - temps->debut) / duree * echelle};
    if (!std::isfinite(barre.gauche) || !std::isfinite(barre.largeur) || barre.largeur < 0)
        return std::nullopt;
    return barre;
}

void AfficherLigneTemps(Contexte& ctx, const LecteurNombres& nombres)
{
    FenetreHote& ecoute = ctx.hote.Fenetre(QStringLiteral("FrmEcoute"));
    const TableauControles barres = ecoute.Controles(QStringLiteral("LblXtr"));
    const TableauControles formes = ecoute.Controles(QStringLiteral("ShpXtr"));
    const TableauControles interieurs = ecoute.Controles(QStringLiteral("ShpXtrInt"));
    barres.DechargerSaufModele();
    formes.DechargerSaufModele();
    interieurs.DechargerSaufModele();

    const EtatCorpus& corpus = ctx.corpus;
    const EtatExtraits& extraits = ctx.extraits;
    const double echelle = ecoute.Controle(QStringLiteral("Picture1")).ScaleWidth();
    const std::int64_t nbExtraits = NombreExtraits(extraits);
    for (int k = 1; k <= nbExtraits; ++k) {
        ControleHote barre = barres.Load(k);
        const std::optional<Barre> place =
            PlacerBarre(LireTempsExtrait(extraits, k, nombres), ctx.son.DureeSon, echelle);
        // An unplaceable extract still loads its shape and inner shape, so index k stays aligned
        // across the three arrays; only placed extracts are made visible.
        if (!place) {
            formes.Load(k);
            interieurs.Load(k);
            continue;
        }
        barre.Left(place->gauche).Width(place->largeur);
        std::int64_t t = NumeroTheme(corpus, extraits.XtrThm[k]);
        if (t <= corpus.NbThm)
            barre.BackColor(CouleurTheme(corpus.ThmCouleur[t], nombres));
        else
            t = 1;  // the shapes of an extract without a theme take the first theme's colour
        barre.ToolTipText(extraits.XtrThm[k]).ZOrder().Visible(true);
        const Couleur couleur = CouleurTheme(corpus.ThmCouleur[t], nombres);
        formes.Load(k).Left(barre.Left()).Width(barre.Width()).BackColor(couleur).Visible(true);
        interieurs.Load(k).Left(barre.Left() + 15).Width(barre.Width()).BackColor(couleur).Visible(true);
    }
}

}  // namespace

void Afficher_Extraits(Contexte& ctx)
{
    const LecteurNombres nombres;
    AfficherLigneTemps(ctx, nombres);
    AfficherBullesZoom(ctx, nombres);
}

}  // namespace pavelin
