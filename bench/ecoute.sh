#!/usr/bin/env bash
# The listening window's sample passes on a one-hour 16-bit stereo 44,100 Hz file: the overview and a zoom
# block read one sample per column and channel, against reading the whole file once, timed in one process.
set -euo pipefail
work=$1
heure="$work/heure.wav"
[ -f "$heure" ] || "$PAVELIN_BUILD/bench/bench_conversion" make "$heure" 3600 2>/dev/null
cat "$heure" >/dev/null  # in the page cache, as for every contender
"$PAVELIN_BUILD/bench/bench_ecoute" measure "$heure" "${PAVELIN_BENCH_RUNS:-9}"
