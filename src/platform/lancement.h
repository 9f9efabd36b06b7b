#pragma once

#include <QString>

namespace pavelin {

// Starts a program on its own, without a shell or arguments, and returns at once: nothing waits for it.
// False when it could not be started.
bool LancerProgramme(const QString& programme);

}  // namespace pavelin
