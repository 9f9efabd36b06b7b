#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace pavelin {

// Nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
double ArrondiPair(double valeur);

// A computed value as a 32-bit integer, rounded half to even (ArrondiPair). A value that is no number,
// infinite or outside the 32-bit range cannot be held: ErreurExecution ("Dépassement de capacité"), where
// a bare cast would be undefined.
std::int32_t EntierArrondi(double valeur);

// Integer division as the corpus files expect it: both operands rounded half to even,
// then the quotient truncated towards zero. Defined for every operand, as they come from files: an
// operand that is no number, or a divisor that rounds to 0, gives 0; an operand past the 64-bit range
// counts as the bound it passes, and the one quotient past it (the lowest bound over -1) as the highest.
std::int64_t DivisionEntiere(double dividende, double diviseur);

// A number stored in a 32-bit float, held to that type's finite range (a conversion from beyond it is
// undefined); an infinity becomes the largest float of its sign, NaN stays NaN.
float EnFlottant(double valeur);

// The "0.0" display format: one decimal, halves away from zero, the locale's decimal separator.
QString FormaterUneDecimale(double valeur, const QLocale& locale = QLocale());

// The leading number of a text, with a period as decimal point and an optional sign; blanks and tabs
// anywhere are skipped ("1 2" is 12), and a text that does not begin with a number gives 0.
// Never depends on the locale.
double NombreEnTete(QStringView texte);

// A number of the corpus's tables (variable, modality): the leading number of the text (NombreEnTete)
// rounded half to even; nothing when that falls outside min..max.
std::optional<int> NumeroEnTete(QStringView texte, int min, int max);

// Reads numbers written in a locale (a decimal comma in French), blanks around them allowed. Made once for
// many numbers: the plain shapes (a sign, digits, one decimal separator between digits) are converted
// without the locale's own parser, which is too slow for the thousands of times of a corpus; the others
// (group separators, exponents...) go to QLocale. Both give the correctly rounded value.
class LecteurNombres {
public:
    explicit LecteurNombres(const QLocale& locale = QLocale());

    // Nothing when the text is no finite number.
    std::optional<double> Lire(QStringView texte) const;
    // The locale's decimal separator and minus sign; null when one is not one character.
    QChar Separateur() const { return m_separateur; }
    QChar Moins() const { return m_moins; }

private:
    std::optional<double> LireParLaLocale(QStringView texte) const;

    QLocale m_locale;
    QChar m_separateur;  // null when the locale's separator is not one character
    QChar m_moins;
};

}  // namespace pavelin
