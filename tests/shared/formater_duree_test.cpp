#include "shared/formater_duree.h"

#include <gtest/gtest.h>
#include <limits>

namespace pavelin {
namespace {

// Catches wrong rounding (halves to even), missing hours, or hour digits padded or wrapped.
TEST(Formater_Duree, DurationTable)
{
    const struct { double secondes; const char* texte; } cas[] = {
        {0, "00:00"}, {0.5, "00:00"}, {1.5, "00:02"}, {2.5, "00:02"}, {9.5, "00:10"}, {59.4, "00:59"},
        {59.5, "01:00"}, {61, "01:01"}, {599, "09:59"}, {600, "10:00"}, {3598.5, "59:58"},
        {3599.4, "59:59"}, {3599.5, "1:00:00"}, {3600, "1:00:00"}, {3661, "1:01:01"}, {36000, "10:00:00"},
        {86400, "24:00:00"}, {360000, "100:00:00"}, {117964799, "32767:59:59"},
        {-0.4, "00:00"}, {-0.5, "00:00"}, {-1, "00:00"}, {-61, "00:00"}, {-3661, "00:00"},
        // Past the 16-bit hour range the hours still count right.
        {117964800, "32768:00:00"}, {1e10, "2777777:46:40"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.secondes);
        EXPECT_EQ(Formater_Duree(c.secondes), QString::fromUtf8(c.texte));
    }
}

// Catches a crash or garbage on values a damaged header or a zero byte rate can produce.
TEST(Formater_Duree, NotANumberGivesZero)
{
    for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), 1e300, -1e300}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(Formater_Duree(v), QStringLiteral("00:00"));
    }
}

}  // namespace
}  // namespace pavelin
