#pragma once

#include <cstdint>

namespace pavelin {

// A monotonic clock in whole seconds, for elapsed times.
class Horloge {
public:
    virtual ~Horloge() = default;
    virtual std::int64_t Secondes() const = 0;
};

}  // namespace pavelin
