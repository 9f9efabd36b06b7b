#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace pavelin {

struct DatesFichier {
    QDateTime creation;      // birth time where the file system keeps one, else the last write
    QDateTime modification;  // last write
};

// The dates of a regular file that may be read, each in local time with the offset in force at that
// date, the fraction of a second dropped. Nothing for a folder, a missing file or one the user may not
// read.
std::optional<DatesFichier> LireDatesFichier(const QString& chemin);

}  // namespace pavelin
