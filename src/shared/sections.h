#pragma once

// Tagged sections of the corpus and transcription files: a line holding the opening tag anywhere
// (characters compared exactly) opens a section, the next line holding the closing tag ends it.

#include <QList>
#include <QString>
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

// Where a section lies in a text, as positions: its lines run from `contenu` up to `finContenu` (the
// start of the closing tag's line, or the text's end when none follows); the text after the closing
// tag's line begins at `suite`.
struct Section {
    qsizetype contenu = 0;
    qsizetype finContenu = 0;
    qsizetype suite = 0;
};

// The first section whose opening tag stands at or after `depuis`, the start of a line; nothing when the
// tag does not.
std::optional<Section> TrouverSection(QStringView texte, const Balise& balise, qsizetype depuis = 0);

// The lines inside a section, empty lines left out (a line of blanks is not empty).
QList<QStringView> LignesDeSection(QStringView texte, const Section& section);

// A section line cut at its first two commas; the last field runs to the line's end, further commas
// included. Nothing blank is trimmed.
struct TroisChamps {
    QStringView premier;
    QStringView deuxieme;
    QStringView reste;
};

// Nothing for a line with fewer than two commas.
std::optional<TroisChamps> DecouperAuxDeuxVirgules(QStringView ligne);

}  // namespace pavelin
