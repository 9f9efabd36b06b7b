#pragma once

// The listening file ("Lct") of an interview: one unsigned byte per 10-second slice of the sound, in time
// order, counting how many times the slice was listened to.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace pavelin {

// How many slices the readers take for a sound of that duration: the duration rounded half to even,
// divided by 10 (truncated), plus 10. Counted in 32 bits, so that long sounds do not overflow.
std::int32_t NbTranchesEcoute(double duree);

// The first `nbTranches` bytes of a listening file, fewer when the file is shorter (the slices past its
// end count as never listened to). Nothing when the file cannot be opened or read.
std::optional<QByteArray> LireFichierEcoute(const QString& chemin, std::int32_t nbTranches);

}  // namespace pavelin
