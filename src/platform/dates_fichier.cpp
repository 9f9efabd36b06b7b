#include "platform/dates_fichier.h"

#include <QFile>
#include <QFileInfo>

namespace pavelin {

namespace {

// Drops the milliseconds without moving to another instant (a local time built from its fields could
// fall on the other side of a daylight-saving change).
QDateTime ALaSeconde(const QDateTime& date)
{
    const qint64 ms = date.toMSecsSinceEpoch();
    const qint64 secondes = ms / 1000 - (ms % 1000 < 0 ? 1 : 0);
    return QDateTime::fromSecsSinceEpoch(secondes, Qt::LocalTime);
}

}  // namespace

std::optional<DatesFichier> LireDatesFichier(const QString& chemin)
{
    const QFileInfo info(chemin);
    QFile fichier(chemin);
    if (!info.isFile() || !fichier.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QDateTime modification = info.lastModified();
    const QDateTime naissance = info.birthTime();
    return DatesFichier{ALaSeconde(naissance.isValid() ? naissance : modification), ALaSeconde(modification)};
}

}  // namespace pavelin
