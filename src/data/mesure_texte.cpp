/*
 * Binds a MesureTexte to FrmTAP's LblTestLong when it is constructed.
 */
#include "data/mesure_texte.h"

#include "host/modele_hote.h"

namespace pavelin {

MesureTexte::MesureTexte(Contexte& ctx)
    : m_etiquette(ctx.hote.Fenetre(QStringLiteral("FrmTAP")).Controle(QStringLiteral("LblTestLong")))
{
}

}  // namespace pavelin
