/*
 * Starts the program detached through QProcess with no arguments and returns whether it started.
 */
#include "platform/lancement.h"

#include <QProcess>

namespace pavelin {

bool LancerProgramme(const QString& programme) { return QProcess::startDetached(programme, {}); }

}  // namespace pavelin
