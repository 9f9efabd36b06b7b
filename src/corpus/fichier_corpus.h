#pragma once

// The corpus file ("Crp"): tagged sections of themes, variables, modality labels and interviews.

#include "shared/contexte.h"
#include "shared/sections.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace pavelin {

// A theme line: code, colour and name around its first two commas; the name runs to the end of the line,
// further commas and a leading blank included.
struct LigneTheme {
    QString code;
    QString couleur;
    QString nom;
};

// A line with fewer than two commas still gives a theme: the code is the text before its comma (the whole
// line when it has none), the fields it lacks are empty.
LigneTheme DecouperLigneTheme(QStringView ligne);

// The section of the corpus file that `balise` opens; nothing, after a box naming the `contenu` it holds
// ("thématiques", "entretiens"), when no line holds the tag.
std::optional<Section> TrouverSectionCorpus(Contexte& ctx, QStringView texte, const Balise& balise, const QString& contenu);

// Rewrites the interview section of the open corpus file from the names of interviews 1 to NbEntretiens
// (empty names left out), every other line unchanged; text sharing a line with the opening tag stays,
// the closing tag is written alone. The file is replaced only once its new content is complete: on any
// failure a box says why and the file is left as it was. True when the file was rewritten.
[[nodiscard]] bool Ecrire_Entretiens(Contexte& ctx);

// The most interviews a corpus can hold, as the boxes that refuse more say it ("32 767 entretiens"): their
// count is a 16-bit number.
QString PlusGrandNombreDEntretiens();

}  // namespace pavelin
