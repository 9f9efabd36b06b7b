#pragma once

#include <QString>

namespace pavelin {

// The per-user settings folder: $PAVELIN_CONFIG_DIR when set, else the application's configuration
// folder (~/.config/...). It may not exist yet.
QString DossierParametres();

// The folder of the running program's executable.
QString DossierProgramme();

}  // namespace pavelin
