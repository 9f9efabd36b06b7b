/*
 * Fits the main window's interview scrolling to its rows: it passes the picture of the last loaded
 * row to AjusterDefilement, together with the two interview frames and the scroll shape, label and
 * line.
 */
#include "corpus/defilement_entretiens.h"

#include "data/defilement_donnees.h"
#include "host/modele_hote.h"

namespace pavelin {

void Ajuster_Defilement(Contexte& ctx)
{
    FenetreHote& f = ctx.hote.Fenetre(QStringLiteral("FrmPrincipal"));
    // The last row's picture; the template when no row is loaded.
    const ControleHote derniere = f.Controle(QStringLiteral("ImgEnt"), f.Controles(QStringLiteral("ImgEnt")).DernierIndice());
    AjusterDefilement(ctx, derniere,
                      {f.Controle(QStringLiteral("Frm_fond_entretiens")), f.Controle(QStringLiteral("Frm_entretiens")),
                       f.Controle(QStringLiteral("ShpScroll")), f.Controle(QStringLiteral("LblScroll")),
                       f.Controle(QStringLiteral("LigneScroll"))});
}

}  // namespace pavelin
