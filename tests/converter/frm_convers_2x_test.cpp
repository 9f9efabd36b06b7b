// The converter window on screens of scale 2: this executable's screens are made so before the shared
// main creates the application, which reads the scale once.
#include "converter/detourage.h"
#include "converter/frm_convers.h"
#include "support/contexte_test.h"
#include "support/fake_lecteur.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

namespace {
const bool EcranDouble = qputenv("QT_SCALE_FACTOR", "2");
}

namespace pavelin {
namespace {

const char* const Images[] = {"peau",      "bande_titre",      "cadre_fichier", "ouvrir", "ouvrir_appuye",
                              "convertir", "convertir_appuye", "lecture",       "pause",  "main"};

// Catches a picture with no drawing at twice its size, or one whose double is not exactly twice as large
// (Qt would show it stretched).
TEST(FenetreEchelle2, EveryPictureHasItsDoubleDrawing)
{
    for (const char* nom : Images) {
        SCOPED_TRACE(nom);
        const QImage simple(QStringLiteral(":/%1.png").arg(QLatin1String(nom)));
        const QImage double_(QStringLiteral(":/%1@2x.png").arg(QLatin1String(nom)));
        ASSERT_FALSE(double_.isNull());
        EXPECT_EQ(double_.size(), simple.size() * 2);
        EXPECT_EQ(double_.devicePixelRatio(), 2.0);
    }
}

// Catches a window at scale 2 that shows its 1× pictures enlarged (soft words on the buttons), a skin
// whose outline no longer follows the shape, or a shape not cut from the skin's own pixels. Leaves a
// picture of the window at scale 2 for a person to look at.
TEST(FenetreEchelle2, ButtonsShowTheirDoubleDrawingsPixelForPixel)
{
    ASSERT_TRUE(EcranDouble);
    test::ContexteTest contexte;
    test::FakeLecteur lecteur;
    FrmConvers fenetre(contexte.ctx, lecteur);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    ASSERT_EQ(fenetre.devicePixelRatioF(), 2.0);
    const QRegion region = Creer_RegionImage(QImage(QStringLiteral(":/peau.png")));
    EXPECT_EQ(fenetre.mask(), region);

    const QImage image = fenetre.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(1264, 522));
    EXPECT_TRUE(image.save(QStringLiteral(PAVELIN_BUILD_DIR "/frm_convers_echelle_2.png")));
    for (const auto& [controle, dessin] : {std::pair{"ImgBtn(0)", "convertir"}, std::pair{"ImgBtn(3)", "ouvrir"}}) {
        SCOPED_TRACE(controle);
        const auto* bouton = fenetre.findChild<QLabel*>(QString::fromUtf8(controle));
        ASSERT_NE(bouton, nullptr);
        const QImage attendu = QImage(QStringLiteral(":/%1@2x.png").arg(QLatin1String(dessin)))
                                   .convertToFormat(QImage::Format_ARGB32);
        // Where the picture is opaque (its body, its word) it covers what lies beneath: the window shows it
        // pixel for pixel.
        const QPoint origine = bouton->geometry().topLeft() * 2;
        int compares = 0, differents = 0;
        for (int y = 0; y < attendu.height(); ++y)
            for (int x = 0; x < attendu.width(); ++x)
                if (qAlpha(attendu.pixel(x, y)) == 255) {
                    ++compares;
                    differents += image.pixel(origine + QPoint(x, y)) != attendu.pixel(x, y);
                }
        EXPECT_GT(compares, attendu.width() * attendu.height() / 2);
        EXPECT_EQ(differents, 0);
    }
    // The skin's outline at scale 2 is the shape's: transparent outside it, opaque inside.
    for (const QPoint point : {QPoint(0, 0), QPoint(5, 1), QPoint(630, 130), QPoint(5, 259), QPoint(300, 130),
                               QPoint(11, 1), QPoint(629, 200)}) {
        SCOPED_TRACE(testing::Message() << point.x() << ", " << point.y());
        for (const QPoint sous : {QPoint(0, 0), QPoint(1, 1)})
            EXPECT_EQ(qAlpha(image.pixel(point * 2 + sous)), region.contains(point) ? 255 : 0);
    }
}

}  // namespace
}  // namespace pavelin
