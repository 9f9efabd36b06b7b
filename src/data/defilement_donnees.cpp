#include "data/defilement_donnees.h"

#include "host/modele_hote.h"
#include "shared/nombres.h"

namespace pavelin {

namespace {

void MontrerLaBarre(FenetreHote& data, bool montree)
{
    for (const char* nom : {"ShpScroll", "LblScroll", "LigneScroll"})
        data.Controle(QLatin1String(nom), 0).Visible(montree);
}

}  // namespace

void Ajuster_Defilement_Data(Contexte& ctx)
{
    FenetreHote& data = ctx.hote.Fenetre(QStringLiteral("FrmData"));
    const TableauControles cellules = data.Controles(QStringLiteral("lblmodD"));
    const ControleHote derniere = cellules(cellules.DernierIndice());
    const std::int32_t Bas = EntierArrondi(derniere.Top() + derniere.Height());
    ControleHote fond = data.Controle(QStringLiteral("Frm_fond_Data"));
    ControleHote base = data.Controle(QStringLiteral("PictBase"));
    ctx.Debord = EntierArrondi(Bas - fond.Height());
    if (ctx.Debord < 0) {
        base.Top(0);
        MontrerLaBarre(data, false);
        base.Height(fond.Height());
    } else if (ctx.Debord > 0) {
        MontrerLaBarre(data, true);
        base.Height(Bas);
        data.Controle(QStringLiteral("LblScroll"), 0).Tag(ctx.Debord);
        data.Controle(QStringLiteral("ShpScroll"), 0).Height(fond.Height() * fond.Height() / Bas);
    }
}

}  // namespace pavelin
