// Drawing on picture boxes, checked on the raster's pixels (15 twips to a pixel).
#include "host/host_error.h"
#include "host/modele_hote.h"
#include "host/rendu.h"
#include "support/apercu.h"
#include "support/contexte_test.h"
#include "support/texte_entier.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace pavelin {
namespace {

constexpr Couleur Blanc = 0xFFFFFF, Rouge = 0x0000FF, Bleu = 0xFF0000, Vert = 0x00FF00;

QRgb Rgb(Couleur bgr) { return CouleurQt(bgr).rgb(); }

// A blank picture box of 100 x 60 pixels.
class Dessin : public ::testing::Test {
protected:
    test::ContexteTest t;
    ControleHote boite = t.hote.Fenetre("FrmTAP").Controle("PictTAP").Width(1500).Height(900).BackColor(Blanc)
                             .ForeColor(0);
    QRgb Pixel(int x, int y) const { return boite.Image().pixel(x, y); }
};

// Catches segments that miss an end pixel, spill past one, or leave the position behind.
TEST_F(Dessin, SegmentCouvreSesDeuxExtremites)
{
    boite.Line(150, 150, 750, 150, Rouge);
    for (int x = 10; x <= 50; ++x)
        EXPECT_EQ(Pixel(x, 10), Rgb(Rouge)) << x;
    EXPECT_EQ(Pixel(9, 10), Rgb(Blanc));
    EXPECT_EQ(Pixel(51, 10), Rgb(Blanc));
    EXPECT_EQ(Pixel(30, 11), Rgb(Blanc));
    EXPECT_EQ(boite.CurrentX(), 750);
    EXPECT_EQ(boite.CurrentY(), 150);
    boite.Line(300, 300, 300, 600);   // ForeColor when no colour is given
    EXPECT_EQ(Pixel(20, 20), Rgb(0));
    EXPECT_EQ(Pixel(20, 40), Rgb(0));
}

// Catches a box outline that is filled, or a filled box that misses its edges.
TEST_F(Dessin, BoiteEtBoitePleine)
{
    boite.Line(150, 150, 600, 450, Bleu, OperationDessin::Boite);
    EXPECT_EQ(Pixel(10, 10), Rgb(Bleu));
    EXPECT_EQ(Pixel(40, 30), Rgb(Bleu));
    EXPECT_EQ(Pixel(25, 10), Rgb(Bleu));
    EXPECT_EQ(Pixel(40, 20), Rgb(Bleu));
    EXPECT_EQ(Pixel(25, 20), Rgb(Blanc));
    EXPECT_EQ(Pixel(41, 30), Rgb(Blanc));
    // Corners given in any order fill the same box.
    boite.Line(1200, 750, 900, 600, Vert, OperationDessin::BoitePleine);
    for (auto [x, y] : {std::pair{60, 40}, {80, 50}, {70, 45}})
        EXPECT_EQ(Pixel(x, y), Rgb(Vert)) << x << "," << y;
    EXPECT_EQ(Pixel(81, 45), Rgb(Blanc));
    EXPECT_EQ(Pixel(70, 51), Rgb(Blanc));
    EXPECT_EQ(boite.CurrentX(), 900);
    EXPECT_EQ(boite.CurrentY(), 600);
}

// Catches PSet that does not move the drawing position or ignores ForeColor.
TEST_F(Dessin, PSetPoseLePointEtLaPosition)
{
    boite.PSet(450, 300, Rouge);
    EXPECT_EQ(Pixel(30, 20), Rgb(Rouge));
    EXPECT_EQ(Pixel(31, 20), Rgb(Blanc));
    EXPECT_EQ(boite.CurrentX(), 450);
    EXPECT_EQ(boite.CurrentY(), 300);
    boite.ForeColor(Vert).PSet(15, 15);
    EXPECT_EQ(Pixel(1, 1), Rgb(Vert));
    const OperationDessin& dernier = boite.Journal().back();
    EXPECT_EQ(dernier.type, OperationDessin::Point);
    EXPECT_EQ(dernier.couleur, Vert);
}

// Catches a number printed without the blank before it (its sign's place) and after it.
TEST_F(Dessin, PrintDUnNombreEntoureDeBlancs)
{
    struct Cas {
        double nombre;
        const char* texte;
    };
    for (const Cas& c : {Cas{5, " 5 "}, Cas{-5, "-5 "}, Cas{120, " 120 "}, Cas{0, " 0 "}}) {
        SCOPED_TRACE(c.texte);
        boite.Cls().PSet(150, 150, Blanc).Print(c.nombre);
        EXPECT_EQ(boite.Journal().back().texte, QString::fromLatin1(c.texte));
        const QImage nombre = boite.Image();
        boite.Cls().PSet(150, 150, Blanc).Print(QString::fromLatin1(c.texte));
        EXPECT_EQ(boite.Image(), nombre);
    }
    // The digit of " 5 " stands one blank to the right of that of "5".
    boite.Cls().PSet(150, 150, Blanc).Print(QStringLiteral("5"));
    const QImage seul = boite.Image();
    boite.Cls().PSet(150, 150, Blanc).Print(5.0);
    EXPECT_NE(boite.Image(), seul);
    const QFont police = PoliceHote(boite.FontName(), boite.FontSize(), boite.FontBold());
    const int blanc = QFontMetrics(police).horizontalAdvance(QLatin1Char(' '));
    EXPECT_EQ(boite.Image().copy(10 + blanc, 10, 20, 20), seul.copy(10, 10, 20, 20));
}

// Catches Print that does not write in ForeColor at the position, or does not go to the next line.
TEST_F(Dessin, PrintEcritPuisVaALaLigne)
{
    boite.ForeColor(Rouge).FontSize(12).PSet(300, 150, Blanc).Print(QStringLiteral("H"));
    const QImage image = boite.Image();
    int rouges = 0;
    for (int y = 10; y < 30; ++y)
        for (int x = 20; x < 35; ++x)
            rouges += image.pixel(x, y) == Rgb(Rouge);
    EXPECT_GT(rouges, 10);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(image.pixel(x, y), Rgb(Blanc)) << x << "," << y;
    const int ligne = QFontMetrics(PoliceHote("Arial", 12, false)).height();
    EXPECT_EQ(boite.CurrentX(), 0);
    EXPECT_EQ(boite.CurrentY(), 150 + ligne * 15);
    test::EnregistrerApercu(image, QStringLiteral("dessin_print"));
}

// Catches Cls that drops the Picture, keeps the drawing, or keeps the drawing position.
TEST_F(Dessin, ClsGardeLaPicture)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    boite.Picture(picture).Line(0, 600, 1485, 600, Bleu);
    EXPECT_EQ(Pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(Pixel(50, 40), Rgb(Bleu));
    boite.Cls();
    EXPECT_EQ(Pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(Pixel(50, 40), Rgb(Blanc));
    EXPECT_EQ(boite.CurrentX(), 0);
    EXPECT_EQ(boite.CurrentY(), 0);
    EXPECT_EQ(boite.Journal().back().type, OperationDessin::Cls);
    // A new background colour clears the drawing too, the picture staying.
    boite.Line(0, 600, 1485, 600, Bleu).BackColor(Vert);
    EXPECT_EQ(Pixel(50, 40), Rgb(Vert));
    EXPECT_EQ(Pixel(5, 5), qRgb(255, 0, 0));
}

// Catches drawing outside the box that crashes or wraps instead of being clipped at the box's edge.
TEST_F(Dessin, DessinHorsDeLaBoiteRogne)
{
    boite.Line(-1500, -1500, 30000, 30000, Rouge);
    EXPECT_EQ(Pixel(0, 0), Rgb(Rouge));
    EXPECT_EQ(Pixel(59, 59), Rgb(Rouge));
    boite.PSet(-10, 330, Rouge).PSet(1e12, -1e12, Rouge).Line(0, 100000, 1e9, 100000, Rouge, OperationDessin::BoitePleine);
    EXPECT_EQ(boite.CurrentX(), 1e9);
    EXPECT_EQ(Pixel(99, 0), Rgb(Blanc));
    EXPECT_EQ(Pixel(0, 22), Rgb(Blanc));
}

// Catches a NaN coordinate cast to a pixel (undefined; in practice a stray line from the far left),
// and infinities that are not clipped like any other far coordinate.
TEST_F(Dessin, CoordonneesNonFinies)
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double Inf = std::numeric_limits<double>::infinity();
    struct Cas {
        const char* nom;
        std::function<void(ControleHote&)> dessiner;
        int rouges;              // red pixels left on the 100 x 60 box
        double x, y;             // the drawing position afterwards
    };
    const Cas cas[] = {
        {"segment depuis NaN", [](ControleHote& b) { b.Line(NaN, 150, 750, 150, Rouge); }, 0, 750, 150},
        {"segment vers NaN", [](ControleHote& b) { b.Line(150, 150, 750, NaN, Rouge); }, 0, 750, NaN},
        {"contour NaN", [](ControleHote& b) { b.Line(NaN, NaN, 900, 900, Rouge, OperationDessin::Boite); }, 0, 900, 900},
        {"boîte pleine NaN", [](ControleHote& b) { b.Line(0, 0, NaN, 900, Rouge, OperationDessin::BoitePleine); }, 0, NaN, 900},
        {"point NaN", [](ControleHote& b) { b.PSet(NaN, 150, Rouge); }, 0, NaN, 150},
        {"texte à une position NaN", [](ControleHote& b) { b.PSet(150, NaN, Blanc).Print(QStringLiteral("H")); }, 0, 0, NaN},
        {"segment d'un infini à l'autre", [](ControleHote& b) { b.Line(-Inf, 150, Inf, 150, Rouge); }, 100, Inf, 150},
        {"boîte pleine infinie", [](ControleHote& b) { b.Line(-Inf, -Inf, Inf, Inf, Rouge, OperationDessin::BoitePleine); }, 6000, Inf, Inf},
        {"point à l'infini", [](ControleHote& b) { b.PSet(-Inf, 150, Rouge); }, 0, -Inf, 150},
        {"texte à l'infini", [](ControleHote& b) { b.PSet(-Inf, Inf, Blanc).Print(QStringLiteral("H")); }, 0, 0, Inf},
    };
    auto memeValeur = [](double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        boite.Cls().ForeColor(Rouge);
        c.dessiner(boite);
        const QImage image = boite.Image();
        int rouges = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                rouges += image.pixel(x, y) == Rgb(Rouge);
        EXPECT_EQ(rouges, c.rouges);
        EXPECT_PRED2(memeValeur, boite.CurrentX(), c.x);
        EXPECT_PRED2(memeValeur, boite.CurrentY(), c.y);
        EXPECT_NE(boite.Journal().back().type, OperationDessin::Cls);   // logged all the same
    }
    EXPECT_EQ(ZoneDessin::Pixels(NaN), 0);
}

// Catches rows drawn below a box's edge being lost when the box then grows to hold them (a data table
// is drawn before its box is made tall enough), and a box whose pixels cost memory before they are read.
TEST(DessinConserve, CeQuiDepasseApparaitQuandLaBoiteGrandit)
{
    test::ContexteTest t;
    ControleHote base = t.hote.Fenetre("FrmData").Controle("PictBase");
    ASSERT_EQ(base.Height(), 8400);
    const struct { double y; Couleur couleur; } rangees[] = {{300, Rouge}, {8385, Bleu}, {20000, Vert}, {29700, Rouge}};
    for (const auto& r : rangees)
        base.Line(0, r.y, 14685, r.y + 150, r.couleur, OperationDessin::BoitePleine);
    base.Height(30000);
    const QImage image = base.Image();
    ASSERT_EQ(image.size(), QSize(980, 2000));
    for (const auto& r : rangees) {
        SCOPED_TRACE(r.y);
        EXPECT_EQ(image.pixel(500, static_cast<int>(r.y / 15) + 1), Rgb(r.couleur));
    }
    // The window shows the part of it its viewport holds.
    EXPECT_EQ(renderWindow(t.hote.Fenetre("FrmData")).pixel(8 + 500, 8 + 21), Rgb(Rouge));
}

// Catches a box refused, or its drawing misplaced, past 32,767 pixels (a data table of 2,000 rows and more);
// a region made into pixels from another part of the box than the one asked; a whole picture past the bound
// made, or failing otherwise than with the guard's box.
TEST(DessinConserve, BoiteHauteDessineeParRegion)
{
    test::ContexteTest t;
    FenetreHote& data = t.hote.Fenetre("FrmData");
    ControleHote base = data.Controle("PictBase");
    constexpr int Rangees = 50000;
    ASSERT_NO_THROW(base.Height(Rangees * 15));
    EXPECT_EQ(base.ScaleHeight(), Rangees * 15);
    base.Line(0, 40000 * 15, 14685, 40009 * 15, Rouge, OperationDessin::BoitePleine);
    base.PSet(300, (Rangees - 20) * 15, Vert).ForeColor(Blanc).Print(QStringLiteral("49980"));
    base.Line(0, (Rangees - 1) * 15, 14685, (Rangees - 1) * 15, Bleu);

    ZoneDessin zone;
    zone.Redimensionner(14700, Rangees * 15);
    zone.Effacer(0x1E1E1E, ImageHote());
    zone.Ligne(0, 40000 * 15, 14685, 40009 * 15, Rouge, OperationDessin::BoitePleine, 13);
    const QImage region = zone.Raster(QRect(100, 39995, 50, 20));
    ASSERT_EQ(region.size(), QSize(50, 20));
    EXPECT_EQ(region.pixel(10, 4), Rgb(0x1E1E1E));
    EXPECT_EQ(region.pixel(10, 5), Rgb(Rouge));
    EXPECT_EQ(region.pixel(49, 14), Rgb(Rouge));
    EXPECT_EQ(region.pixel(10, 15), Rgb(0x1E1E1E));
    // Cut to the box.
    EXPECT_EQ(zone.Raster(QRect(960, Rangees - 10, 100, 100)).size(), QSize(20, 10));

    // The window shows its bottom once it is scrolled there: the text and the last row, where they were drawn.
    base.Top(-(Rangees * 15 - 8400));
    const QImage fenetre = renderWindow(data);
    test::EnregistrerApercu(fenetre, QStringLiteral("boite_haute_bas"));
    EXPECT_EQ(fenetre.pixel(8 + 500, 8 + 559), Rgb(Bleu));
    int blancs = 0;
    for (int y = 8 + 540; y < 8 + 555; ++y)
        for (int x = 8 + 20; x < 8 + 60; ++x)
            blancs += fenetre.pixel(x, y) == Rgb(Blanc);
    EXPECT_GT(blancs, 10);

    // 980 pixels wide, 70,000 high: 274 MB at 32 bits a pixel, past the bound.
    base.Height(70000 * 15);
    EXPECT_THROW(base.Image(), HostError);
    EXPECT_EQ(test::BoiteDeLEntree([&] { base.Image(); }),
              "Image trop grande (980 x 70000 pixels) : FrmData.PictBase.Image");
    EXPECT_NO_THROW(base.Height(2000 * 15));
    EXPECT_EQ(base.Image().size(), QSize(980, 2000));
}

// Catches controls, drawing and rendering turning the same twips into different pixels.
TEST(DessinConserve, UneSeuleRegleDesTwipsAuxPixels)
{
    test::ContexteTest t;
    FenetreHote& f = t.hote.Fenetre("FrmData");
    ControleHote base = f.Controle("PictBase");
    base.Line(8, 8, 8, 8, Rouge).Line(29, 8, 29, 8, Bleu);
    EXPECT_EQ(base.Image().pixel(0, 0), Rgb(Rouge));
    EXPECT_EQ(base.Image().pixel(1, 0), Rgb(Bleu));
    f.Controles("ShpScroll").Load(1).Left(14888).Top(128).Width(29).Height(29).BackColor(Vert).BorderColor(Vert)
        .Visible(true);
    const QImage fenetre = renderWindow(f);
    EXPECT_EQ(fenetre.pixel(992, 8), Rgb(Vert));
    EXPECT_EQ(fenetre.pixel(993, 9), Rgb(Vert));
    EXPECT_NE(fenetre.pixel(994, 8), Rgb(Vert));
    EXPECT_EQ(ZoneDessin::Pixels(8), 0);
    EXPECT_EQ(ZoneDessin::Pixels(-1), -1);
}

// Catches a box that loses its drawing when it grows, or leaves garbage in the new part.
TEST_F(Dessin, AgrandissementGardeLeDessin)
{
    boite.PSet(150, 150, Rouge).Line(0, 885, 1485, 885, Bleu);
    boite.Height(1800).Width(3000);
    EXPECT_EQ(boite.Image().size(), QSize(200, 120));
    EXPECT_EQ(Pixel(10, 10), Rgb(Rouge));
    EXPECT_EQ(Pixel(99, 59), Rgb(Bleu));
    EXPECT_EQ(Pixel(150, 100), Rgb(Blanc));
    EXPECT_EQ(boite.ScaleWidth(), 3000);
    EXPECT_EQ(boite.ScaleHeight(), 1800);
    boite.Width(0);
    EXPECT_TRUE(boite.Image().isNull());
    EXPECT_NO_THROW(boite.Line(0, 0, 100, 100, Rouge).PSet(1, 1).Print(QStringLiteral("x")));
}

// Catches DrawMode 15 drawing as a copy instead of OR-ing with what lies beneath.
TEST_F(Dessin, PlumeFusion)
{
    boite.Line(0, 0, 1485, 885, Rouge, OperationDessin::BoitePleine);
    boite.DrawMode(15).Line(0, 0, 735, 885, Bleu, OperationDessin::BoitePleine);
    EXPECT_EQ(Pixel(10, 10), Rgb(Rouge | Bleu));
    EXPECT_EQ(Pixel(60, 10), Rgb(Rouge));
}

// Catches a log that misses what was asked (the corpus code's tests read it back).
TEST_F(Dessin, JournalDesOperations)
{
    boite.Cls().Line(1, 2, 3, 4, Rouge).Line(5, 6, 7, 8, Bleu, OperationDessin::Boite).PSet(9, 10, Vert).Print(QStringLiteral("t"));
    const auto& journal = boite.Journal();
    ASSERT_EQ(journal.size(), 5u);
    EXPECT_EQ(journal[0].type, OperationDessin::Cls);
    EXPECT_EQ(journal[1].type, OperationDessin::Segment);
    EXPECT_EQ(journal[1].x1, 1);
    EXPECT_EQ(journal[1].y2, 4);
    EXPECT_EQ(journal[1].couleur, Rouge);
    EXPECT_EQ(journal[2].type, OperationDessin::Boite);
    EXPECT_EQ(journal[3].type, OperationDessin::Point);
    EXPECT_EQ(journal[4].type, OperationDessin::Texte);
    EXPECT_EQ(journal[4].x1, 9);
    EXPECT_EQ(journal[4].y1, 10);
    EXPECT_EQ(journal[4].texte, "t");
}

// Catches a log that grows with every redraw for the life of the program: it holds only what was
// drawn since the drawing was last erased, as the picture box shows it.
TEST_F(Dessin, JournalRepartAChaqueEffacement)
{
    for (int trace = 0; trace < 200; ++trace) {
        boite.Cls();
        for (int x = 0; x < 100; ++x)
            boite.Line(x * 15, 0, x * 15, 15 * (x % 60), Bleu);
        boite.PSet(0, 0, Blanc).Print(trace);
        ASSERT_EQ(boite.Journal().size(), 103u) << trace;
    }
    EXPECT_EQ(boite.Journal().front().type, OperationDessin::Cls);
    EXPECT_EQ(boite.Journal().back().texte, " 199 ");
    // A new background colour or picture erases the drawing, and so its log.
    boite.BackColor(Vert);
    EXPECT_TRUE(boite.Journal().empty());
    boite.PSet(15, 15).Picture(QImage());
    EXPECT_TRUE(boite.Journal().empty());
}

// Catches a label whose Width does not follow its caption, or a fixed-size template that does.
TEST(MesureDesLabels, LargeurApresCaption)
{
    test::ContexteTest t;
    t.hote.DefinirMesureur([](const QString& texte, const QFont&) { return 100.0 * texte.size(); });
    FenetreHote& tap = t.hote.Fenetre("FrmTAP");
    ControleHote mesure = tap.Controle("LblTestLong");
    EXPECT_EQ(mesure.Caption("Non renseigné").Width(), 1300);
    EXPECT_EQ(mesure.Caption("abc").Width(), 300);
    EXPECT_EQ(mesure.Caption(QStringLiteral("ab\rabcd\r\nc")).Width(), 400);
    const double troisLignes = mesure.Height();
    EXPECT_EQ(troisLignes, 3 * mesure.Caption("abc").Height());
    EXPECT_EQ(mesure.Caption(QString()).Width(), 0);
    ControleHote ligne = tap.Controles("lblmod").Load(1);
    const double largeur = ligne.Width();
    EXPECT_EQ(ligne.Caption("un texte bien plus long").Width(), largeur);
    // A new font measures the caption again.
    t.hote.DefinirMesureur([](const QString& texte, const QFont& police) { return 10.0 * texte.size() * police.pixelSize(); });
    EXPECT_EQ(mesure.Caption("abcd").Width(), 10 * 4 * 11);
    EXPECT_EQ(mesure.FontSize(12).Width(), 10 * 4 * 16);
    EXPECT_EQ(mesure.FontBold(true).FontName("Courier").Width(), 10 * 4 * 16);
}

// Catches a measure taken in another font than Arial's stand-in, or not in whole pixels.
TEST(MesureDesLabels, MesureQtEnPixelsEntiers)
{
    const QFont police = PoliceHote(QStringLiteral("Arial"), 8, false);
    EXPECT_EQ(QFontInfo(police).family(), QStringLiteral("Liberation Sans"));
    test::ContexteTest t;
    ControleHote mesure = t.hote.Fenetre("FrmTAP").Controle("LblTestLong");
    const double court = mesure.Caption("Oui").Width();
    const double long_ = mesure.Caption("Oui, plus longtemps").Width();
    EXPECT_GT(court, 0);
    EXPECT_GT(long_, court);
    EXPECT_EQ(std::fmod(long_, 15.0), 0.0);
    EXPECT_GT(mesure.Height(), 0);
}

struct CasTexteMesure {
    const char* nom;
    QString texte;
};

void PrintTo(const CasTexteMesure& c, std::ostream* os) { *os << c.nom; }

class LabelALaMesure : public testing::TestWithParam<CasTexteMesure> {};

// Catches a measure that parts from the label's drawing: a text measured W wide pushed onto a second line
// (cut by the label's height), or its last glyph cut, in a label W wide at any place.
TEST_P(LabelALaMesure, MontreSonTexteSurUneLigne)
{
    test::ContexteTest t;
    const QString& texte = GetParam().texte;
    const double largeur = t.hote.Fenetre("FrmTAP").Controle("LblTestLong").Caption(texte).Width();
    FenetreHote& data = t.hote.Fenetre("FrmData");
    ControleHote entete = data.Controles("lblvarD").Load(1).Caption(texte).Width(largeur).Top(70).Visible(true);
    for (const double gauche : {360.0, 367.0, 374.0}) {
        SCOPED_TRACE(gauche);
        entete.Left(gauche);
        EXPECT_TRUE(test::TexteEntierSurUneLigne(data, entete));
    }
    test::EnregistrerApercu(renderWindow(data).copy(0, 0, 240, 40),
                            QStringLiteral("label_a_la_mesure_%1").arg(GetParam().nom));
}

// Texts whose width falls at different fractions of a pixel: words, a single word, a hyphenated word, a
// last glyph that overhangs its advance.
INSTANTIATE_TEST_SUITE_P(
    Textes, LabelALaMesure,
    testing::Values(CasTexteMesure{"SituationFamiliale", QStringLiteral("Situation familiale")},
                    CasTexteMesure{"NonRenseigne", QStringLiteral("Non renseigné")},
                    CasTexteMesure{"NiveauDEtudes", QStringLiteral("Niveau d'études")},
                    CasTexteMesure{"ArtisanCommercant", QStringLiteral("Artisan, commerçant")},
                    CasTexteMesure{"CategorieSocioprofessionnelle", QStringLiteral("Catégorie socioprofessionnelle")},
                    CasTexteMesure{"LieuDeResidence", QStringLiteral("Lieu de résidence")},
                    CasTexteMesure{"Sexe", QStringLiteral("Sexe")},
                    CasTexteMesure{"DerniereLettreDebordante", QStringLiteral("Code postal NK")},
                    CasTexteMesure{"MotCompose", QStringLiteral("Grands-parents")},
                    CasTexteMesure{"PremiereColonne", QStringLiteral("12  entretien12.wav")}),
    [](const testing::TestParamInfo<CasTexteMesure>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pavelin
