// The overview's sample pass, through the sound loading: what is read where, and the picture it gives.
#include "host/images.h"
#include "transcriptions/chargement_son.h"
#include "ecoute_temporaire.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <set>

namespace pavelin {
namespace {

using test::EcouteTemporaire;
using test::FabriqueWav;

constexpr std::int32_t L = 15360;   // Picture1's width: one column per unit
// Centre lines and divisors of Picture1 (1,140 high): mono 570 and 32,767 / 570 rounded; stereo 285, 855, 115.
constexpr int MilieuMono = 570, EchelleMono = 57, Milieu0 = 285, Milieu1 = 855, EchelleStereo = 115;

FabriqueWav Wav16(std::int16_t canaux, const std::vector<std::int16_t>& trame, int trames)
{
    FabriqueWav wav;
    wav.canaux = canaux;
    std::vector<std::int16_t> echantillons;
    for (int i = 0; i < trames; ++i)
        echantillons.insert(echantillons.end(), trame.begin(), trame.end());
    wav.Echantillons16(echantillons);
    return wav;
}

class Passe : public testing::Test {
protected:
    void Charger(const QByteArray& octets)
    {
        ecoute.Son("Entretien.wav", octets, 150);
        Charger_Son(ecoute.ctx());
    }
    const Tableau<std::int16_t>& Points() { return ecoute.ctx().son.PointsOnde; }
    QImage Image() { return ecoute.Controle("Picture1").Image(); }

    // The rows holding black in each pixel column, from `premiere` to `derniere`.
    std::set<int> LignesNoires(int premiere, int derniere)
    {
        const QImage image = Image();
        std::set<int> lignes;
        for (int x = premiere; x <= derniere; ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) == qRgb(0, 0, 0))
                    lignes.insert(y);
        return lignes;
    }

    EcouteTemporaire ecoute;
};

// Catches a sample scaled or placed wrongly, a last column that spikes to the top, or a saved picture
// that is not what the overview shows.
TEST_F(Passe, AConstantMonoSoundIsOneFlatRow)
{
    Charger(Wav16(1, {8000}, 20000).Octets());
    const int y = MilieuMono - 8000 / EchelleMono;
    EXPECT_EQ(LignesNoires(0, Image().width() - 1), std::set<int>({y / 15}));
    for (int x = 0; x < Image().width(); ++x)
        ASSERT_EQ(Image().pixel(x, y / 15), qRgb(0, 0, 0)) << x;
    EXPECT_EQ(LoadPicture(ecoute.Chemin("Entretien.Bmp")), Image());
    EXPECT_EQ(ecoute.Controle("Picture1").Picture(), Image());
    EXPECT_EQ(ecoute.t.hote.Fenetre("FrmPrincipal").Controle("ProgressBar1").Max(), L - 1);
    EXPECT_FALSE(ecoute.t.hote.Fenetre("FrmPrincipal").Controle("ProgressBar1").Visible());
}

// Catches channels swapped or read from the wrong bytes, centre lines misplaced, or the last columns left
// at their unread value; only the joining segment crosses between the two lines, in the last column.
TEST_F(Passe, AStereoSoundReadFrameByFrameIsTwoCleanLines)
{
    Charger(Wav16(2, {8000, -8000}, L).Octets());
    EXPECT_EQ(ecoute.ctx().son.PasOctets, 4);
    const int y0 = Milieu0 - 8000 / EchelleStereo, y1 = Milieu1 + 8000 / EchelleStereo;
    EXPECT_EQ(LignesNoires(0, Image().width() - 2), std::set<int>({y0 / 15, y1 / 15}));
    EXPECT_EQ(Points()[L - 1], y0);
    EXPECT_EQ(Points()[2 * L - 1], y1);
    EXPECT_EQ(LignesNoires(Image().width() - 1, Image().width() - 1).size(), static_cast<std::size_t>(y1 / 15 - y0 / 15 + 1));
    EXPECT_EQ(ecoute.t.hote.Fenetre("FrmPrincipal").Controle("ProgressBar1").Max(), 2 * L - 1);
}

// Catches a step rounded to a whole frame: with an odd whole part the columns alternate between the
// channels' samples, as the step is two bytes.
TEST_F(Passe, AnOddStereoStepIsNotRoundedToAFrame)
{
    Charger(Wav16(2, {8000, -8000}, L / 2).Octets());
    EXPECT_EQ(ecoute.ctx().son.PasOctets, 2);
    const int haut = Milieu0 - 8000 / EchelleStereo, bas = Milieu0 + 8000 / EchelleStereo;
    EXPECT_EQ(Points()[0], haut);
    EXPECT_EQ(Points()[1], bas);
    EXPECT_EQ(Points()[L], Milieu1 + 8000 / EchelleStereo);
    EXPECT_EQ(Points()[L + 1], Milieu1 - 8000 / EchelleStereo);
}

// Catches channels past the second read into the points (past their table), or a step that forgets them.
TEST_F(Passe, BeyondTwoChannelsTheFirstTwoAreDrawn)
{
    Charger(Wav16(3, {8000, -8000, 1234}, L * 2).Octets());
    EXPECT_EQ(ecoute.ctx().son.PasOctets, 12);
    EXPECT_EQ(Points()[0], Milieu0 - 8000 / EchelleStereo);
    EXPECT_EQ(Points()[L + 5], Milieu1 + 8000 / EchelleStereo);
    EXPECT_EQ(Points().Taille(), 2u * L + 1);
    const int y0 = Milieu0 - 8000 / EchelleStereo, y1 = Milieu1 + 8000 / EchelleStereo;
    EXPECT_EQ(LignesNoires(0, Image().width() - 2), std::set<int>({y0 / 15, y1 / 15}));
}

struct CasPlat {
    const char* nom;
    QByteArray octets;
    int premier;   // the y of every column
    int dernier;   // from the middle of the sound on
    std::size_t messages;
};

void PrintTo(const CasPlat& c, std::ostream* os) { *os << c.nom; }

class PassePlate : public Passe, public testing::WithParamInterface<CasPlat> {};

// Catches a pass that reads a short, damaged or unusual file anywhere but where its data lies (or fails on
// it): a data smaller than a column each, no "data" tag, data announced past the file's end (a flat
// tail), 24-bit samples read as bytes, a header that cannot be read, metadata chunks taken for samples
// (before the data or after it), a RIFX file's samples read little-endian.
TEST_P(PassePlate, ReadsEachColumnWhereTheDataLies)
{
    const CasPlat& c = GetParam();
    Charger(c.octets);
    EXPECT_EQ(Points()[0], c.premier);
    EXPECT_EQ(Points()[L / 2 - 1], c.premier);
    EXPECT_EQ(Points()[L / 2], c.dernier);
    EXPECT_EQ(Points()[L - 1], c.dernier);
    EXPECT_EQ(ecoute.t.dialogues.messages.size(), c.messages);
    EXPECT_EQ(ecoute.ctx().Entete.NbCanaux, 1);
}

QByteArray SansData()
{
    QByteArray octets = Wav16(1, {8000}, 1000).Octets();
    octets.replace(36, 4, "DATA");
    return octets;
}

QByteArray AnnonceTropGrande()
{
    FabriqueWav wav = Wav16(1, {8000}, L);
    wav.tailleDataAnnoncee = 4 * L;
    return wav.Octets();
}

QByteArray Wav24()
{
    FabriqueWav wav;
    wav.canaux = 1;
    wav.bits = 24;
    wav.echantillons = QByteArray(3 * 1000, '\x7F');
    return wav.Octets();
}

// A mono sound as a field recorder writes it: a "bext" chunk before the format, a comment holding the word
// "data" before the data chunk.
QByteArray Enregistreur()
{
    FabriqueWav wav = Wav16(1, {8000}, 1000);
    wav.chunksAvantFmt = test::ChunkBext("data du matin");
    wav.chunkAvantData = test::Chunk("LIST", "INFO" + test::Chunk("ICMT", "Entretien, metadata"));
    return wav.Octets();
}

// Half a column's worth of samples each, read at a step of two samples: the second half of the columns lies
// past the data, where a chunk of text follows.
QByteArray ChunkApresLesDonnees()
{
    FabriqueWav wav = Wav16(1, {8000}, L / 2);
    wav.chunksApresData = test::Chunk("LIST", "INFO" + test::Chunk("ICMT", QByteArray(2 * L, 'x')));
    return wav.Octets();
}

QByteArray Rifx()
{
    FabriqueWav wav = Wav16(1, {8000}, 1000);
    wav.rifx = true;
    return wav.Octets();
}

const int PremierDeSansData = MilieuMono - qFromLittleEndian<qint16>("WA") / EchelleMono;

INSTANTIATE_TEST_SUITE_P(
    Fichiers, PassePlate,
    testing::Values(
        CasPlat{"DonneesPlusPetitesQueLesColonnes", Wav16(1, {5000, 1, 2, 3}, 25).Octets(),
                MilieuMono - 5000 / EchelleMono, MilieuMono - 5000 / EchelleMono, 0},
        CasPlat{"SansEtiquetteData", SansData(), PremierDeSansData, PremierDeSansData, 0},
        CasPlat{"DonneesAuDelaDuFichier", AnnonceTropGrande(), MilieuMono - 8000 / EchelleMono, MilieuMono, 0},
        CasPlat{"Echantillons24Bits", Wav24(), 2 * MilieuMono, 2 * MilieuMono, 0},
        CasPlat{"EnteteIllisible", QByteArray(30, '\0'), MilieuMono, MilieuMono, 1},
        CasPlat{"MetadonneesDUnEnregistreur", Enregistreur(), MilieuMono - 8000 / EchelleMono,
                MilieuMono - 8000 / EchelleMono, 0},
        CasPlat{"ChunkApresLesDonnees", ChunkApresLesDonnees(), MilieuMono - 8000 / EchelleMono, MilieuMono, 0},
        CasPlat{"Rifx", Rifx(), MilieuMono - 8000 / EchelleMono, MilieuMono - 8000 / EchelleMono, 0}),
    [](const testing::TestParamInfo<CasPlat>& info) { return std::string(info.param.nom); });

struct CasSansEchelle {
    const char* nom;
    double hauteur;   // of Picture1
    std::int16_t bits;
};

void PrintTo(const CasSansEchelle& c, std::ostream* os) { *os << c.nom; }

class SansEchelle : public Passe, public testing::WithParamInterface<CasSansEchelle> {};

// Catches a drawing height or sample size that gives no usable scale dividing by zero or drawing garbage:
// no waveform, no cached picture, and the load goes on.
TEST_P(SansEchelle, NothingIsDrawnAndTheLoadGoesOn)
{
    ecoute.Controle("Picture1").Height(GetParam().hauteur);
    FabriqueWav wav = Wav16(1, {8000}, 1000);
    wav.bits = GetParam().bits;
    ecoute.Son("Entretien.wav", wav.Octets(), 150);
    ecoute.Retranscription({{"1", "2", "ABC", "x"}});
    Charger_Son(ecoute.ctx());
    EXPECT_TRUE(ecoute.Controle("Picture1").Picture().isNull());
    EXPECT_TRUE(ecoute.Controle("Picture1").Journal().empty());
    EXPECT_EQ(test::Contenu(ecoute.Dossier()), QStringList({"Entretien.Rtr", "Entretien.wav"}));
    EXPECT_EQ(ecoute.ctx().extraits.NbXtr, 1);
    EXPECT_EQ(ecoute.Ecoute().MousePointer(), FenetreHote::Defaut);
    EXPECT_FALSE(ecoute.t.hote.Fenetre("FrmPrincipal").Controle("ProgressBar1").Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Echelles, SansEchelle,
    testing::Values(CasSansEchelle{"CentreANul", 1, 16}, CasSansEchelle{"AmplitudeNulle", 1140, 1},
                    CasSansEchelle{"EchelleArrondieANul", 131070, 16},
                    CasSansEchelle{"EchantillonsPlusLargesQue32Bits", 1140, 40}),
    [](const testing::TestParamInfo<CasSansEchelle>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pavelin
