#pragma once

#include "host/genre_controle.h"

#include <QString>

namespace pavelin {

class LecteurNombres;

// A theme's colour text as the colour it draws in (blue-green-red, low 24 bits): a decimal number in
// the user's locale, rounded half to even, or "&H" and hexadecimal digits, unsigned. The empty text
// (the element past the last theme) is black; any other text that is no such number is white.
Couleur CouleurTheme(const QString& texte, const LecteurNombres& nombres);
Couleur CouleurTheme(const QString& texte);

}  // namespace pavelin
