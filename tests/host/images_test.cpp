// Picture files: BMP written at 24 bits, read back pixel for pixel; bad files refused cleanly.
#include "host/host_error.h"
#include "host/images.h"
#include "host/modele_hote.h"
#include "host/rendu.h"
#include "support/contexte_test.h"
#include "support/fichiers_test.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>

namespace pavelin {
namespace {

using test::LireOctets;

// A drawing with many colours, so that a channel swap or an off-by-one row shows.
QImage Dessin()
{
    test::ContexteTest t;
    ControleHote boite = t.hote.Fenetre("FrmEcoute").Controle("PictLect").Width(1005).Height(600);
    for (int i = 0; i < 67; ++i)
        boite.Line(i * 15, 0, i * 15, 600, (i * 0x030507) & 0xFFFFFF);
    boite.Line(0, 0, 1005, 600, 0x123456).PSet(30, 585, 0xFEDCBA);
    return boite.Image();
}

// Catches a saved picture that is not a 24-bit BMP or does not read back pixel for pixel.
TEST(Images, AllerRetourBmpExact)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("Entretien1.Bmp");
    const QImage image = Dessin();
    ASSERT_EQ(image.size(), QSize(67, 40));   // odd width: rows carry padding
    SavePicture(image, chemin);
    const QByteArray octets = LireOctets(chemin);
    ASSERT_GE(octets.size(), 54);
    EXPECT_EQ(octets.left(2), "BM");
    EXPECT_EQ(static_cast<int>(octets[28]), 24);
    const QImage relue = LoadPicture(chemin);
    ASSERT_EQ(relue.size(), image.size());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(relue.pixel(x, y), image.pixel(x, y)) << x << "," << y;
    // Saving again replaces the file.
    SavePicture(QImage(3, 3, QImage::Format_RGB32), chemin);
    EXPECT_EQ(LoadPicture(chemin).size(), QSize(3, 3));
}

// Catches BMPs of the usual other depths that do not read, or read with wrong colours.
TEST(Images, ProfondeursUsuelles)
{
    QTemporaryDir dossier;
    QImage source(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            source.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    struct Cas {
        const char* nom;
        QImage::Format format;
    };
    for (const Cas& c : {Cas{"1 bit", QImage::Format_Mono}, Cas{"8 bits", QImage::Format_Indexed8},
                         Cas{"32 bits", QImage::Format_ARGB32}}) {
        SCOPED_TRACE(c.nom);
        const QString chemin = dossier.filePath(QString::fromLatin1(c.nom) + ".bmp");
        ASSERT_TRUE(source.convertToFormat(c.format).save(chemin, "BMP"));
        const QImage relue = LoadPicture(chemin);
        ASSERT_EQ(relue.size(), source.size());
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(relue.pixel(x, y) & 0xFFFFFF, source.pixel(x, y) & 0xFFFFFF) << x << "," << y;
    }
}

// Catches a crash, or a half-written file, on bad picture files and places.
TEST(Images, FichiersRefuses)
{
    QTemporaryDir dossier;
    EXPECT_TRUE(LoadPicture(QString()).isNull());
    EXPECT_THROW(LoadPicture(dossier.filePath("absent.bmp")), HostError);
    EXPECT_FALSE(OuvrirPicture(QString()));
    EXPECT_FALSE(OuvrirPicture(dossier.filePath("absent.bmp")));
    // Neither waits on a pipe nor takes a folder for a picture.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dossier.filePath("tube.bmp")).constData(), 0600), 0);
    EXPECT_FALSE(OuvrirPicture(dossier.filePath("tube.bmp")));
    ASSERT_TRUE(QDir(dossier.path()).mkdir("dossier.bmp"));
    EXPECT_FALSE(OuvrirPicture(dossier.filePath("dossier.bmp")));

    const QString bon = dossier.filePath("bon.bmp");
    SavePicture(Dessin(), bon);
    const QByteArray octets = LireOctets(bon);
    QByteArray demesuree = octets;
    qToLittleEndian<qint32>(std::numeric_limits<qint32>::max(), demesuree.data() + 18);
    qToLittleEndian<qint32>(std::numeric_limits<qint32>::max(), demesuree.data() + 22);
    // 1 x 5 pixels said to start at the file's first byte: the headers would hold them, Qt reads none.
    QByteArray dansLEntete = octets.left(54);
    qToLittleEndian<quint32>(0, dansLEntete.data() + 10);
    qToLittleEndian<qint32>(1, dansLEntete.data() + 18);
    qToLittleEndian<qint32>(5, dansLEntete.data() + 22);
    struct Cas {
        const char* nom;
        QByteArray contenu;
    };
    for (const Cas& c : {Cas{"vide", QByteArray()}, Cas{"entête tronqué", octets.left(20)},
                         Cas{"pas une image", QByteArray("ceci n'est pas une image")},
                         Cas{"largeur et hauteur démesurées", demesuree},
                         Cas{"pixels dans l'entête", dansLEntete}}) {
        SCOPED_TRACE(c.nom);
        const QString chemin = dossier.filePath("mauvais.bmp");
        ASSERT_TRUE(test::EcrireOctets(chemin, c.contenu));
        EXPECT_THROW(LoadPicture(chemin), HostError);
        EXPECT_FALSE(OuvrirPicture(chemin));
    }

    EXPECT_THROW(SavePicture(Dessin(), dossier.filePath("absent/x.bmp")), HostError);
    EXPECT_THROW(SavePicture(QImage(), dossier.filePath("rien.bmp")), HostError);
    EXPECT_FALSE(QFile::exists(dossier.filePath("rien.bmp")));
    EXPECT_EQ(LireOctets(bon), octets);
}

// Catches a picture loaded into a box or an image that does not show as loaded.
TEST(Images, ChargementDansLesControles)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("onde.bmp");
    const QImage image = Dessin();
    SavePicture(image, chemin);
    test::ContexteTest t;
    ControleHote boite = t.hote.Fenetre("FrmEcoute").Controle("Picture1").Picture(LoadPicture(chemin));
    EXPECT_EQ(boite.Image().copy(0, 0, 67, 40), image);
    ControleHote ligne = t.hote.Fenetre("FrmPrincipal").Controles("ImgEnt").Load(1).Picture(LoadPicture(chemin));
    EXPECT_EQ(ligne.Picture(), image);
    // The row picture stretches to its template's size.
    EXPECT_EQ(ligne.Width(), t.hote.Fenetre("FrmPrincipal").Controle("ImgEnt", 0).Width());
}

// Catches a picture opened for later decoding that reads, sizes, refuses or draws otherwise than one
// loaded at once: every depth and layout, rows cut short, a header with no rows.
TEST(Images, OuvertureCommeChargement)
{
    QTemporaryDir dossier;
    const QImage dessin = Dessin();
    const QString plein = dossier.filePath("plein.bmp");
    SavePicture(dessin, plein);
    const QByteArray octets = LireOctets(plein);
    // The same rows stored top down, as a negative height says.
    QByteArray deHautEnBas = octets.left(54);
    qToLittleEndian<qint32>(-dessin.height(), deHautEnBas.data() + 22);
    const int ligne = (dessin.width() * 3 + 3) / 4 * 4;
    for (int y = dessin.height() - 1; y >= 0; --y)
        deHautEnBas += octets.mid(54 + y * ligne, ligne);
    struct Cas {
        const char* nom;
        QByteArray contenu;
        bool complet = true;   // the rows a file lacks are left undefined by the decoding
    };
    std::vector<Cas> cas = {{"24 bits", octets}, {"lignes tronquées", octets.left(octets.size() - 100), false},
                            {"une ligne entamée", octets.left(60), false}, {"de haut en bas", deHautEnBas}};
    for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGB32, QImage::Format_Indexed8,
                                        QImage::Format_Mono}) {
        QByteArray autre;
        QBuffer tampon(&autre);
        tampon.open(QIODevice::WriteOnly);
        ASSERT_TRUE(dessin.convertToFormat(format).save(&tampon, "BMP"));
        cas.push_back({format == QImage::Format_ARGB32 ? "32 bits alpha" : format == QImage::Format_RGB32 ? "32 bits"
                       : format == QImage::Format_Indexed8 ? "8 bits" : "1 bit", autre});
    }
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString chemin = dossier.filePath("cas.bmp");
        ASSERT_TRUE(test::EcrireOctets(chemin, c.contenu));
        const QImage attendue = LoadPicture(chemin);
        const ImageHote ouverte = OuvrirPicture(chemin).value();
        EXPECT_EQ(ouverte.Taille(), attendue.size());
        EXPECT_EQ(ouverte.Pixels().size(), attendue.size());
        EXPECT_EQ(ouverte.Pixels().format(), attendue.format());
        if (c.complet) {
            EXPECT_EQ(ouverte.Pixels(), attendue);
        }
    }
}

// Catches a picture whose file went away before it was drawn bringing the drawing down; and one opened into
// a row that does not take its size and Tag at once, or draws otherwise than the pixels loaded at once.
TEST(Images, OuvertureDansLesControles)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("onde.bmp");
    SavePicture(Dessin(), chemin);
    test::ContexteTest t;
    FenetreHote& principal = t.hote.Fenetre("FrmPrincipal");
    const TableauControles lignes = principal.Controles("ImgEnt");
    lignes(0).Stretch(false);
    ControleHote ouverte = lignes.Load(1).Picture(OuvrirPicture(chemin).value()).Tag("onde").Visible(true);
    EXPECT_EQ(ouverte.Width(), 67 * 15);
    EXPECT_EQ(ouverte.Height(), 40 * 15);
    const QImage avecOuverture = renderWindow(principal);
    ouverte.Picture(LoadPicture(chemin));
    EXPECT_EQ(avecOuverture, renderWindow(principal));
    EXPECT_EQ(ouverte.Picture(), LoadPicture(chemin));

    ControleHote partie = lignes.Load(2).Picture(OuvrirPicture(chemin).value()).Visible(true);
    ASSERT_TRUE(QFile::remove(chemin));
    EXPECT_TRUE(partie.Picture().isNull());
    renderWindow(principal);
    EXPECT_EQ(partie.Width(), 67 * 15);
}

}  // namespace
}  // namespace pavelin
