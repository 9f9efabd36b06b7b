#include "host/images.h"

#include "host/host_error.h"
#include "shared/fichier_texte.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace pavelin {

QImage LoadPicture(const QString& chemin)
{
    if (chemin.isEmpty())
        return QImage();
    QImageReader lecteur(chemin);
    const QImage image = lecteur.read();
    if (image.isNull())
        throw HostError(QStringLiteral("Impossible de charger l'image %1 (%2)").arg(chemin, lecteur.errorString()));
    return image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32)
                                   : image.convertToFormat(QImage::Format_RGB32);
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
