#!/usr/bin/env bash
# The main window's panel drawn for the benchmarks' 999-interview corpus (200 extracts of 20 themes each, a
# cached waveform picture for one interview in three) against merely reading the transcriptions' bytes,
# timed in one process.
set -euo pipefail
tool="$PAVELIN_BUILD/bench/bench_corpus"
corpus="$1/corpus_panneau"
[ -d "$corpus" ] || "$tool" make "$corpus"
"$tool" panel "$corpus" "${PAVELIN_BENCH_RUNS:-9}"
