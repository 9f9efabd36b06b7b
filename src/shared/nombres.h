#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

namespace pavelin {

// Nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
double ArrondiPair(double valeur);

// Integer division as the corpus files expect it: both operands rounded half to even,
// then the quotient truncated towards zero. The divisor must not round to 0.
std::int64_t DivisionEntiere(double dividende, double diviseur);

// The "0.0" display format: one decimal, halves away from zero, the locale's decimal separator.
QString FormaterUneDecimale(double valeur, const QLocale& locale = QLocale());

}  // namespace pavelin
