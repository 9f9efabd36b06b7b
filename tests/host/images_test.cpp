// Picture files: BMP written at 24 bits, read back pixel for pixel; bad files refused cleanly.
#include "host/host_error.h"
#include "host/images.h"
#include "host/modele_hote.h"
#include "host/rendu.h"
#include "support/apercu.h"
#include "support/contexte_test.h"
#include "support/fichiers_test.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QScopeGuard>
#include <QtEndian>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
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

// Bytes this process has read so far, from files or anything else (/proc/self/io), and what reading that
// count adds to the next one.
constexpr qint64 LectureDuCompte = 256;
qint64 OctetsLus()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& ligne : io.readAll().split('\n'))
        if (ligne.startsWith("rchar: "))
            return ligne.mid(7).toLongLong();
    return -1;
}

// The headers of a 24-bit BMP of that size (as SavePicture writes them), for a file that holds all its rows.
QByteArray EnteteBmp(int largeur, int hauteur)
{
    QByteArray entete;
    QBuffer tampon(&entete);
    tampon.open(QIODevice::WriteOnly);
    EXPECT_TRUE(QImage(1, 1, QImage::Format_RGB888).save(&tampon, "BMP"));
    entete.truncate(54);
    const qint64 lignes = qint64(largeur * 3 + 3) / 4 * 4 * hauteur;
    qToLittleEndian<quint32>(quint32(54 + lignes), entete.data() + 2);
    qToLittleEndian<qint32>(largeur, entete.data() + 18);
    qToLittleEndian<qint32>(hauteur, entete.data() + 22);
    qToLittleEndian<quint32>(quint32(lignes), entete.data() + 34);
    return entete;
}

// A 24-bit BMP of that size whose rows are a hole in the file: it costs no disk, however large.
bool EcrireBmpCreux(const QString& chemin, int largeur, int hauteur)
{
    const QByteArray entete = EnteteBmp(largeur, hauteur);
    return test::EcrireOctets(chemin, entete) && QFile::resize(chemin, qFromLittleEndian<quint32>(entete.data() + 2));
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

// What a file opened as a picture has become before its first drawing.
struct Changement {
    const char* nom;
    std::function<bool(const QString&)> faire;
    bool dessinee;   // the picture as it was opened is still drawn
};

void PrintTo(const Changement& c, std::ostream* flux)
{
    *flux << c.nom;
}

class PictureChangee : public testing::TestWithParam<Changement> {};

// Catches a picture decoded at its first drawing from whatever its file has become since it was checked: a
// file grown, shrunk or swapped must draw nothing, as a file gone does, and be read no further than the
// bytes checked at the opening (a file grown to gigabytes was read whole, or threw out of the drawing).
TEST_P(PictureChangee, RienQueCeQuiAEteVerifie)
{
    const Changement& c = GetParam();
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("onde.Bmp");
    SavePicture(Dessin(), chemin);
    const qint64 verifie = QFileInfo(chemin).size();
    const QImage attendue = LoadPicture(chemin);
    test::ContexteTest t;
    FenetreHote& principal = t.hote.Fenetre("FrmPrincipal");
    const TableauControles lignes = principal.Controles("ImgEnt");
    lignes(0).Stretch(false);
    ControleHote ouverte = lignes.Load(1).Picture(OuvrirPicture(chemin).value()).Visible(true);
    ASSERT_TRUE(c.faire(chemin));

    const qint64 avant = OctetsLus();
    const QImage pixels = ouverte.Picture();
    EXPECT_LE(OctetsLus() - avant, verifie + LectureDuCompte);
    const QImage rendu = renderWindow(principal);
    test::EnregistrerApercu(rendu, QStringLiteral("picture_changee_") + QLatin1String(c.nom));
    if (c.dessinee) {
        EXPECT_EQ(pixels, attendue);
        return;
    }
    EXPECT_TRUE(pixels.isNull());
    // The row draws as one with no picture, as when its file is gone.
    ouverte.Picture(ImageHote());
    EXPECT_EQ(rendu, renderWindow(principal));
}

INSTANTIATE_TEST_SUITE_P(
    Images, PictureChangee,
    testing::Values(
        Changement{"inchange", [](const QString&) { return true; }, true},
        Changement{"grandi", [](const QString& chemin) { return QFile::resize(chemin, qint64(256) << 20); }, false},
        Changement{"raccourci", [](const QString& chemin) { return QFile::resize(chemin, QFileInfo(chemin).size() / 2); }, false},
        // The rows the file holds fit 40 x 67 pixels too: only the headers tell the pictures apart.
        Changement{"autre_entete_meme_longueur",
                   [](const QString& chemin) {
                       QByteArray octets = test::LireOctets(chemin);
                       qToLittleEndian<qint32>(40, octets.data() + 18);
                       qToLittleEndian<qint32>(67, octets.data() + 22);
                       return test::EcrireOctets(chemin, octets);
                   },
                   false},
        Changement{"remplace_par_30000_x_30000",
                   [](const QString& chemin) { return QFile::remove(chemin) && EcrireBmpCreux(chemin, 30000, 30000); },
                   false}),
    [](const testing::TestParamInfo<Changement>& info) { return std::string(info.param.nom); });

// Catches an opening that accepts, to decode later, a picture that the loading refuses for its size: Qt
// decodes no picture past its allocation limit, whose pixels were then read at the first drawing for nothing.
TEST(Images, OuvertureRefuseLaTailleQueLeChargementRefuse)
{
    QTemporaryDir dossier;
    const QString immense = dossier.filePath("immense.Bmp");
    ASSERT_TRUE(EcrireBmpCreux(immense, 16000, 16000));
    EXPECT_THROW(LoadPicture(immense), HostError);
    const qint64 avant = OctetsLus();
    EXPECT_FALSE(OuvrirPicture(immense));
    EXPECT_LE(OctetsLus() - avant, 14 + 124 + LectureDuCompte);   // the longest BMP headers at most

    // The opening and the loading draw the line at the same place, wherever the limit is.
    const int limite = QImageReader::allocationLimit();
    const auto retablir = qScopeGuard([limite] { QImageReader::setAllocationLimit(limite); });
    QImageReader::setAllocationLimit(1);
    struct Cas {
        int largeur, hauteur;
        bool pris;
    };
    for (const Cas& c : {Cas{512, 512, true}, Cas{512, 513, false}, Cas{513, 511, true}, Cas{513, 512, false},
                         Cas{1, 262144, true}, Cas{1, 262145, false}}) {
        SCOPED_TRACE(testing::Message() << c.largeur << " x " << c.hauteur);
        const QString chemin = dossier.filePath(QStringLiteral("%1x%2.Bmp").arg(c.largeur).arg(c.hauteur));
        ASSERT_TRUE(EcrireBmpCreux(chemin, c.largeur, c.hauteur));
        bool charge = true;
        try {
            LoadPicture(chemin);
        } catch (const HostError&) {
            charge = false;
        }
        EXPECT_EQ(charge, c.pris);
        const std::optional<ImageHote> ouverte = OuvrirPicture(chemin);
        ASSERT_EQ(ouverte.has_value(), c.pris);
        if (ouverte) {
            EXPECT_EQ(ouverte->Pixels().size(), QSize(c.largeur, c.hauteur));
        }
    }
}

}  // namespace
}  // namespace pavelin
