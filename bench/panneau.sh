#!/usr/bin/env bash
# The main window's panel drawn for a 999-interview corpus (30 extracts of 20 themes each, a cached waveform
# picture for one interview in three) against merely reading the transcriptions' bytes, timed in one process.
set -euo pipefail
work=$1
tool="$PAVELIN_BUILD/bench/bench_corpus"
corpus="$work/corpus_panneau"
[ -d "$corpus" ] || "$tool" make-panel "$corpus"
"$tool" panel "$corpus" "${PAVELIN_BENCH_RUNS:-9}"
