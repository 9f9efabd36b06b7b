#include "transcriptions/chargement_son.h"

#include "host/images.h"
#include "shared/version.h"
#include "transcriptions/regles_temps.h"
#include "transcriptions/vue_zoom.h"
#include "ecoute_temporaire.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pavelin {
namespace {

using test::EcouteTemporaire;
using test::Operations;
using test::Textes;

// Whether a waveform (black) shows in the picture.
bool AvecOnde(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(0, 0, 0))
                return true;
    return false;
}

QByteArray WavMono(std::int16_t valeur, int echantillons)
{
    test::FabriqueWav wav;
    wav.canaux = 1;
    wav.Echantillons16(std::vector<std::int16_t>(echantillons, valeur));
    return wav.Octets();
}

// Catches a load that goes on without a sound, or a box with another text, icon or title.
TEST(ChargementSon, WithoutSoundOnlyABoxIsShown)
{
    EcouteTemporaire ecoute;
    Charger_Son(ecoute.ctx());
    ASSERT_EQ(ecoute.t.dialogues.messages.size(), 1u);
    EXPECT_EQ(ecoute.t.dialogues.messages[0].texte,
              QStringLiteral("Le fichier spécifié est introuvable.\rVous l'avez peut-être supprimé?..."));
    EXPECT_EQ(ecoute.t.dialogues.messages[0].style, 16);
    EXPECT_EQ(ecoute.t.dialogues.messages[0].titre, "Orvik");
    EXPECT_TRUE(ecoute.t.lecteur.journal.empty());
    EXPECT_EQ(ecoute.Controle("lblfich").Caption(), "");
}

// Catches a caption without the version or the dialog's file name, a path not shown, playback not
// started, or the zoom blocks and the overview's markers left unset.
TEST(ChargementSon, ShowsTheSoundStartsPlaybackAndCutsItIntoBlocks)
{
    EcouteTemporaire ecoute;
    ecoute.Son("Entretien.wav", WavMono(0, 100), 150);
    ecoute.Controle("CmDlg").FileName("entretien.wav");
    Charger_Son(ecoute.ctx());

    EXPECT_EQ(ecoute.Ecoute().Caption(),
              QStringLiteral("Orvik%1.%2  -  entretien.wav").arg(VersionMajeure).arg(VersionMineure));
    EXPECT_EQ(ecoute.Controle("lblfich").Caption(), ecoute.Chemin("Entretien.wav"));
    EXPECT_EQ(ecoute.t.lecteur.journal.back(), "Play");
    const EtatSon& son = ecoute.ctx().son;
    EXPECT_EQ(son.DureeSon, 150);
    EXPECT_EQ(son.NbMinutes, 2);
    EXPECT_EQ(son.ZoomDuree, 75);
    EXPECT_EQ(son.ZoomDeb, 0);
    EXPECT_DOUBLE_EQ(ecoute.Controle("Shp_visu").Width(), ecoute.Controle("Picture1").Width() / 2);
    EXPECT_EQ(ecoute.Ecoute().MousePointer(), FenetreHote::Defaut);
    EXPECT_TRUE(ecoute.t.dialogues.messages.empty());
}

// Catches the player's duration not taken when the record has none, a box shown when the player gives one.
TEST(ChargementSon, WithoutRecordedDurationThePlayersIsTaken)
{
    EcouteTemporaire ecoute;
    ecoute.Son("Entretien.wav", WavMono(0, 100), 0);
    ecoute.t.lecteur.duree = 42;
    Charger_Son(ecoute.ctx());
    EXPECT_EQ(ecoute.ctx().son.DureeSon, 42);
    EXPECT_EQ(ecoute.ctx().son.NbMinutes, 1);
    EXPECT_TRUE(ecoute.t.dialogues.messages.empty());
}

class DureeIntrouvable : public testing::TestWithParam<float> {};

// Catches a duration of no use (0, negative, not a number) taken as the sound's, a retry that waits or
// stops early, or a load that goes on after the user gives up.
TEST_P(DureeIntrouvable, TheUserIsAskedAgainUntilHeGivesUp)
{
    EcouteTemporaire ecoute;
    ecoute.Son("Entretien.wav", WavMono(0, 100), GetParam());
    ecoute.t.dialogues.reponses = {Dialogues::RepOui, Dialogues::RepOui, Dialogues::RepNon};
    Charger_Son(ecoute.ctx());
    ASSERT_EQ(ecoute.t.dialogues.messages.size(), 3u);
    for (const test::MessageAffiche& m : ecoute.t.dialogues.messages) {
        EXPECT_EQ(m.texte, QStringLiteral("Un problème est survenu lors du calcul de la durée du fichier.\r"
                                          "Voulez-vous réessayer?"));
        EXPECT_EQ(m.style, 4);
        EXPECT_EQ(m.titre, "Orvik");
    }
    EXPECT_EQ(ecoute.ctx().son.NbMinutes, 0);
    EXPECT_TRUE(ecoute.Controle("Pict_tps").Journal().empty());
    EXPECT_EQ(ecoute.Ecoute().MousePointer(), FenetreHote::Defaut);
}

INSTANTIATE_TEST_SUITE_P(Durees, DureeIntrouvable,
                         testing::Values(0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()));

struct CasRegle {
    const char* nom;
    float duree;
    int graduations;
    std::vector<QString> etiquettes;
};

void PrintTo(const CasRegle& c, std::ostream* os) { *os << c.nom; }

class RegleMinutes : public testing::TestWithParam<CasRegle> {};

// Catches a ruler with a tick too many or too few, labels on the wrong ticks or printed without the blanks
// of a number, unlabelled ticks starting at the labelled ones' height, or ticks off the overview's scale.
TEST_P(RegleMinutes, TicksEveryMinuteLabelledBySoundLength)
{
    const CasRegle& c = GetParam();
    EcouteTemporaire ecoute;
    ecoute.Son("Entretien.wav", WavMono(0, 100), c.duree);
    Charger_Son(ecoute.ctx());
    ControleHote regle = ecoute.Controle("Pict_tps");
    const std::vector<OperationDessin> traits = Operations(regle, OperationDessin::Segment);
    ASSERT_EQ(traits.size(), static_cast<std::size_t>(c.graduations));
    EXPECT_EQ(Textes(regle), c.etiquettes);
    const double minute = static_cast<float>(ecoute.Controle("Picture1").Width() / c.duree * 60);
    for (std::size_t i = 0; i < traits.size(); ++i) {
        SCOPED_TRACE(i);
        const bool etiquetee = c.duree < 600 || (c.duree > 1800 && i % 10 == 0);
        EXPECT_DOUBLE_EQ(traits[i].x1, i * minute);
        EXPECT_EQ(traits[i].y1, etiquetee ? 200 : 150);
        EXPECT_EQ(traits[i].y2, 1140);
        EXPECT_EQ(traits[i].couleur, 0x404040);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Durees, RegleMinutes,
    testing::Values(CasRegle{"Secondes45", 45, 2, {" 0 ", " 1 "}}, CasRegle{"Secondes600", 600, 12, {}},
                    CasRegle{"Secondes1800", 1800, 32, {}},
                    CasRegle{"Secondes1801", 1801, 32, {" 0 ", " 10 ", " 20 ", " 30 "}}),
    [](const testing::TestParamInfo<CasRegle>& info) { return std::string(info.param.nom); });

// Catches a damaged duration (a billion seconds) stalling the load: the rulers keep to about one tick a
// pixel column, the histogram to the listening file's bytes.
TEST(ChargementSon, ADamagedDurationDrawsBoundedRulers)
{
    EcouteTemporaire ecoute;
    ecoute.Son("Entretien.wav", WavMono(100, 1000), 1e9f);
    ecoute.Ecoutes(QByteArray(20, 2));
    Charger_Son(ecoute.ctx());
    Afficher_Zoom(ecoute.ctx());
    const double colonnes = ecoute.Controle("Picture1").Width() / 15;
    EXPECT_LE(ecoute.Controle("Pict_tps").Journal().size(), 4 * colonnes);
    EXPECT_LE(ecoute.Controle("Pict_tpsZ").Journal().size(), 4 * colonnes);
    EXPECT_EQ(ecoute.Controle("PictLect").Journal().size(), 40u);
    EXPECT_EQ(ecoute.Ecoute().MousePointer(), FenetreHote::Fleche);
}

// Catches a cached picture not shown, or the sound read, the progress shown or the picture rewritten
// although it is there; the minute ruler is still drawn.
TEST(ChargementSon, ACachedPictureSparesTheSamplePass)
{
    EcouteTemporaire ecoute;
    ecoute.Son("Entretien.wav", QByteArray(), 150);  // nothing to read: a pass would fail its header
    QImage cache(1024, 76, QImage::Format_RGB32);
    cache.fill(QColor(10, 200, 30));
    SavePicture(cache, ecoute.Chemin("entretien.bmp"));
    const QByteArray avant = test::LireOctets(ecoute.Chemin("entretien.bmp"));
    Charger_Son(ecoute.ctx());

    EXPECT_EQ(ecoute.Controle("Picture1").Picture(), cache);
    EXPECT_TRUE(ecoute.t.dialogues.messages.empty());
    EXPECT_EQ(ecoute.ctx().son.LargeurOnde, 0);
    ControleHote progression = ecoute.t.hote.Fenetre("FrmPrincipal").Controle("ProgressBar1");
    EXPECT_EQ(progression.Value(), 0);
    EXPECT_EQ(progression.Max(), 100);
    EXPECT_EQ(test::LireOctets(ecoute.Chemin("entretien.bmp")), avant);
    EXPECT_EQ(test::Contenu(ecoute.Dossier()), QStringList({"Entretien.wav", "entretien.bmp"}));
    EXPECT_FALSE(Operations(ecoute.Controle("Pict_tps"), OperationDessin::Segment).empty());
    EXPECT_EQ(ecoute.Ecoute().MousePointer(), FenetreHote::Defaut);
}

// Catches the extension ruler drawn on the minute ruler's box, labelled in another case than the path's,
// not kept beside the sound, or drawn again by the next load instead of the saved picture.
TEST(ChargementSon, ASoundThatIsNotWavShowsARulerOfItsExtension)
{
    EcouteTemporaire attendu;
    ControleHote regleAttendue = attendu.Controle("Picture1");
    DessinerRegleMinutes(regleAttendue, 150, regleAttendue.Width(),
                         [](ControleHote& r, double) { r.Print(QStringLiteral("Mp3")); });

    EcouteTemporaire ecoute;
    ecoute.Son("Entretien.Mp3", QByteArray("ID3"), 150);
    Charger_Son(ecoute.ctx());
    ControleHote image = ecoute.Controle("Picture1");
    EXPECT_EQ(ecoute.Controle("Pict_tps").Journal().size(), 1u);  // cleared, nothing drawn
    EXPECT_EQ(image.Picture(), regleAttendue.Image());
    EXPECT_EQ(LoadPicture(ecoute.Chemin("Entretien.Bmp")), image.Picture());
    EXPECT_TRUE(ecoute.t.dialogues.messages.empty());

    ecoute.Ecoute().Unload();
    ecoute.Controle("Media").Url(ecoute.Chemin("Entretien.Mp3"));
    Charger_Son(ecoute.ctx());
    EXPECT_EQ(ecoute.Controle("Picture1").Picture(), regleAttendue.Image());
    EXPECT_TRUE(ecoute.Controle("Picture1").Journal().empty());
    EXPECT_EQ(Textes(ecoute.Controle("Pict_tps")), std::vector<QString>({" 0 ", " 1 ", " 2 ", " 3 "}));
}

// Catches a damaged cached picture failing the load: the waveform is drawn instead and the file left alone.
TEST(ChargementSon, ACachedPictureThatCannotBeReadGivesWayToTheSamplePass)
{
    EcouteTemporaire ecoute;
    ecoute.Son("Entretien.wav", WavMono(100, 1000), 150);
    test::EcrireOctets(ecoute.Chemin("Entretien.Bmp"), "BM pas une image");
    Charger_Son(ecoute.ctx());
    EXPECT_FALSE(Operations(ecoute.Controle("Picture1"), OperationDessin::Segment).empty());
    EXPECT_EQ(test::LireOctets(ecoute.Chemin("Entretien.Bmp")), "BM pas une image");
    EXPECT_TRUE(ecoute.t.dialogues.messages.empty());
}

// Catches a picture that cannot be saved (a full disk) stopping the load or telling the user.
TEST(ChargementSon, APictureThatCannotBeSavedIsNotReported)
{
    EcouteTemporaire ecoute;
    ecoute.Son("Entretien.wav", WavMono(100, 1000), 150);
    ecoute.Retranscription({{"1", "2", "ABC", "x"}});
    {
        test::LimiteTailleFichiers limite(1000);
        Charger_Son(ecoute.ctx());
    }
    EXPECT_TRUE(ecoute.t.dialogues.messages.empty());
    EXPECT_TRUE(AvecOnde(ecoute.Controle("Picture1").Picture()));
    EXPECT_EQ(test::Contenu(ecoute.Dossier()), QStringList({"Entretien.Rtr", "Entretien.wav"}));
    EXPECT_EQ(ecoute.ctx().extraits.NbXtr, 1);
    EXPECT_EQ(ecoute.Ecoute().MousePointer(), FenetreHote::Defaut);
}

}  // namespace
}  // namespace pavelin
