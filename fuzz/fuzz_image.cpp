// Picture loading on arbitrary bytes, and the saving of what it loads.

#include "host/host_error.h"
#include "host/images.h"
#include "support/cible.h"
#include "support/fichiers_test.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

namespace pavelin::fuzz {

namespace {

// A small picture in that format, written by Qt in `type` (BMP: 1, 8, 24 or 32 bits by the format).
QByteArray Image(QImage::Format format, const char* type)
{
    QImage image(7, 5, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    peintre.fillRect(1, 1, 4, 3, QColor(200, 30, 60, 180));
    peintre.drawLine(0, 4, 6, 0);
    peintre.end();
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter(&tampon, type).write(image.convertToFormat(format));
    return octets;
}

}  // namespace

Graines GrainesDeLaCible()
{
    return {
        {"mono.bmp", Image(QImage::Format_Mono, "BMP")},
        {"indexee.bmp", Image(QImage::Format_Indexed8, "BMP")},
        {"rgb.bmp", Image(QImage::Format_RGB32, "BMP")},
        {"argb.bmp", Image(QImage::Format_ARGB32, "BMP")},
        {"image.png", Image(QImage::Format_ARGB32, "PNG")},
        {"image.ppm", Image(QImage::Format_RGB32, "PPM")},
    };
}

void EssayerEntree(QByteArrayView entree)
{
    QTemporaryDir dossier;
    VERIFIER(test::EcrireOctets(dossier.filePath("image.Bmp"), entree.toByteArray()));
    const QString chemin = dossier.filePath("image.Bmp");
    QImage image;
    try {
        image = LoadPicture(chemin);
    } catch (const HostError&) {
        // refused: the caller shows why; a picture opened for later decoding is refused alike
        VERIFIER(!OuvrirPicture(chemin));
        return;
    }
    VERIFIER(!image.isNull() && image.width() > 0 && image.height() > 0);
    VERIFIER(image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32);

    // Opened for later decoding, the picture has that size at once, and that size and format once decoded
    // (not always those pixels: the rows a short file lacks are left undefined by each decoding).
    const std::optional<ImageHote> ouverte = OuvrirPicture(chemin);
    VERIFIER(ouverte && ouverte->Taille() == image.size());
    const QImage decodee = ouverte->Pixels();
    VERIFIER(decodee.size() == image.size() && decodee.format() == image.format());
    if (static_cast<qint64>(image.width()) * image.height() > 1 << 20)
        return;  // large pictures are loaded, but saving them at every input would slow the search down

    // Saved and loaded again, a picture keeps its size and its colours (BMP holds no transparency).
    try {
        SavePicture(image, dossier.filePath("copie.Bmp"));
        const QImage copie = LoadPicture(dossier.filePath("copie.Bmp"));
        VERIFIER(copie.convertToFormat(QImage::Format_RGB888) == image.convertToFormat(QImage::Format_RGB888));
    } catch (const HostError& erreur) {
        Echec(erreur.what(), __FILE__, __LINE__);
    }
    VERIFIER(test::Contenu(dossier.path()) == QStringList({"copie.Bmp", "image.Bmp"}));
}

}  // namespace pavelin::fuzz
