#!/usr/bin/env bash
# The conversion of a one-hour 16-bit stereo file with its progress shown on the real window (offscreen),
# against the engine alone, in one run.
set -euo pipefail
work=$1
heure="$work/heure.wav"
[ -f "$heure" ] || "$PAVELIN_BUILD/bench/bench_conversion" make "$heure" 3600 2>/dev/null
cat "$heure" >/dev/null  # the same page-cache state for both
# Qt's notes about the offscreen platform are dropped, not the reason of a failed conversion (which stops the bench).
QT_QPA_PLATFORM=offscreen "$PAVELIN_BUILD/bench/bench_fenetre_conversion" "$heure" "${PAVELIN_BENCH_RUNS:-5}" \
  2> >(grep -i 'conversion' >&2)
