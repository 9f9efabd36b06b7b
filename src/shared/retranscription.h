#pragma once

// Extract marker lines of a transcription file. Every line holding "::" is a marker; markers alternate
// through the file, opening and closing extracts: "::12,5::ABC text" opens an extract at 12,5 of theme
// ABC, "::20::" closes it at 20.

#include "shared/declarations.h"
#include "shared/fichier_texte.h"
#include "shared/fichiers.h"

#include <QStringView>
#include <optional>

namespace pavelin {

struct Marqueur {
    QStringView temps;  // between the first "::" and the next "::" after it
    QStringView theme;  // the (at most) three characters after that second "::"
};

// Nothing for a line without "::". A line holding a single "::", or a colon right after its first "::",
// has no time to cut: it is a marker all the same, with an empty time (and, for a single "::", no theme).
std::optional<Marqueur> DecouperMarqueur(QStringView ligne);

// The first marker line at or after `depuis` (the start of a line), cut, and where the line after it
// begins. Found by looking for the colons alone, text lines being passed over whole.
struct MarqueurTrouve {
    Marqueur marqueur;
    qsizetype suivante = 0;
};
std::optional<MarqueurTrouve> MarqueurSuivant(QStringView texte, qsizetype depuis);

// The transcription ("Rtr") of interview i of the open corpus; nothing when it is missing or cannot be read.
// `index` as for LireFichierTrouve; `tampon` as for LireFichierTexte.
std::optional<QString> LireRetranscription(const EtatCorpus& corpus, std::size_t i, IndexDossiers* index = nullptr,
                                           const Tampon& tampon = {});

}  // namespace pavelin
