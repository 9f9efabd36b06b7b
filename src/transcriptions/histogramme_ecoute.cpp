#include "transcriptions/histogramme_ecoute.h"

#include "host/modele_hote.h"
#include "shared/fichier_ecoute.h"
#include "shared/fichiers.h"
#include "shared/nombres.h"

#include <algorithm>

namespace pavelin {

namespace {
constexpr Couleur Encre = 0x191819;
constexpr double HauteurBoite = 45;
constexpr double PasBoites = 90;
}  // namespace

void Dessiner_Lectures(Contexte& ctx, std::int16_t NumEnt)
{
    if (NumEnt < 0)
        return;
    const double duree = ctx.son.DureeSon;
    const std::int32_t nbTranches = NbTranchesEcoute(duree);
    // A file that cannot be read draws nothing, as a missing one; the slices past its end were never heard.
    const std::optional<QByteArray> ecoutes = LireFichierTrouve(
        NomCompagnonEntretien(ctx.corpus, NumEnt, u"Lct"),
        [nbTranches](const QString& chemin) { return LireFichierEcoute(chemin, nbTranches); });
    if (!ecoutes)
        return;
    ControleHote histogramme = ctx.hote.Fenetre(QStringLiteral("FrmEcoute")).Controle(QStringLiteral("PictLect"));
    const double largeur = histogramme.Width();
    // A sound shorter than one slice spreads its first slice over the whole width.
    const auto tranchesEntieres = static_cast<double>(std::max<std::int64_t>(DivisionEntiere(duree, 10), 1));
    for (qsizetype j = 0; j < ecoutes->size(); ++j) {
        const int fois = static_cast<std::uint8_t>(ecoutes->at(j));
        const double x1 = static_cast<double>(j) / tranchesEntieres * largeur;
        const double x2 = static_cast<double>(j + 1) / tranchesEntieres * largeur;
        for (int i = 0; i < fois; ++i)
            histogramme.Line(x1, i * PasBoites, x2, i * PasBoites + HauteurBoite, Encre, OperationDessin::BoitePleine);
    }
}

}  // namespace pavelin
