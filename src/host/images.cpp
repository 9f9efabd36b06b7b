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
#include <limits>
#include <new>
#include <optional>

namespace pavelin {

// A picture file as it was checked at its opening, and its pixels once decoded.
struct ImageHote::Fichier {
    QString chemin;
    qint64 taille = 0;  // of the file
    QByteArray entete;  // every byte before its pixels
    qint64 finDesLignes = 0;  // the end of its last row: what its decoding reads
    bool decode = false;
    QImage pixels;

    // The pixels from the file as it was checked: nothing if it has changed since (its length or headers),
    // as if it were gone. Only the headers and rows are read, whatever the file has become.
    QImage Decoder() const;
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

// Whether Qt's image readers take a picture of that size decoded at 32 bits a pixel, as the 24- and 32-bit
// BMPs are: they refuse one whose pixels would need more than QImageReader::allocationLimit() MiB (none
// when it is 0), or whose rows are too long to count in bits as an int.
bool QtAlloueraitLesPixels(QSize taille)
{
    constexpr qint64 Profondeur = 32;
    if (taille.width() > (std::numeric_limits<int>::max() - 31) / Profondeur)
        return false;   // which also keeps the product below in range
    const qint64 limite = qint64(QImageReader::allocationLimit()) << 20;
    return limite == 0 || qint64(taille.height()) * taille.width() * (Profondeur / 8) <= limite;
}

// A BMP whose pixels can wait: stored uncompressed at 24 or 32 bits right after its headers, all its rows held
// by the file, and read alike by Qt. Nothing is then left that could make its decoding fail but its size (see
// QtAlloueraitLesPixels), as long as the file stays as it was. None for any other file, which is decoded at once.
struct BmpDiffere {
    QSize taille;
    qint64 debutPixels = 0;
    qint64 finDesLignes = 0;
};

std::optional<BmpDiffere> ExaminerBmp(const QByteArray& entete, qint64 tailleFichier)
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
    // Pixels said to start inside the headers are not read from there by Qt; pixels far past them would have
    // the decoding read the bytes between. Such a file is decoded at once.
    if (debutPixels < 14 + qint64(tailleInfo) || debutPixels > entete.size())
        return std::nullopt;
    const qint64 octetsParLigne = (largeur * bits + 31) / 32 * 4;
    // Rows counted by a division: a header's width times its height can be past any integer.
    if ((tailleFichier - debutPixels) / octetsParLigne < hauteur)
        return std::nullopt;
    const QSize taille{int(largeur), int(hauteur)};
    if (!QtLitUnBmp(entete.left(debutPixels), taille))
        return std::nullopt;
    return BmpDiffere{taille, debutPixels, debutPixels + hauteur * octetsParLigne};
}

}  // namespace

QImage ImageHote::Fichier::Decoder() const
{
    FichierOrdinaire fichier(chemin);
    if (!fichier.Ouvert() || fichier.Taille() != taille)
        return QImage();
    QByteArray octets(finDesLignes, Qt::Uninitialized);
    if (fichier.Lire(octets.data(), octets.size()) != octets.size() || !octets.startsWith(entete))
        return QImage();
    QBuffer tampon(&octets);
    tampon.open(QIODevice::ReadOnly);
    const QImage image = QImageReader(&tampon, "bmp").read();
    return image.isNull() ? image : EnVingtQuatreBits(image);
}

ImageHote::ImageHote(std::shared_ptr<Fichier> fichier, QSize taille) : m_taille(taille), m_fichier(std::move(fichier)) {}

QImage ImageHote::Pixels() const
{
    if (!m_fichier)
        return m_pixels;
    if (!m_fichier->decode) {
        m_fichier->decode = true;
        // A drawing asks for the pixels: short of memory, it draws none rather than fail.
        try {
            m_fichier->pixels = m_fichier->Decoder();
        } catch (const std::bad_alloc&) {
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
    if (const std::optional<BmpDiffere> bmp = ExaminerBmp(entete, fichier.Taille())) {
        // What the loading would refuse is refused now, not when it is drawn.
        if (!QtAlloueraitLesPixels(bmp->taille))
            return std::nullopt;
        return ImageHote(std::make_shared<ImageHote::Fichier>(ImageHote::Fichier{
                             chemin, fichier.Taille(), entete.left(bmp->debutPixels), bmp->finDesLignes, false, QImage()}),
                         bmp->taille);
    }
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
