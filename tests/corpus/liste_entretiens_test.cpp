#include "corpus/liste_entretiens.h"

#include "host/images.h"
#include "host/modele_hote.h"
#include "support/corpus_test.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <sys/stat.h>

namespace pavelin {
namespace {

using test::CorpusTemporaire;

const char* const ControlesDUneLigne[] = {"lblpiste", "lblfich", "ImgEnt", "ShpFich", "ImgOnOff", "ImgPlay"};

// A corpus whose interviews are drawn 500 twips apart, numbers read the French way.
class Liste {
public:
    Liste() { corpus.corpus().HauteurEnt = 500; }

    std::int16_t Entretien(const QString& duree) { return Entretien(QStringLiteral("Entretien%1.wav").arg(n() + 1), duree); }
    std::int16_t Entretien(const QString& fichier, const QString& duree)
    {
        return corpus.AjouterEntretienTranscrit(fichier, duree, {{"10", "20", "ABC"}});
    }

    void Afficher(int debut, int fin) { Afficher_Entretiens(corpus.t.ctx, debut, fin); }
    int n() { return corpus.corpus().NbEntretiens; }
    EtatCorpus& etat() { return corpus.corpus(); }
    ControleHote Controle(const char* nom, int i = -1) { return i < 0 ? f.Controle(nom) : f.Controle(nom, i); }
    double LargeurModele() { return f.Controle("ImgEnt", 0).Width(); }

    test::LocaleFrancaise francais;
    CorpusTemporaire corpus;
    FenetreHote& f = corpus.t.hote.Fenetre("FrmPrincipal");
};

int Rang(FenetreHote& f, const QString& nom)
{
    const std::vector<QString> ordre = f.OrdreZ("Frm_entretiens");
    return static_cast<int>(std::find(ordre.begin(), ordre.end(), nom) - ordre.begin());
}

// Catches a call without interviews that touches anything: progress bar, boxes, rows, highlight, scroll bar.
TEST(ListeEntretiens, NoInterviewChangesNothing)
{
    Liste l;
    l.Controle("ShpScroll").Visible(true);
    l.Controle("ImgSurlig", 0).Visible(true);
    l.corpus.t.ctx.Debord = 123;
    l.Afficher(1, 0);
    EXPECT_FALSE(l.Controle("ProgressBar1").Visible());
    EXPECT_EQ(l.Controle("ProgressBar1").Max(), 100);
    EXPECT_TRUE(l.corpus.t.dialogues.messages.empty());
    EXPECT_EQ(l.f.Controles("lblfich").Count(), 1);
    EXPECT_TRUE(l.Controle("ShpScroll").Visible());
    EXPECT_TRUE(l.Controle("ImgSurlig", 0).Visible());
    EXPECT_EQ(l.corpus.t.ctx.Debord, 123);
}

// Catches a row control placed or sized off the row's height, a wrong caption, a play button not centred
// beside its picture, a row stacked in the wrong order, or a progress bar left shown or short of the end.
TEST(ListeEntretiens, RowGeometryForRowsOf500Twips)
{
    Liste l;
    for (int i = 0; i < 3; ++i)
        l.Entretien("60");
    l.Afficher(1, 3);
    const double y = 2 * 500 + 240;
    ControleHote image = l.Controle("ImgEnt", 3);
    struct Attendu {
        const char* controle;
        double top, height;
    };
    for (const Attendu& a : {Attendu{"lblpiste", y + 125, 375}, Attendu{"lblfich", y, 380}, Attendu{"ImgEnt", y, 380},
                             Attendu{"ShpFich", y, 380}, Attendu{"ImgOnOff", y, l.Controle("ImgOnOff", 0).Height()},
                             Attendu{"ImgPlay", y + 380 / 2 - 122, l.Controle("ImgPlay", 0).Height()}}) {
        SCOPED_TRACE(a.controle);
        ControleHote c = l.Controle(a.controle, 3);
        EXPECT_DOUBLE_EQ(c.Top(), a.top);
        EXPECT_DOUBLE_EQ(c.Height(), a.height);
        EXPECT_TRUE(c.Visible());
        if (QString(a.controle) != "ImgPlay") {
            EXPECT_DOUBLE_EQ(c.Left(), l.Controle(a.controle, 0).Left());
        }
    }
    EXPECT_EQ(l.Controle("lblpiste", 3).Caption(), "\r3");
    EXPECT_EQ(l.Controle("lblfich", 3).Caption(), "Entretien3");
    EXPECT_DOUBLE_EQ(image.Width(), l.LargeurModele());
    EXPECT_DOUBLE_EQ(l.Controle("ShpFich", 3).Width(), image.Width());
    EXPECT_DOUBLE_EQ(l.Controle("ImgPlay", 3).Left(), image.Left() + image.Width() + 60);
    // Front to back within a row.
    const int rangs[] = {Rang(l.f, "ImgPlay(3)"), Rang(l.f, "ImgOnOff(3)"), Rang(l.f, "ShpFich(3)"), Rang(l.f, "lblfich(3)"),
                         Rang(l.f, "ImgEnt(3)")};
    EXPECT_TRUE(std::is_sorted(std::begin(rangs), std::end(rangs)));
    EXPECT_EQ(l.Controle("ProgressBar1").Max(), 3);
    EXPECT_EQ(l.Controle("ProgressBar1").Value(), 3);
    EXPECT_FALSE(l.Controle("ProgressBar1").Visible());
    EXPECT_TRUE(l.corpus.t.dialogues.messages.empty());
}

// Catches summaries read only for the rows drawn, or listening shares computed for rows not drawn.
TEST(ListeEntretiens, ReadsEverySummaryButOnlyTheDrawnRowsListening)
{
    Liste l;
    l.Entretien("60");
    l.Entretien("60");
    l.Afficher(1, 2);
    l.corpus.EcrireLignes("Entretien1.Rtr", {"120"});
    // 16 slices for 60 s: every one listened to.
    for (const char* lct : {"Entretien1.Lct", "Entretien2.Lct"})
        ASSERT_TRUE(test::EcrireOctets(l.corpus.Chemin(lct), QByteArray(16, 1)));
    l.Afficher(2, 2);
    EXPECT_EQ(l.etat().Entretiens[1].Duree, 120);
    EXPECT_EQ(l.etat().Entretiens[1].PrcLect, 0);
    EXPECT_EQ(l.etat().Entretiens[2].PrcLect, 1);
}

struct CasEchelle {
    const char* nom;
    QStringList durees;
    std::vector<int> graduations;
    std::vector<int> demiPas;     // the ticks drawn in the half-step colour
    QStringList etiquettes;       // one per multiple of the step
    std::vector<double> largeurs;  // of the rows, as shares of the template's width
};

void PrintTo(const CasEchelle& c, std::ostream* os) { *os << c.nom; }

class Echelle : public testing::TestWithParam<CasEchelle> {};

// Catches ticks at the wrong times or places, the half-step colour on the wrong ticks, a missing or extra
// last tick, labels on the wrong ticks or written wrongly, lines left in front, and rows not sized by their
// share of the longest duration.
TEST_P(Echelle, TicksLabelsAndWidthsFollowTheLongestDuration)
{
    const CasEchelle& c = GetParam();
    Liste l;
    for (const QString& duree : c.durees)
        l.Entretien(duree);
    l.etat().EchelleTps = true;
    l.Afficher(1, l.n());

    const double durmax = l.etat().Entretiens[1].Duree;
    const double largeur = l.LargeurModele();
    const double origine = l.Controle("LigneTps", 0).X1();
    const Couleur modele = l.Controle("LigneTps", 0).BorderColor();
    const TableauControles lignes = l.f.Controles("LigneTps");
    ASSERT_EQ(lignes.Count(), static_cast<int>(c.graduations.size()) + 1);
    for (std::size_t n = 0; n < c.graduations.size(); ++n) {
        const int t = c.graduations[n];
        SCOPED_TRACE(t);
        ControleHote ligne = lignes(static_cast<int>(n) + 1);
        const double x = static_cast<float>(largeur * t / durmax);
        EXPECT_DOUBLE_EQ(ligne.X1(), origine + x);
        EXPECT_DOUBLE_EQ(ligne.X2(), origine + x);
        EXPECT_EQ(ligne.Y1(), 0);
        EXPECT_EQ(ligne.Y2(), 33500);
        EXPECT_TRUE(ligne.Visible());
        const bool demi = std::count(c.demiPas.begin(), c.demiPas.end(), t) > 0;
        EXPECT_EQ(ligne.BorderColor(), demi ? 0x242424 : modele);
    }
    EXPECT_GT(Rang(l.f, "LigneTps(1)"), Rang(l.f, "lblpiste(1)"));

    QStringList etiquettes;
    const std::vector<OperationDessin>& journal = l.Controle("PictTps").Journal();
    for (const OperationDessin& op : journal) {
        if (op.type == OperationDessin::Texte) {
            etiquettes << op.texte;
            EXPECT_EQ(op.couleur, 0x636363);
            EXPECT_EQ(op.y1, 0);
        }
    }
    EXPECT_EQ(etiquettes, c.etiquettes);
    EXPECT_TRUE(l.Controle("PictTps").AutoRedraw());

    for (int i = 1; i <= l.n(); ++i)
        EXPECT_DOUBLE_EQ(l.Controle("ImgEnt", i).Width(), largeur * c.largeurs[i - 1]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Durees, Echelle,
    testing::Values(CasEchelle{"Pile360", {"360", "180"}, {0, 150, 300, 360}, {150}, {"00:00", "05:00"}, {1, 0.5}},
                    CasEchelle{"Juste359Et5",
                               {"359,5"},
                               {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330},
                               {30, 90, 150, 210, 270, 330},
                               {"00:00", "01:00", "02:00", "03:00", "04:00", "05:00"},
                               {1}},
                    CasEchelle{"SecondesEntieresHorsPas", {"100", "25"}, {0, 30, 60, 90, 100}, {30, 90}, {"00:00", "01:00"},
                               {1, 0.25}},
                    CasEchelle{"DureesNegativesOuInconnues", {"60", "-50"}, {0, 30, 60}, {30}, {"00:00", "01:00"}, {1, 0}}),
    [](const testing::TestParamInfo<CasEchelle>& info) { return std::string(info.param.nom); });

// Catches a longest duration of 0 that divides by it, gives no box (scale on or off), keeps the scale on,
// or leaves the template widths.
TEST(ListeEntretiens, LongestDurationZeroGivesABoxAndSwitchesTheScaleOff)
{
    for (const bool echelle : {true, false}) {
        SCOPED_TRACE(echelle);
        Liste l;
        l.Entretien("0");
        l.Entretien("0");
        l.etat().EchelleTps = echelle;
        l.Afficher(1, 2);
        ASSERT_EQ(l.corpus.t.dialogues.messages.size(), 1u);
        EXPECT_EQ(l.corpus.t.dialogues.messages[0].texte, "Durmax à Zéro");
        EXPECT_EQ(l.corpus.t.dialogues.messages[0].style, 0);
        EXPECT_EQ(l.corpus.t.dialogues.messages[0].titre, "");
        EXPECT_FALSE(l.etat().EchelleTps);
        EXPECT_EQ(l.f.Controles("LigneTps").Count(), 1);
        EXPECT_DOUBLE_EQ(l.Controle("ImgEnt", 2).Width(), l.LargeurModele());
    }
}

// Catches a duration the scale cannot show (from a damaged file) that hangs, fills memory with ticks, or
// stops the rows; and a duration that is no number given a width the window refuses.
TEST(ListeEntretiens, ScaleOfAnAbsurdDurationDrawsNoTicks)
{
    Liste l;
    l.Entretien("1000000000");
    l.Entretien("60");
    // Without its transcription the interview keeps the duration it had.
    QFile::remove(l.corpus.Chemin("Entretien2.Rtr"));
    l.etat().Entretiens.Modifier(2).Duree = std::numeric_limits<float>::quiet_NaN();
    l.etat().EchelleTps = true;
    l.Afficher(1, 2);
    EXPECT_EQ(l.f.Controles("LigneTps").Count(), 1);
    EXPECT_DOUBLE_EQ(l.Controle("ImgEnt", 1).Width(), l.LargeurModele());
    EXPECT_DOUBLE_EQ(l.Controle("ImgEnt", 2).Width(), 0);
    EXPECT_TRUE(l.Controle("ImgPlay", 2).Visible());
}

enum class Image { Valide, Illisible, Dossier, Tube };

struct CasImage {
    const char* nom;
    const char* fichier;   // the interview's sound
    const char* image;     // the file placed in the folder, nullptr for none
    Image contenu;
    bool chargee;
    const char* caption;
};

void PrintTo(const CasImage& c, std::ostream* os) { *os << c.nom; }

class ImageEnCache : public testing::TestWithParam<CasImage> {};

// Catches a cached picture missed (its name's case differs), one that cannot be read stopping the row or
// replacing the template's, a folder or a pipe taken for a picture (the pipe would hang the reading), and a
// name too short to cut given a picture or a wrong caption.
TEST_P(ImageEnCache, LoadsTheCachedPictureWhenOneCanBeRead)
{
    const CasImage& c = GetParam();
    Liste l;
    l.Entretien(c.fichier, "60");
    QImage onde(40, 10, QImage::Format_RGB32);
    onde.fill(Qt::darkCyan);
    if (c.image) {
        const QString chemin = l.corpus.Chemin(c.image);
        switch (c.contenu) {
        case Image::Valide: SavePicture(onde, chemin); break;
        case Image::Illisible: ASSERT_TRUE(test::EcrireOctets(chemin, "BM pas une image")); break;
        case Image::Dossier: ASSERT_TRUE(QDir().mkdir(chemin)); break;
        case Image::Tube: ASSERT_EQ(mkfifo(QFile::encodeName(chemin).constData(), 0600), 0); break;
        }
    }
    l.Afficher(1, 1);
    ControleHote image = l.Controle("ImgEnt", 1);
    EXPECT_TRUE(image.Visible());
    EXPECT_EQ(l.Controle("lblfich", 1).Caption(), c.caption);
    if (c.chargee) {
        EXPECT_EQ(image.Picture().pixel(5, 5), onde.pixel(5, 5));
        EXPECT_EQ(image.Tag(), c.fichier);
    } else {
        EXPECT_EQ(image.Picture(), l.Controle("ImgEnt", 0).Picture());
        EXPECT_EQ(image.Tag(), l.Controle("ImgEnt", 0).Tag());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Images, ImageEnCache,
    testing::Values(CasImage{"Exacte", "Entretien1.wav", "Entretien1.Bmp", Image::Valide, true, "Entretien1"},
                    CasImage{"SansEgardALaCasse", "Entretien1.wav", "ENTRETIEN1.bmp", Image::Valide, true, "Entretien1"},
                    CasImage{"ExtensionDeQuatre", "Entretien2.aiff", "Entretien2.aBmp", Image::Valide, true, "Entretien2."},
                    CasImage{"Absente", "Entretien1.wav", nullptr, Image::Valide, false, "Entretien1"},
                    CasImage{"Illisible", "Entretien1.wav", "Entretien1.Bmp", Image::Illisible, false, "Entretien1"},
                    CasImage{"Dossier", "Entretien1.wav", "Entretien1.Bmp", Image::Dossier, false, "Entretien1"},
                    CasImage{"Tube", "Entretien1.wav", "Entretien1.Bmp", Image::Tube, false, "Entretien1"},
                    CasImage{"NomTropCourt", "a.w", "Bmp", Image::Valide, false, "a.w"}),
    [](const testing::TestParamInfo<CasImage>& info) { return std::string(info.param.nom); });

// Catches a row's listening file or cached picture read ahead of a box and taken as it was then: a user
// may write them while the box is up, and the rows are built after it. The box is either the summaries'
// (a transcription missing) or the longest duration's.
TEST(ListeEntretiens, CompanionFilesWrittenWhileABoxIsUpAreTaken)
{
    for (const bool dureesNulles : {false, true}) {
        SCOPED_TRACE(dureesNulles);
        Liste l;
        const std::int16_t premier = l.Entretien(dureesNulles ? "0" : "60");
        const std::int16_t i = l.Entretien(dureesNulles ? "0" : "60");
        if (!dureesNulles) {
            ASSERT_TRUE(QFile::remove(l.corpus.Chemin("Entretien1.Rtr")));
        }
        QImage onde(40, 10, QImage::Format_RGB32);
        onde.fill(Qt::darkCyan);
        l.corpus.t.dialogues.pendantLesBoites.push_back([&] {
            ASSERT_TRUE(test::EcrireOctets(l.corpus.Chemin("Entretien2.Lct"), QByteArray(16, 1)));
            SavePicture(onde, l.corpus.Chemin("Entretien2.Bmp"));
        });
        l.Afficher(premier, i);
        ASSERT_EQ(l.corpus.t.dialogues.messages.size(), 1u);
        EXPECT_EQ(l.etat().Entretiens[i].PrcLect, 1);
        EXPECT_EQ(l.Controle("ImgEnt", i).Tag(), "Entretien2.wav");
    }
}

// Catches an import that rebuilds or moves the older rows, or appends the new row at another index.
TEST(ListeEntretiens, ImportAppendsTheNewRow)
{
    Liste l;
    l.Entretien("60");
    l.Entretien("60");
    l.Afficher(1, 2);
    l.Controle("lblfich", 1).Caption("marque");
    l.etat().EntCours = l.Entretien("30");
    l.Afficher(3, 3);
    EXPECT_EQ(l.Controle("lblfich", 1).Caption(), "marque");
    for (const char* nom : ControlesDUneLigne)
        EXPECT_EQ(l.f.Controles(nom).Indices(), (std::vector<int>{0, 1, 2, 3})) << nom;
    EXPECT_EQ(l.Controle("lblfich", 3).BackStyle(), 1);
    EXPECT_TRUE(l.Controle("ImgSurlig", 0).Visible());
}

// Catches a rebuild that fails on the rows a stopped call left half-built (an import's or the opening's),
// or rows that end up at indices other than their interview's.
TEST(ListeEntretiens, RebuildAfterAnInterruptedCall)
{
    Liste l;
    for (int i = 0; i < 4; ++i)
        l.Entretien("60");
    l.Afficher(1, 2);
    // The import of interview 3 stopped after its number and name.
    l.f.Controles("lblpiste").Load(3);
    l.f.Controles("lblfich").Load(3);
    l.Afficher(4, 4);
    for (const char* nom : ControlesDUneLigne)
        EXPECT_TRUE(l.f.Controles(nom).Existe(4)) << nom;
    EXPECT_DOUBLE_EQ(l.Controle("ImgEnt", 4).Top(), 3 * 500 + 240);

    l.Afficher(1, 4);
    for (const char* nom : ControlesDUneLigne)
        EXPECT_EQ(l.f.Controles(nom).Indices(), (std::vector<int>{0, 1, 2, 3, 4})) << nom;
}

// Catches the highlight or the scroll bar not brought up to date after the rows, or a highlight drawn with
// no current interview.
TEST(ListeEntretiens, HighlightsTheCurrentInterviewAndFitsTheScrollBar)
{
    Liste l;
    for (int i = 0; i < 20; ++i)
        l.Entretien("60");
    l.etat().EntCours = 2;
    l.Afficher(1, 20);
    EXPECT_EQ(l.Controle("lblfich", 2).BackStyle(), 1);
    EXPECT_DOUBLE_EQ(l.Controle("ImgSurlig", 3).Height(), 380 - 80);
    EXPECT_EQ(l.corpus.t.ctx.Debord, 19 * 500 + 240 + 380 - 8000);
    EXPECT_TRUE(l.Controle("ShpScroll").Visible());
    EXPECT_DOUBLE_EQ(l.Controle("Frm_entretiens").Height(), 19 * 500 + 240 + 380);

    l.etat().EntCours = 0;
    l.Afficher(1, 20);
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(l.Controle("ImgSurlig", i).Visible()) << i;
    EXPECT_EQ(l.Controle("lblfich", 2).BackStyle(), 0);
}

}  // namespace
}  // namespace pavelin
