#include "platform/dates_fichier.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pavelin {

namespace {

// A file time to the second, the fraction dropped.
QDateTime HeureLocale(const statx_timestamp& t, const QTimeZone& fuseau)
{
    return QDateTime::fromSecsSinceEpoch(t.tv_sec, fuseau);
}

}  // namespace

std::optional<DatesFichier> LireDatesFichier(const QString& chemin, const QTimeZone& fuseau)
{
    // The dates and the right to read, asked of the path: the file need not be opened for either.
    const QByteArray nom = QFile::encodeName(chemin);
    struct statx etat {};
    if (statx(AT_FDCWD, nom.constData(), AT_STATX_SYNC_AS_STAT, STATX_TYPE | STATX_MTIME | STATX_BTIME, &etat) != 0
        || !S_ISREG(etat.stx_mode) || access(nom.constData(), R_OK) != 0)
        return std::nullopt;
    const bool naissance = (etat.stx_mask & STATX_BTIME) != 0;
    return DatesFichier{HeureLocale(naissance ? etat.stx_btime : etat.stx_mtime, fuseau),
                        HeureLocale(etat.stx_mtime, fuseau)};
}

}  // namespace pavelin
