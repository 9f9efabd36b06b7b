#include "corpus/defilement_entretiens.h"

#include "host/modele_hote.h"
#include "shared/nombres.h"

namespace pavelin {

void Ajuster_Defilement(Contexte& ctx)
{
    FenetreHote& f = ctx.hote.Fenetre(QStringLiteral("FrmPrincipal"));
    // The template when no row is loaded.
    const ControleHote derniere = f.Controle(QStringLiteral("ImgEnt"), f.Controles(QStringLiteral("ImgEnt")).DernierIndice());
    const std::int32_t Bas = EntierArrondi(derniere.Top() + derniere.Height());
    ControleHote fond = f.Controle(QStringLiteral("Frm_fond_entretiens"));
    ctx.Debord = EntierArrondi(Bas - fond.Height());

    ControleHote panneau = f.Controle(QStringLiteral("Frm_entretiens"));
    ControleHote curseur = f.Controle(QStringLiteral("ShpScroll"));
    ControleHote etiquette = f.Controle(QStringLiteral("LblScroll"));
    ControleHote rail = f.Controle(QStringLiteral("LigneScroll"));
    if (ctx.Debord < 0) {
        panneau.Top(0);
        for (ControleHote* c : {&curseur, &etiquette, &rail})
            c->Visible(false);
        panneau.Height(fond.Height());
    } else if (ctx.Debord > 0) {
        for (ControleHote* c : {&curseur, &etiquette, &rail})
            c->Visible(true);
        panneau.Height(Bas);
        etiquette.Tag(ctx.Debord);
        curseur.Height(fond.Height() * fond.Height() / Bas);
    }
}

}  // namespace pavelin
