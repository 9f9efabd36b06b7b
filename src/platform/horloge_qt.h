/*
 * Implements Horloge with a QElapsedTimer started at construction; Secondes truncates milliseconds
 * to whole seconds.
 */
#pragma once

#include "platform/horloge.h"

#include <QElapsedTimer>

namespace pavelin {

class HorlogeQt : public Horloge {
public:
    HorlogeQt() { m_depart.start(); }
    std::int64_t Secondes() const override { return m_depart.elapsed() / 1000; }

private:
    QElapsedTimer m_depart;
};

}  // namespace pavelin
