#include "host/images.h"

#include "host/host_error.h"
#include "shared/fichier_texte.h"
#include "shared/fichiers.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QMutex>
#include <QtEndian>
#include <cstdlib>
#include <optional>

namespace pavelin {

struct ImageHote::Fichier {
    QString chemin;
    bool decode = false;
    QImage pixels;
};

namespace {

QImage EnVingtQuatreBits(const QImage& image)
{
    return image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32)
                                   : image.convertToFormat(QImage::Format_RGB32);
}

// The longest BMP header: the file header and a version 5 information header.
constexpr qint64 EnteteBmpMax = 14 + 124;

// Whether Qt takes a header for a BMP of that size. Its answer depends on the header's bytes alone, and asking
// goes through every image format Qt knows, one at a time: a corpus's cached pictures mostly share one
// header, so each answer is kept (a few hundred headers at most), for threads that open pictures together.
bool QtLitUnBmp(const QByteArray& entete, QSize taille)
{
    static QMutex verrou;
    static QHash<QByteArray, bool> reponses;
    {
        const QMutexLocker garde(&verrou);
        if (const auto connue = reponses.constFind(entete); connue != reponses.cend())
            return *connue;
    }
    QByteArray copie = entete;
    QBuffer tampon(&copie);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon);
    const bool memeTaille = lecteur.size() == taille;
    const bool bmp = memeTaille && lecteur.format() == "bmp";
    constexpr qsizetype ReponsesGardees = 256;
    const QMutexLocker garde(&verrou);
    if (reponses.size() >= ReponsesGardees)
        reponses.clear();
    reponses.insert(entete, bmp);
    return bmp;
}

// The size of a BMP whose pixels are stored uncompressed at 24 or 32 bits, when the file holds all its rows
// and Qt reads its header alike: nothing is then left that could make its decoding fail. None for any other
// file, which is decoded at once.
std::optional<QSize> BmpComplet(const QByteArray& entete, qint64 tailleFichier)
{
    if (entete.size() < 14 + 40 || !entete.startsWith("BM"))
        return std::nullopt;
    const char* p = entete.constData();
    const qint64 debutPixels = qFromLittleEndian<quint32>(p + 10);
    const quint32 tailleInfo = qFromLittleEndian<quint32>(p + 14);
    const qint64 largeur = qFromLittleEndian<qint32>(p + 18);
    const qint64 hauteur = std::abs(qint64(qFromLittleEndian<qint32>(p + 22)));   // negative: rows top down
    const int bits = qFromLittleEndian<quint16>(p + 28);
    const quint32 compression = qFromLittleEndian<quint32>(p + 30);
    if (tailleInfo < 40 || compression != 0 || (bits != 24 && bits != 32) || largeur <= 0 || hauteur == 0)
        return std::nullopt;
    // Pixels said to start inside the headers are not read from there by Qt: such a file is decoded at once.
    if (debutPixels < 14 + qint64(tailleInfo))
        return std::nullopt;
    const qint64 octetsParLigne = (largeur * bits + 31) / 32 * 4;
    // Rows counted by a division: a header's width times its height can be past any integer.
    if (tailleFichier < debutPixels || (tailleFichier - debutPixels) / octetsParLigne < hauteur)
        return std::nullopt;
    if (!QtLitUnBmp(entete, QSize(int(largeur), int(hauteur))))
        return std::nullopt;
    return QSize(int(largeur), int(hauteur));
}

// The whole file, read only when it is a regular file.
std::optional<QByteArray> Contenu(const QString& chemin)
{
    FichierOrdinaire fichier(chemin);
    if (!fichier.Ouvert())
        return std::nullopt;
    QByteArray octets(fichier.Taille(), Qt::Uninitialized);
    const qint64 lus = fichier.Lire(octets.data(), octets.size());
    if (lus < 0)
        return std::nullopt;
    octets.truncate(lus);
    return octets;
}

}  // namespace

ImageHote::ImageHote(const QString& chemin, QSize taille)
    : m_taille(taille), m_fichier(std::make_shared<Fichier>(Fichier{chemin, false, QImage()}))
{
}

QImage ImageHote::Pixels() const
{
    if (!m_fichier)
        return m_pixels;
    if (!m_fichier->decode) {
        m_fichier->decode = true;
        if (std::optional<QByteArray> octets = Contenu(m_fichier->chemin)) {
            QBuffer tampon(&*octets);
            tampon.open(QIODevice::ReadOnly);
            const QImage image = QImageReader(&tampon).read();
            if (!image.isNull())
                m_fichier->pixels = EnVingtQuatreBits(image);
        }
    }
    return m_fichier->pixels;
}

QImage LoadPicture(const QString& chemin)
{
    if (chemin.isEmpty())
        return QImage();
    QImageReader lecteur(chemin);
    const QImage image = lecteur.read();
    if (image.isNull())
        throw HostError(QStringLiteral("Impossible de charger l'image %1 (%2)").arg(chemin, lecteur.errorString()));
    return EnVingtQuatreBits(image);
}

std::optional<ImageHote> OuvrirPicture(const QString& chemin)
{
    // Only a regular file is read: a pipe named like a picture would hold the reading.
    FichierOrdinaire fichier(chemin);
    if (!fichier.Ouvert())
        return std::nullopt;
    QByteArray entete(std::min(fichier.Taille(), EnteteBmpMax), Qt::Uninitialized);
    const qint64 lus = fichier.Lire(entete.data(), entete.size());
    entete.truncate(std::max<qint64>(lus, 0));
    if (const std::optional<QSize> taille = BmpComplet(entete, fichier.Taille()))
        return ImageHote(chemin, *taille);
    try {
        return ImageHote(LoadPicture(chemin));
    } catch (const HostError&) {
        return std::nullopt;
    }
}

void SavePicture(const QImage& picture, const QString& chemin)
{
    if (picture.isNull())
        throw HostError(QStringLiteral("Aucune image à enregistrer dans %1").arg(chemin));
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, "BMP");
    if (!ecrivain.write(picture.convertToFormat(QImage::Format_RGB888)))
        throw HostError(QStringLiteral("Impossible d'écrire l'image %1 (%2)").arg(chemin, ecrivain.errorString()));
    if (!RemplacerFichier(chemin, octets))
        throw HostError(QStringLiteral("Impossible d'écrire l'image %1").arg(chemin));
}

}  // namespace pavelin
