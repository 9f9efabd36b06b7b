#include "transcriptions/regles_temps.h"

#include "shared/formater_duree.h"
#include "shared/nombres.h"
#include "transcriptions/donnees_extrait.h"

#include <cmath>

namespace pavelin {

namespace {

constexpr Couleur Gris = 0x404040;

// Calls graduer(i, i × espacement) for the ticks i = 0 to dernier. Ticks closer than a pixel are thinned
// to multiples of `multiple` (the labelled ones) far enough apart to stand one a pixel column at most: a
// damaged duration of a billion seconds draws a ruler of a thousand ticks, not of millions.
void Graduer(double dernier, double espacement, double multiple, const std::function<void(double, double)>& graduer)
{
    if (!std::isfinite(dernier))
        return;
    double pas = 1;
    if (!(std::fabs(espacement) >= ZoneDessin::TwipsParPixel))
        pas = multiple * std::ceil(ZoneDessin::TwipsParPixel / (std::fabs(espacement) * multiple));
    for (double i = 0; i <= dernier; i += pas)
        graduer(i, i * espacement);
}

bool Multiple(double i, double n) { return std::fmod(i, n) == 0; }

// The labelled seconds of a zoom block: every tenth on a block of up to 300 s, ever more sparsely on longer ones.
double EcartEtiquettes(double duree)
{
    if (duree > 4800)
        return 300;
    if (duree > 2400)
        return 120;
    if (duree > 1200)
        return 60;
    if (duree > 600)
        return 30;
    if (duree > 300)
        return 15;
    return 10;
}

}  // namespace

void DessinerRegleMinutes(ControleHote regle, double duree, double largeur,
                          const std::function<void(ControleHote& regle, double minute)>& etiqueter)
{
    const auto minutes = static_cast<double>(DivisionEntiere(duree, 60));
    const float largMinute = EnSimple(largeur / duree * 60);
    Graduer(minutes + 1, largMinute, 10, [&](double i, double x) {
        if (duree < 600 || (duree > 1800 && Multiple(i, 10))) {
            // The point only places the label; it lies above the ruler's visible area.
            regle.ForeColor(Gris).PSet(x - 120, -10).FontSize(7).ForeColor(Gris);
            etiqueter(regle, i);
            regle.Line(x, 200, x, 1140, Gris);
        } else {
            regle.Line(x, 150, x, 1140, Gris);
        }
    });
}

void DessinerRegleSecondes(ControleHote regle, double debut, double duree, double largeur)
{
    const float nbSecondes = EnSimple(ArrondiPair(duree));
    const float largSeconde = EnSimple(largeur / duree);
    const double ecart = EcartEtiquettes(duree);
    Graduer(static_cast<double>(nbSecondes) + 1, largSeconde, ecart, [&](double s, double x) {
        regle.Line(x, 0, x, 120, Gris);
        if (Multiple(s, ecart))
            regle.ForeColor(0).PSet(x - 120, 330).ForeColor(Gris).Print(Formater_Duree(debut + s));
    });
}

}  // namespace pavelin
