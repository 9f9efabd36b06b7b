#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace pavelin {

// Nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
double ArrondiPair(double valeur);

// Integer division as the corpus files expect it: both operands rounded half to even,
// then the quotient truncated towards zero. The divisor must not round to 0.
std::int64_t DivisionEntiere(double dividende, double diviseur);

// The "0.0" display format: one decimal, halves away from zero, the locale's decimal separator.
QString FormaterUneDecimale(double valeur, const QLocale& locale = QLocale());

// The leading number of a text, with a period as decimal point and an optional sign; blanks and tabs
// anywhere are skipped ("1 2" is 12), and a text that does not begin with a number gives 0.
// Never depends on the locale.
double NombreEnTete(QStringView texte);

// A number written in the locale (a decimal comma in French), blanks around it allowed; nothing when the
// text is no finite number.
std::optional<double> NombreLocal(QStringView texte, const QLocale& locale = QLocale());

}  // namespace pavelin
