#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>

namespace pavelin {

struct DatesFichier {
    QDateTime creation;      // birth time where the file system keeps one, else the last write
    QDateTime modification;  // last write
};

// The dates of a regular file that may be read, each in the local time zone `fuseau` with the offset in
// force at that date (UTC when `fuseau` is no valid zone), the fraction of a second dropped. Nothing for a
// folder, a missing file or one the user may not read. A reader of many files asks for the zone once:
// each local-time conversion of the C library looks at the system's zone file again.
std::optional<DatesFichier> LireDatesFichier(const QString& chemin,
                                             const QTimeZone& fuseau = QTimeZone::systemTimeZone());

}  // namespace pavelin
