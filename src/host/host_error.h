#pragma once

#include "shared/erreur_execution.h"

namespace pavelin {

// A run-time error of the host windows: a refused property value or method, a missing control or
// element, an occupied index.
class HostError : public ErreurExecution {
public:
    using ErreurExecution::ErreurExecution;
};

}  // namespace pavelin
