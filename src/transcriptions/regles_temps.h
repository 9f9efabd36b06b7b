#pragma once

// The time rulers of the listening window: minutes over the whole sound, seconds over a zoom block.

#include "host/controle_hote.h"

#include <functional>

namespace pavelin {

// A tick for every minute of a sound `duree` seconds long spread over `largeur`, from minute 0 to one past
// the last whole minute, in dark grey from 150 down to 1140. Ticks are labelled, by `etiqueter` at the print
// position above them, on every minute of a sound under 600 s and on every tenth minute of one over 1800 s;
// a labelled tick starts at 200.
void DessinerRegleMinutes(ControleHote regle, double duree, double largeur,
                          const std::function<void(ControleHote& regle, double minute)>& etiqueter);

// A tick for every second of a zoom block of `duree` seconds starting at `debut`, spread over `largeur`,
// from second 0 to one past the block, 120 high; the time (Formater_Duree) under some of them, more
// sparsely the longer the block.
void DessinerRegleSecondes(ControleHote regle, double debut, double duree, double largeur);

}  // namespace pavelin
