#include "data/mesure_texte.h"

#include "host/modele_hote.h"

namespace pavelin {

double LargeurTexte(Contexte& ctx, const QString& texte)
{
    return ctx.hote.Fenetre(QStringLiteral("FrmTAP")).Controle(QStringLiteral("LblTestLong")).Caption(texte).Width();
}

}  // namespace pavelin
