/*
 * Fits FrmData's scroll bar to its content. AjusterDefilement works on any panel passed as a
 * PanneauDefilant, and Ajuster_Defilement_Data supplies FrmData's controls, with the table's last
 * loaded cell standing for the bottom of the content.
 */
#include "data/defilement_donnees.h"

#include "host/modele_hote.h"
#include "shared/nombres.h"

namespace pavelin {

void AjusterDefilement(Contexte& ctx, const ControleHote& derniere, PanneauDefilant panneau)
{
    const std::int32_t Bas = EntierArrondi(derniere.Top() + derniere.Height());
    const double vue = panneau.fond.Height();
    // Bas is already whole, so this only rounds the viewport: a bottom at 5000 over a 3000
    // viewport gives an overflow of 2000.
    ctx.Debord = EntierArrondi(Bas - vue);
    auto montrerLaBarre = [&](bool montree) {
        for (ControleHote* c : {&panneau.curseur, &panneau.etiquette, &panneau.rail})
            c->Visible(montree);
    };
    if (ctx.Debord < 0) {
        panneau.contenu.Top(0);
        montrerLaBarre(false);
        panneau.contenu.Height(vue);
    } else if (ctx.Debord > 0) {
        montrerLaBarre(true);
        panneau.contenu.Height(Bas);
        panneau.etiquette.Tag(ctx.Debord);
        // The thumb covers the viewport's share of the content on a rail the viewport's height: a
        // 3000 viewport over 6000 of content gives a 1500 thumb.
        panneau.curseur.Height(vue * vue / Bas);
    }
}

void Ajuster_Defilement_Data(Contexte& ctx)
{
    FenetreHote& data = ctx.hote.Fenetre(QStringLiteral("FrmData"));
    const TableauControles cellules = data.Controles(QStringLiteral("lblmodD"));
    // The highest index is the cell loaded last; with only the template loaded, the template
    // itself is used.
    AjusterDefilement(ctx, cellules(cellules.DernierIndice()),
                      {data.Controle(QStringLiteral("Frm_fond_Data")), data.Controle(QStringLiteral("PictBase")),
                       data.Controle(QStringLiteral("ShpScroll"), 0), data.Controle(QStringLiteral("LblScroll"), 0),
                       data.Controle(QStringLiteral("LigneScroll"), 0)});
}

}  // namespace pavelin
