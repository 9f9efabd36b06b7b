#include "platform/dates_fichier.h"

#include <QFile>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pavelin {

namespace {

// What the dates need of a file, in seconds since the epoch.
struct EtatFichier {
    mode_t mode = 0;
    std::int64_t creation = 0;  // birth time where the file system keeps one, else the last write
    std::int64_t ecriture = 0;
};

std::optional<EtatFichier> Examiner(const char* nom)
{
    struct statx etat {};
    if (statx(AT_FDCWD, nom, AT_STATX_SYNC_AS_STAT, STATX_TYPE | STATX_MTIME | STATX_BTIME, &etat) == 0) {
        const bool naissance = (etat.stx_mask & STATX_BTIME) != 0;
        return EtatFichier{etat.stx_mode, (naissance ? etat.stx_btime : etat.stx_mtime).tv_sec, etat.stx_mtime.tv_sec};
    }
    // Kernels before 4.11 have no statx, and some container sandboxes refuse it (EPERM): stat knows all
    // but the birth time.
    if (errno != ENOSYS && errno != EPERM)
        return std::nullopt;
    struct stat ancien {};
    if (stat(nom, &ancien) != 0)
        return std::nullopt;
    return EtatFichier{ancien.st_mode, ancien.st_mtime, ancien.st_mtime};
}

}  // namespace

std::optional<DatesFichier> LireDatesFichier(const QString& chemin, const QTimeZone& fuseau)
{
    // The dates and the right to read, asked of the path: the file need not be opened for either.
    const QByteArray nom = QFile::encodeName(chemin);
    const std::optional<EtatFichier> etat = Examiner(nom.constData());
    if (!etat || !S_ISREG(etat->mode) || access(nom.constData(), R_OK) != 0)
        return std::nullopt;
    // A TZ naming no zone known to the system gives no zone: the C library then keeps to UTC, and so do we,
    // rather than leave every date empty.
    const QTimeZone zone = fuseau.isValid() ? fuseau : QTimeZone::utc();
    // To the second, the fraction dropped. A file written once has both dates alike: converted once, as the
    // conversion in a time zone costs more than the rest of the reading.
    const QDateTime ecriture = QDateTime::fromSecsSinceEpoch(etat->ecriture, zone);
    const QDateTime creation =
        etat->creation == etat->ecriture ? ecriture : QDateTime::fromSecsSinceEpoch(etat->creation, zone);
    return DatesFichier{creation, ecriture};
}

}  // namespace pavelin
