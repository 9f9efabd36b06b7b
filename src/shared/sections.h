#pragma once

// Tagged sections of the corpus and transcription files: a line holding the opening tag anywhere
// (characters compared exactly) opens a section, the next line holding the closing tag ends it.

#include <QList>
#include <QStringView>
#include <optional>

namespace pavelin {

struct Balise {
    QStringView ouverture;
    QStringView fermeture;
};

inline constexpr Balise BaliseThemes{u"<|THEM|", u">|THEM|"};
inline constexpr Balise BaliseVariables{u"<|POS|", u">|POS|"};
inline constexpr Balise BaliseModalites{u"<|DIC|", u">|DIC|"};
inline constexpr Balise BaliseEntretiens{u"<|ENTR|", u">|ENTR|"};
inline constexpr Balise BaliseObservations{u"<|OBS|", u">|OBS|"};
inline constexpr Balise BaliseAttributs{u"<|ATTR|", u">|ATTR|"};

// Where a section lies, as line indices: the line of its opening tag and the line of its closing tag,
// or the number of lines when no closing tag follows.
struct Section {
    qsizetype ouverture = 0;
    qsizetype fermeture = 0;
};

// The first section opened at or after line `depuis`; nothing when no line from there holds the tag.
std::optional<Section> TrouverSection(const QList<QStringView>& lignes, const Balise& balise, qsizetype depuis = 0);

// The lines inside a section, empty lines left out (a line of blanks is not empty).
QList<QStringView> LignesDeSection(const QList<QStringView>& lignes, const Section& section);

}  // namespace pavelin
