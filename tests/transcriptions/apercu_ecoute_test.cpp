// The listening window as a user sees it after an import: a sound loaded, its first zoom block drawn.
#include "host/rendu.h"
#include "support/apercu.h"
#include "transcriptions/chargement_son.h"
#include "transcriptions/vue_zoom.h"
#include "ecoute_temporaire.h"

#include <gtest/gtest.h>

namespace pavelin {
namespace {

using test::EcouteTemporaire;

struct CasApercu {
    const char* nom;
    int canaux;
};

void PrintTo(const CasApercu& c, std::ostream* os) { *os << c.nom; }

class ApercuEcoute : public testing::TestWithParam<CasApercu> {};

// Catches a listening window that does not read as a whole once a sound is loaded and zoomed: overview,
// histogram, time line, zoom with its bubbles, and both rulers. Leaves a PNG to look at; checks that the
// time line's bars are not hidden by their shapes, nor the bubbles' texts by the bubbles.
TEST_P(ApercuEcoute, SonChargeEtPremierBloc)
{
    test::LocaleFrancaise francais;
    EcouteTemporaire ecoute;
    test::FabriqueWav wav;
    wav.canaux = static_cast<std::int16_t>(GetParam().canaux);
    wav.frequence = 4000;
    wav.Echantillons16(test::Voix(wav.canaux, wav.frequence, 150));
    ecoute.Son(QStringLiteral("Entretien.wav"), wav.Octets(), 150);
    ecoute.Theme(QStringLiteral("ENF"), QStringLiteral("&H60B0F0"), QStringLiteral(" Enfance"));
    ecoute.Theme(QStringLiteral("TRA"), QStringLiteral("&HD09050"), QStringLiteral(" Travail à l'usine"));
    ecoute.Theme(QStringLiteral("QUA"), QStringLiteral("&H70C070"), QStringLiteral(" Le quartier"));
    ecoute.Retranscription({
        {"3,5", "14", "ENF", "Je suis née rue des Lilas, en face de l'école."},
        {"20", "38,2", "TRA", "Mon père partait à six heures, il rentrait le soir couvert de poussière."},
        {"41", "47", "XYZ", "(inaudible)"},
        {"52", "81", "QUA", "Le marché du samedi, tout le monde se connaissait."},
        {"100", "121", "ENF", "On jouait dans la cour jusqu'à la nuit."},
    });
    QByteArray ecoutes(25, '\0');
    for (int j = 0; j < 12; ++j)
        ecoutes[j] = static_cast<char>(1 + j % 4);
    ecoute.Ecoutes(ecoutes);

    Charger_Son(ecoute.ctx());
    Afficher_Zoom(ecoute.ctx());
    EXPECT_TRUE(ecoute.t.dialogues.messages.empty());
    const QImage image = renderWindow(ecoute.Ecoute());
    test::EnregistrerApercu(image, QStringLiteral("ecoute_%1").arg(GetParam().nom));

    // The first extract's bar shows its theme's colour, in front of its frame.
    ControleHote barre = ecoute.Ecoute().Controles("LblXtr")(1);
    const QPoint milieuBarre(static_cast<int>((barre.Left() + barre.Width() / 2) / 15),
                             static_cast<int>((barre.Top() + barre.Height() / 2) / 15));
    EXPECT_EQ(image.pixel(milieuBarre), qRgb(0xF0, 0xB0, 0x60));
    // Its text reads through the bubble over it: dark pixels on the first line.
    ControleHote texte = ecoute.Ecoute().Controles("LbltxtXtrZ")(1);
    const double haut = ecoute.Controle("Pict_zoom").Top();
    int sombres = 0;
    for (int y = static_cast<int>((haut + texte.Top()) / 15); y < (haut + texte.Top() + 180) / 15; ++y)
        for (int x = static_cast<int>(texte.Left() / 15); x < (texte.Left() + texte.Width()) / 15; ++x)
            sombres += qGray(image.pixel(x, y)) < 110;
    EXPECT_GT(sombres, 50);
}

INSTANTIATE_TEST_SUITE_P(Sons, ApercuEcoute, testing::Values(CasApercu{"mono", 1}, CasApercu{"stereo", 2}),
                         [](const testing::TestParamInfo<CasApercu>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pavelin
