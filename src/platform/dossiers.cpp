/*
 * Gives the settings folder, taken from PAVELIN_CONFIG_DIR when that is set and non-empty, else
 * Qt's per-application config location, and the executable's folder.
 */
#include "platform/dossiers.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace pavelin {

QString DossierParametres()
{
    const QString force = qEnvironmentVariable("PAVELIN_CONFIG_DIR");
    if (!force.isEmpty())
        return force;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString DossierProgramme() { return QCoreApplication::applicationDirPath(); }

}  // namespace pavelin
