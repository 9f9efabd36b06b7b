#include "converter/barre_progression.h"
#include "converter/detourage.h"
#include "converter/frm_convers.h"
#include "support/contexte_test.h"
#include "support/fabrique_wav.h"
#include "support/fake_lecteur.h"
#include "support/fichiers_test.h"
#include "wav/acces_wav.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace pavelin {
namespace {

const QString Placeholder = QStringLiteral("Choisissez un fichier audio à convertir ---->");

EnteteWav Entete(std::int16_t format, std::int16_t canaux, std::int32_t frequence, std::int16_t bits,
                 std::int32_t tailleData)
{
    EnteteWav e;
    e.Riff = {'R', 'I', 'F', 'F'};
    e.Wave = {'W', 'A', 'V', 'E'};
    e.Fmt = {'f', 'm', 't', ' '};
    e.Data = {'d', 'a', 't', 'a'};
    e.TailleFmt = 16;
    e.FormatAudio = format;
    e.NbCanaux = canaux;
    e.Frequence = frequence;
    e.BitsParEch = bits;
    e.AlignBloc = static_cast<std::int16_t>(canaux * bits / 8);
    e.OctetsParSec = frequence * e.AlignBloc;
    e.TailleData = tailleData;
    e.TailleRiff = tailleData + 36;
    return e;
}

// A 16-bit stereo file of `trames` frames of silence.
EnteteWav Stereo16(std::int32_t trames) { return Entete(1, 2, 44100, 16, trames * 4); }

// The window on a fresh program state with scripted dialogs and player.
class FenetreConversion : public testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    template <class T = QWidget>
    T* Controle(const QString& nom)
    {
        T* controle = fenetre.findChild<T*>(nom);
        EXPECT_NE(controle, nullptr) << qPrintable(nom);
        return controle;
    }

    void Cliquer(const QString& nom, Qt::MouseButton bouton = Qt::LeftButton)
    {
        QTest::mouseClick(Controle(nom), bouton);
    }

    // The open button with the dialog answering `fichier` (empty: cancelled).
    void Ouvrir(const QString& fichier)
    {
        contexte.dialogues.fichiersChoisis.push_back(fichier);
        Cliquer(QStringLiteral("ImgBtn(3)"));
    }

    // A WAV file in the test's folder: the header, then `octetsData` bytes of silence.
    QString EcrireWav(const QString& nom, const EnteteWav& entete, qint64 octetsData = 0)
    {
        const QString chemin = dossier.filePath(nom);
        QFile fichier(chemin);
        EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(OctetsEntete(entete));
        fichier.write(QByteArray(octetsData, '\0'));
        return chemin;
    }

    QStringList Valeurs()
    {
        QStringList valeurs;
        for (int i = 1; i <= 5; ++i)
            valeurs << Controle<QLineEdit>(QStringLiteral("Text%1").arg(i))->text();
        return valeurs;
    }

    bool Visible(const QString& nom) { return !Controle(nom)->isHidden(); }

    test::ContexteTest contexte;
    test::FakeLecteur lecteur;
    FrmConvers fenetre{contexte.ctx, lecteur};
    QTemporaryDir dossier;
};

QString TexteDe(const QWidget* controle)
{
    if (const auto* label = qobject_cast<const QLabel*>(controle))
        return label->text();
    if (const auto* zone = qobject_cast<const QLineEdit*>(controle))
        return zone->text();
    if (const auto* case_ = qobject_cast<const QCheckBox*>(controle))
        return case_->text();
    return QString();
}

struct Place {
    const char* nom;
    QRect rectangle;
    const char* texte;
    bool visible;
    const char* bulle;
};

void PrintTo(const Place& p, std::ostream* os) { *os << p.nom; }

class DispositionFenetre : public FenetreConversion, public testing::WithParamInterface<Place> {};

// Catches a control missing, misplaced, mislabelled, shown when it should not (or the reverse), or
// laid outside the skin that carries and clips every control.
TEST_P(DispositionFenetre, ControlStartsAtItsPlaceWithItsContent)
{
    const Place& p = GetParam();
    const QWidget* controle = Controle(QString::fromUtf8(p.nom));
    ASSERT_NE(controle, nullptr);
    EXPECT_EQ(controle->geometry(), p.rectangle);
    EXPECT_EQ(TexteDe(controle), QString::fromUtf8(p.texte));
    EXPECT_EQ(!controle->isHidden(), p.visible);
    EXPECT_EQ(controle->toolTip(), QString::fromUtf8(p.bulle));
    if (QString::fromUtf8(p.nom) != QStringLiteral("Picture1")) {
        EXPECT_EQ(controle->parentWidget(), Controle(QStringLiteral("Picture1")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    FrmConvers, DispositionFenetre,
    testing::Values(
        Place{"Picture1", {0, 0, 631, 261}, "", true, ""},
        Place{"Label3(0)", {11, 5, 106, 14}, "Convertir un entretien", true, ""},
        Place{"lbl_fermer(0)", {600, 0, 33, 29}, "", true, ""},
        Place{"Imagetitre(1)", {8, 24, 617, 63}, "", true, ""},
        Place{"ImgMedia(1)", {16, 32, 41, 41}, "", true, "Redémarrer la lecture"},
        Place{"ImgMedia(4)", {16, 32, 41, 41}, "", false, "Pause"},
        Place{"Label3(1)", {72, 44, 38, 14}, "Fichier :", true, ""},
        Place{"Image1", {120, 40, 396, 26}, "", true, ""},
        Place{"TxtFichConvert", {128, 45, 385, 18}, "Choisissez un fichier audio à convertir ---->", true, ""},
        Place{"ImgBtn(3)", {528, 32, 94, 45}, "", true, "Ouvrir un fichier"},
        Place{"ImgBtn(2)", {528, 32, 94, 45}, "", true, "Ouvrir la fenêtre de saisie"},
        Place{"ProgressBar1", {8, 87, 619, 4}, "", false, ""},
        Place{"Label3(2)", {24, 96, 39, 14}, "Format :", true, ""},
        Place{"Text1", {72, 96, 65, 19}, "", true, ""},
        Place{"Label3(6)", {24, 112, 37, 14}, "Fréqu. :", true, ""},
        Place{"Text2", {72, 112, 57, 19}, "", true, ""},
        Place{"Label3(3)", {24, 128, 43, 14}, "Canaux :", true, ""},
        Place{"Text3", {72, 128, 33, 19}, "", true, ""},
        Place{"Label3(4)", {24, 144, 30, 14}, "Type :", true, ""},
        Place{"Text4", {72, 144, 57, 19}, "", true, ""},
        Place{"Label3(5)", {24, 160, 35, 14}, "Durée :", true, ""},
        Place{"Text5", {72, 160, 57, 19}, "", true, ""},
        Place{"Label3(7)", {24, 176, 47, 14}, "Effectué :", true, ""},
        Place{"LblPrc", {72, 176, 33, 17}, "", true, ""},
        Place{"Label3(8)", {24, 192, 43, 14}, "Restant :", true, ""},
        Place{"LblRest", {72, 192, 33, 17}, "", true, ""},
        Place{"ImgBtn(0)", {464, 200, 160, 48}, "", true, ""},
        Place{"ImgBtn(1)", {464, 200, 160, 48}, "", false, ""},
        Place{"ChkAjout", {24, 216, 281, 13}, "Ajouter le fichier au corpus à la fin de la conversion", false, ""}),
    [](const testing::TestParamInfo<Place>& info) {
        std::string nom = info.param.nom;
        std::replace_if(nom.begin(), nom.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return nom;
    });

int RangDEmpilement(const QWidget* controle)
{
    return int(controle->parentWidget()->children().indexOf(const_cast<QWidget*>(controle)));
}

// Catches overlapping controls stacked the wrong way round: a pressed look that does not cover the
// normal one, the open button's pressed look not hidden by the band, a value box hiding the one below it,
// or a label or picture in front of a box, the bar or a player button.
TEST_F(FenetreConversion, OverlappingControlsStackAsLaidOut)
{
    const std::pair<const char*, const char*> devantDerriere[] = {
        {"ImgMedia(4)", "ImgMedia(1)"}, {"ImgBtn(1)", "ImgBtn(0)"},      {"ImgBtn(3)", "Imagetitre(1)"},
        {"Imagetitre(1)", "ImgBtn(2)"}, {"Label3(1)", "Imagetitre(1)"}, {"Image1", "Imagetitre(1)"},
        {"TxtFichConvert", "Image1"},   {"Text5", "Text4"},              {"Text4", "Text3"},
        {"Text3", "Text2"},             {"Text2", "Text1"},              {"lbl_fermer(0)", "Imagetitre(1)"},
    };
    for (const auto& [devant, derriere] : devantDerriere) {
        SCOPED_TRACE(std::string(devant) + " / " + derriere);
        EXPECT_GT(RangDEmpilement(Controle(QString::fromUtf8(devant))), RangDEmpilement(Controle(QString::fromUtf8(derriere))));
    }
    int dernierDessine = -1;
    int premiereFenetreFille = 1 << 30;
    for (QObject* enfant : Controle(QStringLiteral("Picture1"))->children()) {
        const auto* widget = qobject_cast<QWidget*>(enfant);
        if (!widget)
            continue;
        const bool fenetreFille = !qobject_cast<const QLabel*>(widget) || widget->objectName().startsWith(u"ImgMedia");
        const int rang = RangDEmpilement(widget);
        (fenetreFille ? premiereFenetreFille : dernierDessine) =
            fenetreFille ? std::min(premiereFenetreFille, rang) : std::max(dernierDessine, rang);
    }
    EXPECT_LT(dernierDessine, premiereFenetreFille);
}

// Catches a window with a frame, the wrong size, place, caption, colour or icon, a lost outline, or
// the focus somewhere else than the skin (the file box would then lose its placeholder at once).
TEST_F(FenetreConversion, WindowOpensFramelessShapedAndPlaced)
{
    EXPECT_TRUE(fenetre.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(fenetre.size(), QSize(632, 261));
    EXPECT_EQ(fenetre.pos(), QPoint(178, 209));
    EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Conversion"));
    EXPECT_EQ(fenetre.palette().color(QPalette::Window), QColor(25, 24, 25));
    EXPECT_EQ(fenetre.windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    EXPECT_EQ(fenetre.mask(), Creer_RegionImage(QImage(QStringLiteral(":/peau.png"))));
    EXPECT_FALSE(fenetre.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(fenetre.mask().contains(QPoint(300, 130)));
    EXPECT_EQ(fenetre.focusWidget(), Controle(QStringLiteral("Picture1")));
}

// Catches captions in another font, size, weight or colour than the layout's, a title that is not
// italic, a box that the Tab key reaches, or boxes whose colours would show a frame on the panel.
TEST_F(FenetreConversion, CaptionsAndBoxesHaveTheirLooks)
{
    for (int i = 0; i <= 8; ++i) {
        const auto* legende = Controle<QLabel>(QStringLiteral("Label3(%1)").arg(i));
        SCOPED_TRACE(i);
        EXPECT_EQ(legende->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(QFontInfo(legende->font()).family(), QStringLiteral("Liberation Sans"));
        EXPECT_DOUBLE_EQ(legende->font().pointSizeF(), 8.25);
        EXPECT_EQ(legende->font().italic(), i == 0);
        EXPECT_FALSE(legende->font().bold());
        EXPECT_EQ(legende->palette().color(QPalette::WindowText), QColor(99, 99, 99));
        EXPECT_FALSE(legende->autoFillBackground());
    }
    for (const char* nom : {"LblPrc", "LblRest"}) {
        const auto* label = Controle<QLabel>(QString::fromUtf8(nom));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white)) << nom;
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8.25) << nom;
    }
    fenetre.DefinirPart(QStringLiteral("88,8%"));
    const QImage image = fenetre.grab().toImage();
    for (const auto& [nom, fond] : {std::pair{"Text1", QColor(25, 24, 25)}, std::pair{"Text5", QColor(25, 24, 25)},
                                    std::pair{"TxtFichConvert", QColor(36, 36, 36)}}) {
        const auto* zone = Controle<QLineEdit>(QString::fromUtf8(nom));
        SCOPED_TRACE(nom);
        EXPECT_EQ(image.pixelColor(zone->geometry().center() + QPoint(zone->width() / 2 - 2, 0)), fond);
        EXPECT_EQ(zone->palette().color(QPalette::Text), QColor(Qt::white));
        EXPECT_FALSE(zone->hasFrame());
        EXPECT_EQ(zone->focusPolicy(), Qt::ClickFocus);
    }
    // The value box above the share stands in front of it but lets its text show.
    const QRect part = Controle(QStringLiteral("LblPrc"))->geometry();
    bool texteVu = false;
    for (int x = part.left(); x <= part.right(); ++x)
        texteVu = texteVu || image.pixelColor(x, part.top() + 2).lightness() > 128;
    EXPECT_TRUE(texteVu);
}

// Catches a picture drawn at another size than its place expects, and a hand cursor whose hot spot
// is not on its fingertip.
TEST_F(FenetreConversion, ArtworkHasItsSizesAndTheHandPointsWithItsFingertip)
{
    const std::pair<const char*, QSize> images[] = {
        {":/peau.png", {631, 261}},          {":/bande_titre.png", {9, 63}},    {":/cadre_fichier.png", {500, 26}},
        {":/ouvrir.png", {94, 45}},          {":/ouvrir_appuye.png", {94, 45}}, {":/convertir.png", {160, 48}},
        {":/convertir_appuye.png", {160, 48}}, {":/lecture.png", {41, 41}},     {":/pause.png", {41, 41}},
        {":/icone.png", {32, 32}},           {":/main.png", {32, 32}},
    };
    for (const auto& [nom, taille] : images)
        EXPECT_EQ(QImage(QString::fromUtf8(nom)).size(), taille) << nom;
    const QCursor main = Controle(QStringLiteral("lbl_fermer(0)"))->cursor();
    EXPECT_EQ(main.hotSpot(), QPoint(5, 0));
    EXPECT_EQ(qAlpha(main.pixmap().toImage().pixel(5, 0)), 255);
    for (const char* nom : {"ImgBtn(0)", "ImgBtn(3)", "ImgMedia(1)"})
        EXPECT_EQ(Controle(QString::fromUtf8(nom))->cursor().shape(), Qt::ArrowCursor) << nom;
}

struct CasEntete {
    const char* nom;
    EnteteWav entete;
    QStringList boites;
};

void PrintTo(const CasEntete& c, std::ostream* os) { *os << c.nom; }

class OuvertureFichier : public FenetreConversion, public testing::WithParamInterface<CasEntete> {};

// Catches a wrong text in any of the five boxes: format tag, rate with its sign, channel names,
// bits, and the duration's rounding, hours, zero byte rate and data sizes of 2 GiB and more.
TEST_P(OuvertureFichier, BoxesShowTheHeaderOfTheChosenFile)
{
    const CasEntete& c = GetParam();
    Ouvrir(EcrireWav(QStringLiteral("entretien 1.wav"), c.entete));
    EXPECT_EQ(Valeurs(), c.boites);
    EXPECT_TRUE(contexte.dialogues.messages.empty());
}

EnteteWav SansDebit(EnteteWav e)
{
    e.OctetsParSec = 0;
    return e;
}

EnteteWav Debit(EnteteWav e, std::int32_t octetsParSec)
{
    e.OctetsParSec = octetsParSec;
    return e;
}

INSTANTIATE_TEST_SUITE_P(
    FrmConvers, OuvertureFichier,
    testing::Values(
        CasEntete{"stereo_16_bits", Entete(1, 2, 44100, 16, 1764000), {"WAV PCM", "44100 Hz", "Stereo", "16 bits", "00:10"}},
        CasEntete{"mono_8_bits", Entete(1, 1, 11025, 8, 6615000), {"WAV PCM", "11025 Hz", "Mono", "8 bits", "10:00"}},
        CasEntete{"virgule_flottante", Entete(3, 2, 48000, 32, 384000), {"WAV ---", "48000 Hz", "Stereo", "32 bits", "00:01"}},
        CasEntete{"une_heure", Entete(1, 2, 44100, 16, 635040000), {"WAV PCM", "44100 Hz", "Stereo", "16 bits", "1:00:00"}},
        CasEntete{"neuf_secondes_et_demie", Debit(Entete(1, 1, 1000, 8, 9500), 1000), {"WAV PCM", "1000 Hz", "Mono", "8 bits", "00:10"}},
        CasEntete{"six_canaux", Entete(1, 6, 48000, 16, 576000), {"WAV PCM", "48000 Hz", "6 canaux", "16 bits", "00:01"}},
        CasEntete{"aucun_canal", Entete(1, 0, 8000, 16, 0), {"WAV PCM", "8000 Hz", "", "16 bits", ""}},
        CasEntete{"debit_nul", SansDebit(Entete(1, 1, 8000, 8, 8000)), {"WAV PCM", "8000 Hz", "Mono", "8 bits", ""}},
        CasEntete{"frequence_negative", Entete(1, 1, -5, 8, 0), {"WAV PCM", "-5 Hz", "Mono", "8 bits", "00:00"}},
        CasEntete{"plus_de_2_Gio", Entete(1, 2, 44100, 16, std::int32_t(0xC0000000u)), {"WAV PCM", "44100 Hz", "Stereo", "16 bits", "5:04:21"}}),
    [](const testing::TestParamInfo<CasEntete>& info) { return std::string(info.param.nom); });

// Catches a dialog set up with another title, filter or extension, the box showing the whole path,
// the player not loaded or left playing, and the header not kept in the shared state. Leaves a picture
// of the window with a file opened for a person to look at.
TEST_F(FenetreConversion, OpeningAFileLoadsThePlayerStoppedAndShowsItsName)
{
    const QString chemin = EcrireWav(QStringLiteral("entretien 1.wav"), Entete(1, 2, 44100, 16, 1764000));
    Ouvrir(chemin);
    ASSERT_EQ(contexte.dialogues.ouvertures.size(), 1u);
    EXPECT_EQ(contexte.dialogues.ouvertures[0].titre, QStringLiteral("Choisissez un fichier Son"));
    EXPECT_EQ(contexte.dialogues.ouvertures[0].filtre, QStringLiteral("Fichiers WAV|*.Wav"));
    EXPECT_EQ(contexte.dialogues.ouvertures[0].extension, QStringLiteral("Wav"));
    EXPECT_EQ(Controle<QLineEdit>(QStringLiteral("TxtFichConvert"))->text(), QStringLiteral("entretien 1.wav"));
    EXPECT_EQ(lecteur.journal, (std::vector<QString>{QStringLiteral("Url ") + chemin, QStringLiteral("Stop")}));
    EXPECT_EQ(contexte.ctx.Entete.TailleData, 1764000);
    EXPECT_FALSE(Visible(QStringLiteral("ImgBtn(2)")));

    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    QImage image = fenetre.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!fenetre.mask().contains(QPoint(x, y)))
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    EXPECT_TRUE(image.save(QStringLiteral(PAVELIN_BUILD_DIR "/frm_convers_fichier_ouvert.png")));
}

// Catches a text too long for its box shown by its end (Qt leaves the cursor after a text it is given): the
// channel box would read "anaux", a long file name only its tail. Leaves a picture for a person to look at.
TEST_F(FenetreConversion, LongTextsShowTheirBeginning)
{
    Ouvrir(EcrireWav(QStringLiteral("Entretien avec Madame Berthe Lacombe, ancienne institutrice, enregistré au "
                                    "printemps à la mairie de Saint-Julien, deuxième partie.wav"),
                     Entete(1, 3, 44100, 16, 2646000)));
    ASSERT_EQ(Valeurs()[2], QStringLiteral("3 canaux"));
    for (const char* nom : {"Text1", "Text2", "Text3", "Text4", "Text5", "TxtFichConvert"})
        EXPECT_EQ(Controle<QLineEdit>(QString::fromUtf8(nom))->cursorPosition(), 0) << nom;

    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    EXPECT_TRUE(fenetre.grab().save(QStringLiteral(PAVELIN_BUILD_DIR "/frm_convers_textes_longs.png")));
}

// Catches an unreadable file blocking the window: the reader's box shows, the name and the player
// hold the new file and the boxes show the empty header.
TEST_F(FenetreConversion, UnreadableFileShowsTheZeroHeader)
{
    const QString chemin = dossier.filePath(QStringLiteral("absent.wav"));
    Ouvrir(chemin);
    ASSERT_EQ(contexte.dialogues.messages.size(), 1u);
    EXPECT_EQ(contexte.dialogues.messages[0].style, 16);
    EXPECT_EQ(Valeurs(), (QStringList{"WAV ---", "0 Hz", "", "0 bits", ""}));
    EXPECT_EQ(Controle<QLineEdit>(QStringLiteral("TxtFichConvert"))->text(), QStringLiteral("absent.wav"));
    EXPECT_EQ(lecteur.Url(), chemin);
}

// Catches a cancelled dialog that wipes the boxes, the name or the player, or that leaves the old
// file to be converted.
TEST_F(FenetreConversion, CancelledDialogKeepsTheDisplayButForgetsTheFile)
{
    const QString chemin = EcrireWav(QStringLiteral("a.wav"), Entete(1, 1, 22050, 16, 441000), 441000);
    Ouvrir(chemin);
    const QStringList avant = Valeurs();
    Ouvrir(QString());
    EXPECT_EQ(Valeurs(), avant);
    EXPECT_EQ(Controle<QLineEdit>(QStringLiteral("TxtFichConvert"))->text(), QStringLiteral("a.wav"));
    EXPECT_EQ(lecteur.Url(), chemin);
    Cliquer(QStringLiteral("ImgBtn(0)"));
    EXPECT_TRUE(contexte.dialogues.messages.empty());
    EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("a_8b.Wav"))));
}

// Catches the placeholder not cleared on entering the box, not restored on leaving it empty, or a
// file name wiped on entering the box.
TEST_F(FenetreConversion, PlaceholderLeavesOnFocusAndComesBackWhenEmpty)
{
    fenetre.show();
    fenetre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    auto* zone = Controle<QLineEdit>(QStringLiteral("TxtFichConvert"));
    QWidget* peau = Controle(QStringLiteral("Picture1"));
    EXPECT_EQ(zone->text(), Placeholder);
    QTest::mouseClick(zone, Qt::LeftButton);
    EXPECT_TRUE(zone->hasFocus());
    EXPECT_EQ(zone->text(), QString());
    QTest::mouseClick(peau, Qt::LeftButton, {}, QPoint(300, 230));
    EXPECT_TRUE(peau->hasFocus());
    EXPECT_EQ(zone->text(), Placeholder);

    QTest::mouseClick(zone, Qt::LeftButton);
    QTest::keyClicks(zone, QStringLiteral("autre"));
    QTest::mouseClick(peau, Qt::LeftButton, {}, QPoint(300, 230));
    EXPECT_EQ(zone->text(), QStringLiteral("autre"));

    Ouvrir(EcrireWav(QStringLiteral("b.wav"), Entete(1, 1, 8000, 8, 8000)));
    QTest::mouseClick(zone, Qt::LeftButton);
    EXPECT_EQ(zone->text(), QStringLiteral("b.wav"));
}

// Catches the window acting or closing while the corpus code waits with the event loop running (an import
// loading its sound): a second conversion or the end of the program in the middle of the import.
TEST_F(FenetreConversion, NothingStartsOrClosesWhileTheCorpusCodeWaits)
{
    Ouvrir(EcrireWav(QStringLiteral("c.wav"), Entete(1, 1, 8000, 16, 16000)));
    fenetre.show();
    contexte.hote.DefinirOccupe(true);
    lecteur.journal.clear();
    contexte.dialogues.fichiersChoisis.push_back(QStringLiteral("/autre.wav"));
    Cliquer(QStringLiteral("ImgBtn(3)"));
    Cliquer(QStringLiteral("ImgBtn(0)"));
    Cliquer(QStringLiteral("ImgMedia(1)"));
    Cliquer(QStringLiteral("lbl_fermer(0)"));
    EXPECT_FALSE(fenetre.close());
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_TRUE(lecteur.journal.empty());
    EXPECT_TRUE(contexte.dialogues.messages.empty());
    EXPECT_EQ(contexte.dialogues.fichiersChoisis.size(), 1u);
    contexte.hote.DefinirOccupe(false);
    EXPECT_TRUE(fenetre.close());
}

// Catches play or stop acting before a file is opened, the stop button not covering the play button,
// stop not bringing it back, or the buttons following the player instead of the clicks.
TEST_F(FenetreConversion, PlayAndStopSwapTheButtonsOnceAFileIsOpen)
{
    Cliquer(QStringLiteral("ImgMedia(1)"));
    EXPECT_TRUE(lecteur.journal.empty());
    EXPECT_FALSE(Visible(QStringLiteral("ImgMedia(4)")));

    Ouvrir(EcrireWav(QStringLiteral("c.wav"), Entete(1, 1, 8000, 16, 16000)));
    lecteur.journal.clear();
    Cliquer(QStringLiteral("ImgMedia(1)"));
    EXPECT_EQ(lecteur.journal, std::vector<QString>{QStringLiteral("Play")});
    EXPECT_TRUE(Visible(QStringLiteral("ImgMedia(4)")));

    lecteur.etat = Lecteur::Arrete;  // the sound played to its end: the stop button stays
    EXPECT_TRUE(Visible(QStringLiteral("ImgMedia(4)")));
    Ouvrir(EcrireWav(QStringLiteral("d.wav"), Entete(1, 1, 8000, 16, 16000)));
    EXPECT_TRUE(Visible(QStringLiteral("ImgMedia(4)")));

    lecteur.journal.clear();
    Cliquer(QStringLiteral("ImgMedia(4)"));
    EXPECT_EQ(lecteur.journal, std::vector<QString>{QStringLiteral("Stop")});
    EXPECT_FALSE(Visible(QStringLiteral("ImgMedia(4)")));
}

// Catches a pressed look not shown on the press, not hidden on the release, the open button's
// pressed look left behind the band, or a press on a pressed look doing something.
TEST_F(FenetreConversion, ButtonsShowTheirPressedLookWhileHeld)
{
    auto* convertir = Controle(QStringLiteral("ImgBtn(0)"));
    for (const Qt::MouseButton bouton : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(convertir, bouton);
        EXPECT_TRUE(Visible(QStringLiteral("ImgBtn(1)")));
        QTest::mouseRelease(convertir, bouton);
        EXPECT_FALSE(Visible(QStringLiteral("ImgBtn(1)")));
    }
    auto* ouvrir = Controle(QStringLiteral("ImgBtn(3)"));
    QTest::mousePress(ouvrir, Qt::LeftButton);
    EXPECT_TRUE(Visible(QStringLiteral("ImgBtn(2)")));
    EXPECT_GT(RangDEmpilement(Controle(QStringLiteral("ImgBtn(2)"))), RangDEmpilement(Controle(QStringLiteral("Imagetitre(1)"))));
    EXPECT_GT(RangDEmpilement(Controle(QStringLiteral("ImgBtn(2)"))), RangDEmpilement(ouvrir));
    QTest::mouseRelease(ouvrir, Qt::LeftButton);
    EXPECT_FALSE(Visible(QStringLiteral("ImgBtn(2)")));
    EXPECT_GT(RangDEmpilement(Controle(QStringLiteral("ImgBtn(2)"))), RangDEmpilement(ouvrir));
    EXPECT_EQ(contexte.dialogues.ouvertures.size(), 1u);

    for (const char* presse : {"ImgBtn(1)", "ImgBtn(2)"}) {
        Cliquer(QString::fromUtf8(presse));
        EXPECT_EQ(contexte.dialogues.ouvertures.size(), 1u) << presse;
    }
}

struct EtatControle {
    QString nom, texte;
    QRect place;
    bool visible;
    bool operator==(const EtatControle&) const = default;
};

std::vector<EtatControle> Etats(const QWidget& fenetre)
{
    std::vector<EtatControle> etats;
    for (const QWidget* controle : fenetre.findChildren<QWidget*>())
        etats.push_back({controle->objectName(), TexteDe(controle), controle->geometry(), !controle->isHidden()});
    return etats;
}

// Catches a drag started from a label, a picture, the band or a box (they keep the mouse) or by another
// button than the left one, a drag of the bare skin that does not follow the mouse, and a drag that
// changes any control.
TEST_F(FenetreConversion, DraggingTheBareSkinMovesTheWindowOnly)
{
    Ouvrir(EcrireWav(QStringLiteral("e.wav"), Entete(1, 2, 44100, 16, 1764000)));
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    const std::vector<EtatControle> avant = Etats(fenetre);
    QWidget* peau = Controle(QStringLiteral("Picture1"));
    for (const QPoint saisie : {QPoint(300, 10), QPoint(300, 230)}) {
        const QPoint depart = fenetre.pos();
        QTest::mousePress(peau, Qt::LeftButton, {}, saisie);
        QTest::mouseMove(peau, saisie + QPoint(40, 25));
        QTest::mouseRelease(peau, Qt::LeftButton, {}, saisie + QPoint(40, 25));
        EXPECT_EQ(fenetre.pos(), depart + QPoint(40, 25));
    }
    EXPECT_EQ(Etats(fenetre), avant);

    const QPoint depart = fenetre.pos();
    QTest::mousePress(peau, Qt::RightButton, {}, QPoint(300, 230));
    QTest::mouseMove(peau, QPoint(340, 255));
    QTest::mouseRelease(peau, Qt::RightButton, {}, QPoint(340, 255));
    EXPECT_EQ(fenetre.pos(), depart) << "right button";

    for (const char* nom : {"Label3(0)", "Label3(2)", "Imagetitre(1)", "Image1", "Text3", "ProgressBar1"}) {
        const QPoint depart = fenetre.pos();
        QWidget* controle = Controle(QString::fromUtf8(nom));
        controle->setVisible(true);
        QMouseEvent appui(QEvent::MouseButtonPress, QPointF(1, 1), controle->mapToGlobal(QPointF(1, 1)),
                          Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(controle, &appui);
        QTest::mouseMove(peau, QPoint(200, 200));
        EXPECT_EQ(fenetre.pos(), depart) << nom;
    }
}

// The buttons in the Tab sequence, in reading order: the play button, open, convert, the close mark.
const char* const OrdreTab[] = {"ImgMedia(1)", "ImgBtn(3)", "ImgBtn(0)", "lbl_fermer(0)"};

class ClavierFenetre : public FenetreConversion {
protected:
    void SetUp() override
    {
        FenetreConversion::SetUp();
        fenetre.show();
        fenetre.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    }

    // A key as the user types it: to whichever control has the focus.
    void Touche(int touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &fenetre, Qt::Key(touche), modificateurs);
    }

    QString Focus() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    // Tabs from the skin's starting focus until `nom` has the focus.
    void TabJusqua(const char* nom)
    {
        for (int i = 0; i <= int(std::size(OrdreTab)) && Focus() != QString::fromUtf8(nom); ++i)
            Touche(Qt::Key_Tab);
        ASSERT_EQ(Focus(), QString::fromUtf8(nom));
    }
};

// Catches a button the Tab key skips, a wrong order, a text box or the skin taken into the sequence, a
// Shift+Tab that does not go back, and a focus that does not show on the button's picture.
TEST_F(ClavierFenetre, TabWalksTheButtonsInReadingOrderAndShowsTheFocus)
{
    ASSERT_EQ(Focus(), QStringLiteral("Picture1"));
    const QImage sansFocus = Controle(QStringLiteral("ImgBtn(3)"))->grab().toImage();
    QStringList avant, arriere;
    for (int i = 0; i < 2 * int(std::size(OrdreTab)); ++i) {
        Touche(Qt::Key_Tab);
        avant << Focus();
    }
    for (int i = 0; i < int(std::size(OrdreTab)); ++i) {
        Touche(Qt::Key_Backtab, Qt::ShiftModifier);
        arriere << Focus();
    }
    QStringList attendu;
    for (const char* nom : OrdreTab)
        attendu << QString::fromUtf8(nom);
    EXPECT_EQ(avant, attendu + attendu);
    // Back from the close mark, round to it again.
    EXPECT_EQ(arriere, (QStringList{attendu[2], attendu[1], attendu[0], attendu[3]}));

    TabJusqua("ImgBtn(3)");
    const QImage avecFocus = Controle(QStringLiteral("ImgBtn(3)"))->grab().toImage();
    EXPECT_NE(avecFocus, sansFocus);
    EXPECT_TRUE(avecFocus.save(QStringLiteral(PAVELIN_BUILD_DIR "/frm_convers_focus_ouvrir.png")));
    EXPECT_TRUE(fenetre.grab().save(QStringLiteral(PAVELIN_BUILD_DIR "/frm_convers_focus.png")));
}

struct CasTouche {
    const char* nom;
    Qt::Key touche;
};

void PrintTo(const CasTouche& c, std::ostream* os) { *os << c.nom; }

class ToucheBouton : public ClavierFenetre, public testing::WithParamInterface<CasTouche> {};

// Catches Space or Return not pressing the button with the focus, pressing it otherwise than its mouse
// click does, a held key pressing again and again, or the play and stop buttons losing the focus when
// they swap.
TEST_P(ToucheBouton, SpaceAndReturnPressTheFocusedButtonAsItsClick)
{
    const CasTouche& c = GetParam();
    const QString source = EcrireWav(QStringLiteral("k.wav"), Stereo16(1000), 4000);
    ASSERT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("k_8b.Wav"))));
    contexte.dialogues.fichiersChoisis.push_back(source);
    TabJusqua("ImgBtn(3)");
    Touche(c.touche);
    ASSERT_EQ(contexte.dialogues.ouvertures.size(), 1u);
    EXPECT_EQ(Controle<QLineEdit>(QStringLiteral("TxtFichConvert"))->text(), QStringLiteral("k.wav"));
    EXPECT_EQ(Valeurs()[2], QStringLiteral("Stereo"));
    EXPECT_FALSE(Visible(QStringLiteral("ImgBtn(2)")));

    QKeyEvent tenue(QEvent::KeyPress, c.touche, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(QApplication::focusWidget(), &tenue);
    EXPECT_EQ(contexte.dialogues.ouvertures.size(), 1u) << "held key";

    TabJusqua("ImgBtn(0)");
    Touche(c.touche);
    EXPECT_EQ(QFileInfo(dossier.filePath(QStringLiteral("k_8b.Wav"))).size(), 44 + 1000);
    EXPECT_FALSE(Visible(QStringLiteral("ImgBtn(1)")));

    TabJusqua("ImgMedia(1)");
    lecteur.journal.clear();
    Touche(c.touche);
    EXPECT_EQ(lecteur.journal, std::vector<QString>{QStringLiteral("Play")});
    EXPECT_EQ(Focus(), QStringLiteral("ImgMedia(4)"));
    Touche(c.touche);
    EXPECT_EQ(lecteur.journal, (std::vector<QString>{QStringLiteral("Play"), QStringLiteral("Stop")}));
    EXPECT_EQ(Focus(), QStringLiteral("ImgMedia(1)"));

    TabJusqua("lbl_fermer(0)");
    Touche(c.touche);
    EXPECT_FALSE(fenetre.isVisible());
}

INSTANTIATE_TEST_SUITE_P(FrmConvers, ToucheBouton,
                         testing::Values(CasTouche{"espace", Qt::Key_Space}, CasTouche{"entree", Qt::Key_Return},
                                         CasTouche{"entree_pave", Qt::Key_Enter}),
                         [](const testing::TestParamInfo<CasTouche>& info) { return std::string(info.param.nom); });

// Catches the standard open and close shortcuts missing, or acting otherwise than the buttons: Ctrl+O
// opens the dialog; the platform's quit and close keys (Ctrl+Q and Ctrl+W on Linux desktops; the test
// platform knows Ctrl+W and Ctrl+F4) close the window by themselves, with no window manager.
TEST_F(ClavierFenetre, StandardShortcutsOpenAndClose)
{
    Touche(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(contexte.dialogues.ouvertures.size(), 1u);
    const QList<QKeySequence> fermetures =
        QKeySequence::keyBindings(QKeySequence::Quit) + QKeySequence::keyBindings(QKeySequence::Close);
    EXPECT_TRUE(fermetures.contains(QKeySequence(Qt::CTRL | Qt::Key_W)));
    for (const QKeySequence& fermeture : fermetures) {
        SCOPED_TRACE(fermeture.toString().toStdString());
        fenetre.show();
        fenetre.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
        QTest::keySequence(QApplication::focusWidget(), fermeture);
        EXPECT_FALSE(fenetre.isVisible());
    }
}

QAccessibleInterface* Acces(QWidget* controle) { return QAccessible::queryAccessibleInterface(controle); }

struct CasBoutonAccessible {
    const char* controle;
    const char* nom;
};

// Catches a button that a screen reader sees as a picture or a text, with no name or another, or with
// no press action; and a press action that does not do what the click does.
TEST_F(FenetreConversion, ScreenReadersFindNamedPushButtons)
{
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    const CasBoutonAccessible boutons[] = {
        {"ImgMedia(1)", "Lecture"}, {"ImgMedia(4)", "Pause"}, {"ImgBtn(3)", "Ouvrir…"},
        {"ImgBtn(0)", "Convertir"}, {"lbl_fermer(0)", "Fermer"},
    };
    for (const auto& [controle, nom] : boutons) {
        SCOPED_TRACE(controle);
        QAccessibleInterface* acces = Acces(Controle(QString::fromUtf8(controle)));
        ASSERT_NE(acces, nullptr);
        EXPECT_EQ(acces->role(), QAccessible::Button);
        EXPECT_EQ(acces->text(QAccessible::Name), QString::fromUtf8(nom));
        ASSERT_NE(acces->actionInterface(), nullptr);
        EXPECT_TRUE(acces->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    EXPECT_EQ(Acces(Controle(QStringLiteral("ImgMedia(1)")))->text(QAccessible::Description),
              QStringLiteral("Redémarrer la lecture"));
    EXPECT_TRUE(Acces(Controle(QStringLiteral("ImgBtn(3)")))
                    ->actionInterface()
                    ->keyBindingsForAction(QAccessibleActionInterface::pressAction())
                    .contains(QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText)));
    for (const char* image : {"ImgBtn(1)", "ImgBtn(2)", "Imagetitre(1)"})
        EXPECT_NE(Acces(Controle(QString::fromUtf8(image)))->role(), QAccessible::Button) << image;

    const QString chemin = EcrireWav(QStringLiteral("l.wav"), Entete(1, 1, 8000, 16, 16000));
    contexte.dialogues.fichiersChoisis.push_back(chemin);
    Acces(Controle(QStringLiteral("ImgBtn(3)")))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(lecteur.Url(), chemin);
    EXPECT_FALSE(Acces(Controle(QStringLiteral("ImgMedia(1)")))->state().invisible);
    Acces(Controle(QStringLiteral("ImgMedia(1)")))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(Visible(QStringLiteral("ImgMedia(4)")));
    EXPECT_TRUE(Acces(Controle(QStringLiteral("ImgMedia(1)")))->state().invisible) << "covered by the stop button";
}

// Catches a value a screen reader reads without its caption, a share or time left without its text, and
// a progress bar with no value.
TEST_F(FenetreConversion, ScreenReadersReadEachValueByItsCaption)
{
    Ouvrir(EcrireWav(QStringLiteral("m.wav"), Entete(1, 2, 44100, 16, 1764000)));
    const std::pair<const char*, const char*> valeurs[] = {
        {"Text1", "Format"}, {"Text2", "Fréquence"}, {"Text3", "Canaux"},
        {"Text4", "Type"},   {"Text5", "Durée"},     {"LblPrc", "Effectué"}, {"LblRest", "Restant"},
    };
    fenetre.DefinirPart(QStringLiteral("4,5%"));
    fenetre.DefinirReste(QStringLiteral("00:07"));
    for (const auto& [controle, legende] : valeurs) {
        SCOPED_TRACE(controle);
        QWidget* widget = Controle(QString::fromUtf8(controle));
        EXPECT_EQ(Acces(widget)->text(QAccessible::Name), QString::fromUtf8(legende));
        EXPECT_EQ(Acces(widget)->text(QAccessible::Value), TexteDe(widget));
        EXPECT_FALSE(TexteDe(widget).isEmpty());
    }
    fenetre.DefinirProgressionMax(44);
    fenetre.DefinirProgressionValeur(11);
    QAccessibleInterface* barre = Acces(Controle(QStringLiteral("ProgressBar1")));
    EXPECT_EQ(barre->role(), QAccessible::ProgressBar);
    ASSERT_NE(barre->valueInterface(), nullptr);
    EXPECT_EQ(barre->valueInterface()->currentValue().toInt(), 11);
    EXPECT_EQ(barre->valueInterface()->maximumValue().toInt(), 44);
    EXPECT_EQ(barre->valueInterface()->minimumValue().toInt(), 0);
    EXPECT_EQ(barre->text(QAccessible::Value), QStringLiteral("25 %"));
}

// The controls' states by name, but for the open button's pressed look: a press of that button brings it to
// the front and hides it, a drop presses nothing.
std::vector<EtatControle> EtatsSansAppui(const QWidget& fenetre)
{
    std::vector<EtatControle> etats = Etats(fenetre);
    std::erase_if(etats, [](const EtatControle& e) { return e.nom == QStringLiteral("ImgBtn(2)"); });
    std::sort(etats.begin(), etats.end(), [](const EtatControle& a, const EtatControle& b) { return a.nom < b.nom; });
    return etats;
}

void PrintTo(const EtatControle& e, std::ostream* os)
{
    *os << e.nom.toStdString() << " \"" << e.texte.toStdString() << "\" " << (e.visible ? "visible" : "cache");
}

// A drag of `fichiers` onto `cible`, at its middle, offering the file manager's usual actions.
class Glisser {
public:
    Glisser(QWidget* cible, const QList<QUrl>& adresses) : m_cible(cible) { m_donnees.setUrls(adresses); }
    Glisser(QWidget* cible, const QStringList& fichiers) : Glisser(cible, Adresses(fichiers)) {}

    bool Entrer()
    {
        QDragEnterEvent entree(Milieu(), Actions, &m_donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_cible, &entree);
        m_action = entree.dropAction();
        return entree.isAccepted();
    }

    bool Deposer()
    {
        QDropEvent depot(Milieu(), Actions, &m_donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_cible, &depot);
        m_action = depot.dropAction();
        return depot.isAccepted();
    }

    Qt::DropAction Action() const { return m_action; }

private:
    static constexpr Qt::DropActions Actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    static QList<QUrl> Adresses(const QStringList& fichiers)
    {
        QList<QUrl> adresses;
        for (const QString& fichier : fichiers)
            adresses << QUrl::fromLocalFile(fichier);
        return adresses;
    }
    QPoint Milieu() const { return m_cible->rect().center(); }

    QWidget* m_cible;
    QMimeData m_donnees;
    Qt::DropAction m_action = Qt::IgnoreAction;
};

// Catches a dropped WAV file taken otherwise than the same file chosen in the dialog (name, boxes,
// header, player, the file to convert), a drop taken as a move (the file manager would delete the
// file), a control that keeps the drop to itself, and anything but one WAV file let in.
TEST_F(FenetreConversion, DroppedWavFileIsTakenAsTheDialogsChoice)
{
    const QString wav = EcrireWav(QStringLiteral("n.WAV"), Stereo16(1000), 4000);
    test::ContexteTest contexteDialogue;
    test::FakeLecteur lecteurDialogue;
    FrmConvers parDialogue(contexteDialogue.ctx, lecteurDialogue);
    contexteDialogue.dialogues.fichiersChoisis.push_back(wav);
    QTest::mouseClick(parDialogue.findChild<QWidget*>(QStringLiteral("ImgBtn(3)")), Qt::LeftButton);

    EXPECT_FALSE(Controle(QStringLiteral("TxtFichConvert"))->acceptDrops());
    for (const char* cible : {"TxtFichConvert", "Text3", "Picture1", "ImgBtn(0)", "Label3(2)"}) {
        SCOPED_TRACE(cible);
        Glisser glisser(Controle(QString::fromUtf8(cible)), QStringList{wav});
        ASSERT_TRUE(glisser.Entrer());
        EXPECT_EQ(glisser.Action(), Qt::CopyAction);
        ASSERT_TRUE(glisser.Deposer());
        EXPECT_EQ(glisser.Action(), Qt::CopyAction);
        EXPECT_EQ(EtatsSansAppui(fenetre), EtatsSansAppui(parDialogue));
        EXPECT_EQ(lecteur.journal, lecteurDialogue.journal);
        EXPECT_EQ(OctetsEntete(contexte.ctx.Entete), OctetsEntete(contexteDialogue.ctx.Entete));
        lecteur.journal.clear();
    }
    EXPECT_TRUE(contexte.dialogues.ouvertures.empty());

    // The dropped file is the one the convert button converts.
    Cliquer(QStringLiteral("ImgBtn(0)"));
    EXPECT_TRUE(QFile::exists(dossier.filePath(QStringLiteral("n_8b.Wav"))));
    contexte.dialogues.messages.clear();

    const QString texte = dossier.filePath(QStringLiteral("notes.txt"));
    QFile fichierTexte(texte);
    ASSERT_TRUE(fichierTexte.open(QIODevice::WriteOnly));
    fichierTexte.close();
    const QString autreWav = EcrireWav(QStringLiteral("o.wav"), Entete(1, 1, 8000, 8, 8000));
    QDir(dossier.path()).mkdir(QStringLiteral("dossier.wav"));
    const std::pair<const char*, QStringList> refuses[] = {
        {"texte", {texte}},
        {"deux_wav", {wav, autreWav}},
        {"dossier", {dossier.filePath(QStringLiteral("dossier.wav"))}},
        {"absent", {dossier.filePath(QStringLiteral("absent.wav"))}},
    };
    const std::vector<EtatControle> avant = Etats(fenetre);
    for (const auto& [cas, fichiers] : refuses) {
        SCOPED_TRACE(cas);
        Glisser glisser(Controle(QStringLiteral("TxtFichConvert")), fichiers);
        EXPECT_FALSE(glisser.Entrer());
        EXPECT_FALSE(glisser.Deposer());
    }
    EXPECT_EQ(Etats(fenetre), avant);
    EXPECT_TRUE(contexte.dialogues.messages.empty());
}

// Catches a drop of a file of this machine written with a host ("localhost", the machine's name, as some
// programs write them) refused without a word, or another machine's file taken for a local one.
TEST_F(FenetreConversion, DroppedAddressesOfThisMachineAreLocalFiles)
{
    const QString wav = EcrireWav(QStringLiteral("n w.wav"), Stereo16(1000), 4000);
    const struct { QString hote; bool local; } cas[] = {
        {QString(), true},
        {QStringLiteral("localhost"), true},
        {QStringLiteral("LocalHost"), true},
        {QSysInfo::machineHostName(), true},
        {QStringLiteral("autre-machine.example"), false},
        {QStringLiteral("192.0.2.1"), false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.hote.toStdString());
        if (c.hote.isEmpty() && &c != &cas[0])
            continue;  // no machine name: nothing more to try
        QUrl adresse;
        adresse.setScheme(QStringLiteral("file"));
        adresse.setHost(c.hote);
        adresse.setPath(wav);
        Glisser glisser(Controle(QStringLiteral("TxtFichConvert")), QList<QUrl>{adresse});
        lecteur.journal.clear();
        EXPECT_EQ(glisser.Entrer(), c.local);
        EXPECT_EQ(glisser.Deposer(), c.local);
        EXPECT_EQ(lecteur.journal, c.local ? (std::vector<QString>{QStringLiteral("Url ") + wav, QStringLiteral("Stop")})
                                           : std::vector<QString>());
    }
    EXPECT_EQ(Valeurs(), (QStringList{"WAV PCM", "44100 Hz", "Stereo", "16 bits", "00:00"}));
    EXPECT_TRUE(contexte.dialogues.messages.empty());
}

class NomChoisi : public FenetreConversion, public testing::WithParamInterface<const char*> {};

// Catches a name the user may choose read as a corpus path: a hidden file refused, a '\\' taken for a
// folder separator (the reader's box, or the file of that name in a folder read instead, the file box
// showing what follows the '\\'); by the dialog or by a drop alike.
TEST_P(NomChoisi, IsTakenAsItIs)
{
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("avant")));
    const QString autre = EcrireWav(QStringLiteral("avant/apres.wav"), Entete(1, 1, 8000, 8, 8000));
    const QString choisi = EcrireWav(QString::fromUtf8(GetParam()), Stereo16(441000));
    const auto verifier = [&] {
        EXPECT_EQ(Valeurs(), (QStringList{"WAV PCM", "44100 Hz", "Stereo", "16 bits", "00:10"}));
        EXPECT_EQ(Controle<QLineEdit>(QStringLiteral("TxtFichConvert"))->text(), QString::fromUtf8(GetParam()));
        EXPECT_EQ(lecteur.Url(), choisi);
        EXPECT_TRUE(contexte.dialogues.messages.empty());
    };
    Ouvrir(choisi);
    verifier();
    Ouvrir(autre);
    Glisser glisser(Controle(QStringLiteral("TxtFichConvert")), QStringList{choisi});
    ASSERT_TRUE(glisser.Entrer());
    ASSERT_TRUE(glisser.Deposer());
    verifier();
}

INSTANTIATE_TEST_SUITE_P(FrmConvers, NomChoisi, testing::Values(".entretien.wav", "avant\\apres.wav"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param[0] == '.' ? "cache" : "barre_oblique_inverse");
                         });

// Catches a window drawn opaque outside the skin's outline (a black rectangle where the compositor
// honours transparency) or transparent inside it, and an outline no longer shaping it.
TEST_F(FenetreConversion, OutsideTheOutlineTheWindowIsTransparent)
{
    EXPECT_TRUE(fenetre.testAttribute(Qt::WA_TranslucentBackground));
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    const QImage image = fenetre.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRegion region = Creer_RegionImage(QImage(QStringLiteral(":/peau.png")));
    EXPECT_EQ(fenetre.mask(), region);
    int dehors = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool dedans = region.contains(QPoint(x, y));
            dehors += !dedans;
            if (qAlpha(image.pixel(x, y)) != (dedans ? 255 : 0)) {
                ADD_FAILURE() << x << ", " << y << " alpha " << qAlpha(image.pixel(x, y));
                return;
            }
        }
    EXPECT_GT(dehors, 0);
}

// Catches the close hot spot not closing the window, not ending the program (the last window must go)
// or leaving the sound playing.
TEST_F(FenetreConversion, CloseHotSpotEndsTheProgramAlsoDuringPlayback)
{
    Ouvrir(EcrireWav(QStringLiteral("f.wav"), Entete(1, 1, 8000, 16, 16000)));
    Cliquer(QStringLiteral("ImgMedia(1)"));
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    lecteur.journal.clear();
    // The event loop ends (0) when the click closes the program's last window, else the guard ends it (1).
    QTimer::singleShot(0, &fenetre, [this] { Cliquer(QStringLiteral("lbl_fermer(0)")); });
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    garde.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(lecteur.journal, std::vector<QString>{QStringLiteral("Stop")});
}

// Catches the convert button not running the conversion on the chosen file with either mouse button,
// not converting it again on a second press, or the progress display not left as the last update set it.
TEST_F(FenetreConversion, ConvertButtonConvertsTheChosenFileWithAnyButton)
{
    const QString source = EcrireWav(QStringLiteral("g.wav"), Stereo16(50000), 200000);
    const QString sortie = dossier.filePath(QStringLiteral("g_8b.Wav"));
    Ouvrir(source);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    for (const Qt::MouseButton bouton : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(bouton);
        QFile::remove(sortie);
        contexte.dialogues.messages.clear();
        Cliquer(QStringLiteral("ImgBtn(0)"), bouton);
        EXPECT_EQ(QFileInfo(sortie).size(), 44 + 50000);
        ASSERT_EQ(contexte.dialogues.messages.size(), 1u);
        EXPECT_TRUE(contexte.dialogues.messages[0].texte.startsWith(QStringLiteral("La converstion est maintenant terminée.\r")));
        EXPECT_EQ(contexte.dialogues.messages[0].style, 65);
        EXPECT_FALSE(Visible(QStringLiteral("ProgressBar1")));
        EXPECT_FALSE(Visible(QStringLiteral("ImgBtn(1)")));
        EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Conversion... 80,0%"));
        EXPECT_EQ(Controle<QLabel>(QStringLiteral("LblPrc"))->text(), QStringLiteral("80,0%"));
        EXPECT_TRUE(fenetre.isVisible());
    }
    // The boxes keep the file as it was opened, not the converted header the conversion leaves behind.
    EXPECT_EQ(Valeurs(), (QStringList{"WAV PCM", "44100 Hz", "Stereo", "16 bits", "00:01"}));
    EXPECT_EQ(contexte.ctx.Entete.BitsParEch, 8);
}

// Catches the convert button doing anything before a file has been chosen.
TEST_F(FenetreConversion, ConvertButtonDoesNothingBeforeAFileIsChosen)
{
    Cliquer(QStringLiteral("ImgBtn(0)"));
    EXPECT_TRUE(contexte.dialogues.messages.empty());
    EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Conversion"));
}

// Catches the ticked add-to-corpus box not handing the converted file to the import, or the window
// staying open after the hand-over.
TEST_F(FenetreConversion, TickedAddToCorpusHandsTheFileOverAndCloses)
{
    QStringList importes;
    contexte.ctx.importerFichierSon = [&importes](const QString& nom) { importes << nom; };
    Ouvrir(EcrireWav(QStringLiteral("h.wav"), Stereo16(100), 400));
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    Controle<QCheckBox>(QStringLiteral("ChkAjout"))->setChecked(true);
    Cliquer(QStringLiteral("ImgBtn(0)"));
    EXPECT_EQ(importes, QStringList{dossier.filePath(QStringLiteral("h_8b.Wav"))});
    EXPECT_FALSE(fenetre.isVisible());
}

// Notes the names of the controls that get painted.
class EspionPeinture : public QObject {
public:
    explicit EspionPeinture(QStringList& peints) : m_peints(peints) {}
    bool eventFilter(QObject* objet, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_peints << objet->objectName();
        return false;
    }

private:
    QStringList& m_peints;
};

// Catches progress values landing on the wrong controls, the caption not being the window's, or the
// hidden add-to-corpus box read as ticked. Leaves a picture of the window converting.
TEST_F(FenetreConversion, ProgressDisplayShowsOnTheWindowsControls)
{
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    AffichageConversion& affichage = fenetre;
    auto* barre = Controle<BarreProgression>(QStringLiteral("ProgressBar1"));
    affichage.DefinirProgressionMax(44);
    affichage.DefinirProgressionVisible(true);
    affichage.DefinirProgressionValeur(2);
    affichage.DefinirTitre(QStringLiteral("Conversion... 4,5%"));
    affichage.DefinirPart(QStringLiteral("4,5%"));
    affichage.DefinirReste(QStringLiteral("00:07"));
    affichage.Repeindre();
    EXPECT_TRUE(barre->isVisible());
    EXPECT_EQ(barre->Max(), 44);
    EXPECT_EQ(barre->Valeur(), 2);
    EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Conversion... 4,5%"));
    EXPECT_EQ(affichage.Titre(), QStringLiteral("Conversion... 4,5%"));
    EXPECT_EQ(Controle<QLabel>(QStringLiteral("LblPrc"))->text(), QStringLiteral("4,5%"));
    EXPECT_EQ(Controle<QLabel>(QStringLiteral("LblRest"))->text(), QStringLiteral("00:07"));
    EXPECT_TRUE(fenetre.grab().save(QStringLiteral(PAVELIN_BUILD_DIR "/frm_convers_conversion.png")));
    affichage.DefinirProgressionVisible(false);
    EXPECT_FALSE(barre->isVisible());

    // Only what changed is painted, at once: the conversion does not return to the event loop.
    QTest::qWait(FrmConvers::PeriodeImageMs + 10);
    QStringList peints;
    EspionPeinture espion(peints);
    for (QWidget* controle : fenetre.findChildren<QWidget*>())
        controle->installEventFilter(&espion);
    affichage.DefinirPart(QStringLiteral("9,1%"));
    affichage.DefinirReste(QStringLiteral("00:07"));
    affichage.Repeindre();
    EXPECT_TRUE(peints.contains(QStringLiteral("LblPrc")));
    for (const char* autre : {"Text1", "Text3", "Label3(0)", "ImgBtn(0)", "TxtFichConvert"})
        EXPECT_FALSE(peints.contains(QString::fromUtf8(autre))) << autre;

    // A change that comes within the picture period of the last repaint is painted all the same.
    peints.clear();
    affichage.DefinirPart(QStringLiteral("9,2%"));
    affichage.Repeindre();
    QTest::qWait(FrmConvers::PeriodeImageMs + 10);
    EXPECT_TRUE(peints.contains(QStringLiteral("LblPrc")));
    EXPECT_FALSE(affichage.AjoutAuCorpusCoche());
    Controle<QCheckBox>(QStringLiteral("ChkAjout"))->setChecked(true);
    EXPECT_TRUE(affichage.AjoutAuCorpusCoche());
}

// Catches the boxes filled from fixed offsets of a Broadcast WAV, whose "bext" chunk comes before the format
// chunk (as field recorders write it): nonsense rate, channels and bits, and no duration.
TEST_F(FenetreConversion, BroadcastWavShowsItsTrueFormat)
{
    test::FabriqueWav wav;
    wav.chunksAvantFmt = test::ChunkBext("data du matin, entretien");
    wav.echantillons = QByteArray(1764000, '\0');
    const QString chemin = dossier.filePath(QStringLiteral("enregistreur.wav"));
    ASSERT_TRUE(test::EcrireOctets(chemin, wav.Octets()));
    Ouvrir(chemin);
    EXPECT_EQ(Valeurs(), (QStringList{"WAV PCM", "44100 Hz", "Stereo", "16 bits", "00:10"}));
    EXPECT_TRUE(contexte.dialogues.messages.empty());
}

struct CasFichier {
    const char* nom;
    test::FabriqueWav wav;
    qint64 octetsData;  // the samples' bytes, written as a hole after the headers
    QStringList boites;
};

void PrintTo(const CasFichier& c, std::ostream* os) { *os << c.nom; }

class FichierOuvert : public FenetreConversion, public testing::WithParamInterface<CasFichier> {};

// Catches a RIFX file's fields read little-endian (a rate of 1075773440 Hz, 256 channels, 4096 bits), and a
// duration from the record's 32-bit data size where an RF64 file's passes it.
TEST_P(FichierOuvert, BoxesShowTheFilesTrueFormatAndDuration)
{
    const CasFichier& c = GetParam();
    const QString chemin = dossier.filePath(QStringLiteral("entretien.wav"));
    ASSERT_TRUE(test::EcrireOctets(chemin, c.wav.Octets()));
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.resize(fichier.size() + c.octetsData));
    Ouvrir(chemin);
    EXPECT_EQ(Valeurs(), c.boites);
    EXPECT_TRUE(contexte.dialogues.messages.empty());
}

test::FabriqueWav Rifx()
{
    test::FabriqueWav wav;
    wav.rifx = true;
    wav.canaux = 1;
    wav.frequence = 8000;
    wav.tailleDataAnnoncee = 16000 * 75;
    return wav;
}

// 6 GiB of 16-bit stereo at 44,100 Hz: 36,521.86 seconds.
test::FabriqueWav Rf64De6Gio()
{
    test::FabriqueWav wav;
    wav.rf64 = true;
    wav.tailleDataAnnoncee = 6LL << 30;
    return wav;
}

INSTANTIATE_TEST_SUITE_P(
    FrmConvers, FichierOuvert,
    testing::Values(CasFichier{"Rifx", Rifx(), 16000 * 75, {"WAV PCM", "8000 Hz", "Mono", "16 bits", "01:15"}},
                    CasFichier{"Rf64De6Gio", Rf64De6Gio(), 6LL << 30, {"WAV PCM", "44100 Hz", "Stereo", "16 bits", "10:08:42"}}),
    [](const testing::TestParamInfo<CasFichier>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace pavelin
