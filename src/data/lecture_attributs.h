#pragma once

#include "shared/contexte.h"
#include "shared/fichiers.h"

#include <QHash>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace pavelin {

// A line of an "<|ATTR|" section ("variable,value"): the value as written (not rounded), numbers read
// without regard to the locale.
struct Attribut {
    int variable;
    float valeur;
};

// The "<|ATTR|" section of a transcription's text: its lines in order, those lacking the comma or whose
// variable number does not round to 1..99 left out; nothing when the text has no such section.
using SectionAttributs = std::optional<std::vector<Attribut>>;
SectionAttributs LireSectionAttributs(QStringView texte);

// Reads the "<|ATTR|" section of an interview's transcription into its Valeurs (LireSectionAttributs);
// variables the section does not list keep their values. A missing or unreadable transcription, or one
// without the section, changes nothing. A caller going through many interviews passes one `index` for all
// (see LireFichierTrouve).
void Lire_Attributs(Contexte& ctx, std::int16_t NumEnt, IndexDossiers* index = nullptr);

// The attribute sections an opening's summaries found in the transcriptions they read, kept for the data
// table that opening draws: each file is read once, and both agree on the version they saw. Lives for that
// opening only: a table drawn later reads the files again.
class AttributsLus {
public:
    // What interview NumEnt's transcription held; nothing when it could not be read.
    void Garder(std::int16_t NumEnt, SectionAttributs section) { m_sections.insert(NumEnt, std::move(section)); }
    // Lire_Attributs, from what was kept when the interview's transcription was read; from the file when
    // it was not.
    void Lire(Contexte& ctx, std::int16_t NumEnt, IndexDossiers* index = nullptr) const;

private:
    QHash<std::int16_t, SectionAttributs> m_sections;
};

// The modality an interview's value designates: the value rounded half to even; nothing when that is
// not a place of the dictionary (0 to 99) or the value is no finite number.
std::optional<int> ModaliteDeValeur(float valeur);

}  // namespace pavelin
