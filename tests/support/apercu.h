#pragma once

#include <QDir>
#include <QImage>
#include <QString>

namespace pavelin::test {

// Saves an image as <build folder>/apercus/<nom>.png for a person to look at; returns its path.
// Only test executables (which define PAVELIN_BUILD_DIR) include this.
inline QString EnregistrerApercu(const QImage& image, const QString& nom)
{
    const QString dossier = QStringLiteral(PAVELIN_BUILD_DIR "/apercus");
    QDir().mkpath(dossier);
    const QString chemin = dossier + QLatin1Char('/') + nom + QStringLiteral(".png");
    image.save(chemin, "PNG");
    return chemin;
}

}  // namespace pavelin::test
