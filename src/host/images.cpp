#include "host/images.h"

#include "host/host_error.h"

#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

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
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        throw HostError(QStringLiteral("Impossible d'écrire l'image %1 (%2)").arg(chemin, fichier.errorString()));
    QImageWriter ecrivain(&fichier, "BMP");
    if (!ecrivain.write(picture.convertToFormat(QImage::Format_RGB888)))
        throw HostError(QStringLiteral("Impossible d'écrire l'image %1 (%2)").arg(chemin, ecrivain.errorString()));
    if (!fichier.commit())
        throw HostError(QStringLiteral("Impossible d'écrire l'image %1 (%2)").arg(chemin, fichier.errorString()));
}

}  // namespace pavelin
