#include "platform/lecteur_qt.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace pavelin {
namespace {

// One second of 16-bit mono silence at 8,000 Hz.
QByteArray UneSecondeDeSilence()
{
    QByteArray octets(44, '\0');
    char* p = octets.data();
    std::memcpy(p, "RIFF", 4);
    qToLittleEndian<qint32>(36 + 16000, p + 4);
    std::memcpy(p + 8, "WAVEfmt ", 8);
    qToLittleEndian<qint32>(16, p + 16);
    qToLittleEndian<qint16>(1, p + 20);
    qToLittleEndian<qint16>(1, p + 22);
    qToLittleEndian<qint32>(8000, p + 24);
    qToLittleEndian<qint32>(16000, p + 28);
    qToLittleEndian<qint16>(2, p + 32);
    qToLittleEndian<qint16>(16, p + 34);
    std::memcpy(p + 36, "data", 4);
    qToLittleEndian<qint32>(16000, p + 40);
    return octets + QByteArray(16000, '\0');
}

// `secondes` of a sine of `frequence` Hz at half the full scale, 16-bit mono at 8,000 Hz.
QByteArray Sinus(double frequence, double secondes)
{
    const int trames = static_cast<int>(secondes * 8000);
    QByteArray octets = UneSecondeDeSilence().left(44);
    qToLittleEndian<qint32>(36 + 2 * trames, octets.data() + 4);
    qToLittleEndian<qint32>(2 * trames, octets.data() + 40);
    octets.resize(44 + 2 * trames);
    for (int i = 0; i < trames; ++i)
        qToLittleEndian<qint16>(static_cast<qint16>(16384 * std::sin(2 * M_PI * frequence * i / 8000)),
                                octets.data() + 44 + 2 * i);
    return octets;
}

// The share of the energy of 16-bit samples at 8,000 Hz that lies at `frequence` (Goertzel's algorithm), and
// their mean square.
std::pair<double, double> PartALaFrequence(const qint16* echantillons, int nombre, double frequence)
{
    const double coefficient = 2 * std::cos(2 * M_PI * frequence / 8000);
    double avant = 0, avantDernier = 0, energie = 0;
    for (int i = 0; i < nombre; ++i) {
        const double x = echantillons[i] / 32768.0;
        energie += x * x;
        const double s = x + coefficient * avant - avantDernier;
        avantDernier = avant;
        avant = s;
    }
    const double puissance = avant * avant + avantDernier * avantDernier - coefficient * avant * avantDernier;
    // A pure sine's power here is energy × n / 2.
    return {energie > 0 ? puissance / (energie * nombre / 2) : 0.0, energie / std::max(nombre, 1)};
}

QString Ecrire(const QTemporaryDir& dossier, const QString& nom, const QByteArray& octets)
{
    QFile fichier(dossier.filePath(nom));
    EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(octets);
    return fichier.fileName();
}

// Catches a player that reports ready before it has loaded, never leaves the transitioning state, reports
// a sound it cannot play as ready, or gives the duration in another unit than seconds.
TEST(LecteurQt, ReportsLoadingThenReadyOrFailure)
{
    QTemporaryDir dossier;
    LecteurQt lecteur;
    EXPECT_EQ(lecteur.PlayState(), Lecteur::Indefini);
    lecteur.Play();
    EXPECT_EQ(lecteur.PlayState(), Lecteur::Indefini);

    const QString son = Ecrire(dossier, QStringLiteral("son.wav"), UneSecondeDeSilence());
    lecteur.DefinirUrl(son);
    EXPECT_EQ(lecteur.Url(), son);
    EXPECT_TRUE(QTest::qWaitFor([&] { return lecteur.PlayState() != Lecteur::Transition; },
                                LecteurQt::DelaiChargementMs + 2000));
    lecteur.Stop();
    EXPECT_EQ(lecteur.PlayState(), Lecteur::Pret);
    EXPECT_NEAR(lecteur.Duree(), 1.0, 0.05);

    lecteur.DefinirUrl(Ecrire(dossier, QStringLiteral("faux.wav"), QByteArray(500, 'x')));
    EXPECT_TRUE(QTest::qWaitFor([&] { return lecteur.PlayState() != Lecteur::Transition; },
                                LecteurQt::DelaiChargementMs + 2000));
    EXPECT_NE(lecteur.PlayState(), Lecteur::Pret);
    EXPECT_EQ(lecteur.Duree(), 0.0);
}

// Catches the duration read before the sound has loaded (0 instead of its length).
TEST(LecteurQt, DurationWaitsForTheSoundToLoad)
{
    QTemporaryDir dossier;
    LecteurQt lecteur;
    lecteur.DefinirUrl(Ecrire(dossier, QStringLiteral("son.wav"), UneSecondeDeSilence()));
    EXPECT_NEAR(lecteur.Duree(), 1.0, 0.05);
}

}  // namespace
}  // namespace pavelin

namespace pavelin {
namespace {

// Catches a play button that plays nothing one would hear: the player not reaching the sound server, or
// sending it silence, or another sound than the file's. The sound is heard in the monitor of the server's
// sink (scripts/test starts a server with a null sink).
TEST(LecteurQt, PlaysTheFileThroughTheSoundServer)
{
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        GTEST_SKIP() << "no sound server: PULSE_SERVER is not set (scripts/test starts one)";
    const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
    if (parec.isEmpty())
        GTEST_SKIP() << "parec (Debian package pulseaudio-utils) is missing";
    QProcess serveur;
    serveur.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    if (!serveur.waitForFinished() || serveur.exitStatus() != QProcess::NormalExit || serveur.exitCode() != 0)
        GTEST_SKIP() << "no sound server answers at PULSE_SERVER=" << qgetenv("PULSE_SERVER").toStdString();
    constexpr double Frequence = 1250;  // whole periods in a window of 800 samples
    QTemporaryDir dossier;
    const QString son = Ecrire(dossier, QStringLiteral("la.wav"), Sinus(Frequence, 2));

    QProcess ecoute;
    ecoute.start(parec, {QStringLiteral("--device=@DEFAULT_MONITOR@"), QStringLiteral("--raw"),
                         QStringLiteral("--format=s16le"), QStringLiteral("--rate=8000"), QStringLiteral("--channels=1"),
                         QStringLiteral("--latency-msec=20")});
    ASSERT_TRUE(ecoute.waitForStarted());
    LecteurQt lecteur;
    lecteur.DefinirUrl(son);
    ASSERT_EQ(lecteur.AttendreChargement(), Lecteur::Pret);
    lecteur.Play();
    // A tenth of a second of the tone, loud, is proof enough; what came first may be silence.
    constexpr int Fenetre = 800;
    QByteArray entendu;
    qsizetype debut = 0;  // of the next window looked at, in bytes: windows overlap by half
    bool ton = false;
    double meilleurePart = 0;
    QDeadlineTimer limite(10000);
    while (!ton && !limite.hasExpired() && ecoute.state() == QProcess::Running) {
        ecoute.waitForReadyRead(100);
        entendu += ecoute.readAllStandardOutput();
        for (; !ton && debut + 2 * Fenetre <= entendu.size(); debut += Fenetre) {
            const auto [part, carre] =
                PartALaFrequence(reinterpret_cast<const qint16*>(entendu.constData() + debut), Fenetre, Frequence);
            meilleurePart = std::max(meilleurePart, part);
            ton = part > 0.9 && carre > 0.001;
        }
    }
    lecteur.Stop();
    ecoute.kill();
    ecoute.waitForFinished();
    EXPECT_TRUE(ton) << entendu.size() / 2 << " samples heard, at most " << meilleurePart
                     << " of their energy at the file's frequency; parec: "
                     << ecoute.readAllStandardError().toStdString();
}

}  // namespace
}  // namespace pavelin
