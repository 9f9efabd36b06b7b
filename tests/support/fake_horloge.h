#pragma once

#include "platform/horloge.h"

#include <deque>

namespace pavelin::test {

// Gives the scripted readings in turn, then keeps repeating the last one.
class FakeHorloge : public Horloge {
public:
    std::int64_t Secondes() const override
    {
        if (lectures.size() > 1) {
            const std::int64_t lecture = lectures.front();
            lectures.pop_front();
            return lecture;
        }
        return lectures.empty() ? 0 : lectures.front();
    }

    mutable std::deque<std::int64_t> lectures;
};

}  // namespace pavelin::test
