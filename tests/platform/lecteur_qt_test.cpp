#include "platform/lecteur_qt.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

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
