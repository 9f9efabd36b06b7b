#!/usr/bin/env bash
# Summaries of a 999-interview corpus (transcriptions of 200 extracts, listening files for two interviews
# in three) against merely reading the same files' bytes, timed in one process.
set -euo pipefail
work=$1
tool="$PAVELIN_BUILD/bench/bench_corpus"
corpus="$work/corpus_ecoutes_partielles"
[ -d "$corpus" ] || "$tool" make "$corpus"
"$tool" measure "$corpus" "${PAVELIN_BENCH_RUNS:-9}"
