#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace {

// The desktop behind the window: a colour that nothing in the window's pictures has.
const QRgb Bureau = qRgb(0, 192, 0);

// The part of a screenshot that is not the desktop.
QRect HorsDuBureau(const QImage& capture)
{
    QRect zone;
    for (int y = 0; y < capture.height(); ++y)
        for (int x = 0; x < capture.width(); ++x)
            if ((capture.pixel(x, y) & RGB_MASK) != (Bureau & RGB_MASK))
                zone |= QRect(x, y, 1, 1);
    return zone;
}

std::string Lire(const QString& chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll().toStdString() : std::string();
}

// A headless weston of its own (its own runtime folder and socket), that allows screenshots.
class Weston {
public:
    explicit Weston(const QString& dossier) : m_dossier(dossier), m_execution(dossier + QStringLiteral("/run"))
    {
        QDir().mkpath(m_execution);
        QFile::setPermissions(m_execution, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile configuration(m_dossier + QStringLiteral("/weston.ini"));
        if (configuration.open(QIODevice::WriteOnly))
            configuration.write("[shell]\nbackground-color=0xff00c000\npanel-position=none\n"
                                "animation=none\nstartup-animation=none\n");
        m_environnement = QProcessEnvironment::systemEnvironment();
        m_environnement.remove(QStringLiteral("DISPLAY"));
        m_environnement.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_execution);
        m_environnement.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("pavelin-test"));
        m_compositeur.setProcessEnvironment(m_environnement);
        m_compositeur.setWorkingDirectory(m_dossier);
        m_compositeur.setProcessChannelMode(QProcess::MergedChannels);
        m_compositeur.setStandardOutputFile(Journal());
        m_compositeur.start(QStringLiteral("weston"),
                            {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                             QStringLiteral("--width=900"), QStringLiteral("--height=500"),
                             QStringLiteral("--socket=pavelin-test"), QStringLiteral("--idle-time=0"),
                             QStringLiteral("--config=") + m_dossier + QStringLiteral("/weston.ini"),
                             QStringLiteral("--debug")});  // --debug lets the screenshot client in
        m_compositeur.waitForStarted(5000);
    }

    ~Weston()
    {
        m_compositeur.terminate();
        if (!m_compositeur.waitForFinished(5000))
            m_compositeur.kill();
        m_compositeur.waitForFinished(5000);
    }

    // The compositor's socket is there within `delai`.
    bool Pret(QDeadlineTimer delai) const
    {
        while (!QFile::exists(m_execution + QStringLiteral("/pavelin-test")) && !delai.hasExpired() &&
               m_compositeur.state() == QProcess::Running)
            QThread::msleep(20);
        return QFile::exists(m_execution + QStringLiteral("/pavelin-test"));
    }

    QProcessEnvironment Environnement() const { return m_environnement; }

    // What weston said, for a failure's report.
    QString Journal() const { return m_dossier + QStringLiteral("/weston.log"); }

    // A screenshot of the whole output; null when it could not be taken.
    QImage Capture() const
    {
        QDir dossier(m_dossier);
        for (const QString& ancienne : dossier.entryList({QStringLiteral("wayland-screenshot-*.png")}))
            dossier.remove(ancienne);
        QProcess client;
        client.setProcessEnvironment(m_environnement);
        client.setWorkingDirectory(m_dossier);
        client.start(QStringLiteral("weston-screenshooter"), {});
        if (!client.waitForFinished(5000) || client.exitCode() != 0)
            return QImage();
        const QStringList captures = dossier.entryList({QStringLiteral("wayland-screenshot-*.png")});
        return captures.isEmpty() ? QImage() : QImage(dossier.filePath(captures.first()));
    }

private:
    QString m_dossier, m_execution;
    QProcessEnvironment m_environnement;
    QProcess m_compositeur;
};

// Catches the skin's corners and its right column drawn as a black rectangle where the compositor
// honours transparency: the screenshot of the real program must show the desktop right up to the
// skin's rounded outline. Leaves the screenshot for a person to look at.
TEST(ProgrammeWayland, DesktopShowsAroundTheSkinsOutline)
{
    if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("weston-screenshooter")).isEmpty())
        GTEST_SKIP() << "weston n'est pas installé";
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    Weston weston(dossier.path());
    ASSERT_TRUE(weston.Pret(QDeadlineTimer(10000))) << Lire(weston.Journal());

    QProcess programme;
    QProcessEnvironment environnement = weston.Environnement();
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environnement.remove(QStringLiteral("QT_SCALE_FACTOR"));
    programme.setProcessEnvironment(environnement);
    programme.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    programme.setStandardOutputFile(QProcess::nullDevice());
    programme.start(QStringLiteral(PAVELIN_PROGRAMME), {});
    ASSERT_TRUE(programme.waitForStarted(5000));

    // The desktop is drawn first, then the window once the program has painted it: the window is what
    // two screenshots in a row find in front of a drawn desktop.
    QImage capture;
    QRect fenetre, precedente;
    for (QDeadlineTimer delai(20000); !delai.hasExpired(); precedente = fenetre) {
        QThread::msleep(100);
        ASSERT_EQ(programme.state(), QProcess::Running) << "the program ended under Wayland";
        capture = weston.Capture().convertToFormat(QImage::Format_RGB32);
        const bool bureauDessine = !capture.isNull() && (capture.pixel(0, 0) & RGB_MASK) == (Bureau & RGB_MASK);
        fenetre = bureauDessine ? HorsDuBureau(capture) : QRect();
        if (!fenetre.isEmpty() && fenetre == precedente)
            break;
    }
    programme.kill();
    programme.waitForFinished(5000);
    ASSERT_FALSE(fenetre.isEmpty()) << "no window in the screenshots\n" << Lire(weston.Journal());
    EXPECT_TRUE(capture.save(QStringLiteral(PAVELIN_BUILD_DIR "/frm_convers_wayland.png")));

    // The skin's outline spans columns 5 to 629 and rows 1 to 259 of its 632 × 261 window, with rounded
    // corners: around and in those corners, the desktop.
    EXPECT_EQ(fenetre.size(), QSize(625, 259));
    for (const QPoint coin : {fenetre.topLeft(), fenetre.topRight(), fenetre.bottomLeft(), fenetre.bottomRight()})
        EXPECT_EQ(capture.pixel(coin) & RGB_MASK, Bureau & RGB_MASK) << coin.x() << ", " << coin.y();
    EXPECT_EQ(capture.pixel(fenetre.topLeft() + QPoint(300, 200)) & RGB_MASK, qRgb(25, 24, 25) & RGB_MASK);
}

}  // namespace
