#!/usr/bin/env bash
# On a 999-interview corpus (transcriptions of 200 extracts and 30 attributes, listening files for two
# interviews in three, cached pictures for one in three), each timed in one process against merely reading
# the files' bytes: the summaries of every interview, then the whole opening with every window drawn.
set -euo pipefail
work=$1
corpus="$work/corpus_complet"
[ -d "$corpus" ] || "$PAVELIN_BUILD/bench/bench_corpus" make "$corpus"
for tool in bench_corpus bench_ouverture; do
  "$PAVELIN_BUILD/bench/$tool" measure "$corpus" "${PAVELIN_BENCH_RUNS:-9}"
done
