#pragma once

// What the extract displays read of one extract of the current table: its times and its theme.

#include "shared/declarations.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace pavelin {

class LecteurNombres;

struct TempsExtrait {
    double debut = 0;
    double fin = 0;       // 0 when the extract has no end
    bool sansFin = false;
};

// Extract k's start and end in seconds, read in the user's locale; an empty end counts as 0. Nothing when
// a time is not a number.
std::optional<TempsExtrait> LireTempsExtrait(const EtatExtraits& extraits, std::int64_t k,
                                             const LecteurNombres& nombres);

// The number of extracts of the table, as the displays count them.
std::int64_t NombreExtraits(const EtatExtraits& extraits);

// The theme of an extract: the first t from 1 up to NbThm whose ThmCode equals the extract's code exactly
// (case and blanks count). When none does, the first number past NbThm, where the search stopped.
std::int64_t NumeroTheme(const EtatCorpus& corpus, const QString& code);

// A computed length stored in 32 bits: a value beyond that range becomes an infinity of its sign, which the
// host windows refuse as a place or size (a bare conversion would be undefined).
float EnSimple(double valeur);

}  // namespace pavelin
