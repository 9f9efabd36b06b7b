#pragma once

// The sample passes of the waveforms (the whole sound's overview and a zoom block): one sample per column
// and channel, read at evenly spaced places of the sound's data and turned into y coordinates of a drawing.

#include "host/controle_hote.h"
#include "shared/contexte.h"

#include <QString>
#include <cstdint>

namespace pavelin {

// Reads the sound's header into Entete with the passes' defaults: a channel count below 1 reads as one
// channel, no sample size as 16 bits. A header that cannot be read (the reader's box tells why) gives one
// channel of 16-bit samples.
void LireEnteteOnde(Contexte& ctx, const QString& son);

// The channels a waveform shows: the first two.
int CanauxDessines(const EnteteWav& entete);

// Centre lines for a drawing HauteurOnde high: two channels at a quarter and three quarters of it (integer
// divisions), one channel in the middle.
void DefinirMilieux(EtatSon& son, int canauxDessines);

// The largest sample magnitude, 2^(bits − 1) − 1; 0 for a sample size past 32 bits, which no 32-bit value
// holds (and which draws nothing).
std::int32_t AmplitudeMaximale(int bits);

// The part of the data a pass reads: L columns over the block that starts `debut` (a share of the data) into
// the data cut into `blocs` equal blocks.
struct BlocOnde {
    std::int32_t colonnes = 0;
    double blocs = 1;
    double debut = 0;
};

// Reads the block's columns from the sound file, opened once, each column's samples as one small read: a
// 16-bit sample into `points`, an 8-bit one (any other sample size) into `octets`, channel 1 of column c at
// index L + c. Then turns them into y coordinates around Milieu in `points`: columns 0 to L − 2 of each
// channel shown; the last column repeats the one before it, and so does the point after it in a one-channel
// drawing. Places past the end of the data or of the file read as 0; a RIFX file's 16-bit samples are read
// big-endian. Needs Entete, Milieu and AmplitudeMax; sets PasOctets, Echelle and the data's place. Sets
// progression's Value every 360 columns.
// False, with nothing turned, when there is nothing to draw: a scale of no use (Echelle not a positive
// finite number, or one that rounds to 0 for 16-bit samples), a file that cannot be opened or read.
bool EchantillonnerOnde(Contexte& ctx, const QString& son, const BlocOnde& bloc, Tableau<std::int16_t>& points,
                        Tableau<std::uint8_t>& octets, ControleHote progression);

}  // namespace pavelin
