#!/usr/bin/env bash
# The opening of a 999-interview corpus end to end (20 themes, 200 extracts and 30 attributes an interview,
# cached pictures for one in three), every window drawn, against merely reading its files' bytes, timed in
# one process; then the same at 32,767 interviews, the most a corpus holds (3.8 GB of files, made once in
# the folder when PAVELIN_BENCH_DIR keeps it), with PAVELIN_BENCH_RUNS_32767 runs (3 by default).
set -euo pipefail
source "$(dirname "$0")/common.bash"
measure_corpus bench_ouverture "$1/corpus_ouverture"
echo
PAVELIN_BENCH_INTERVIEWS=32767 PAVELIN_BENCH_RUNS="${PAVELIN_BENCH_RUNS_32767:-3}" \
  measure_corpus bench_ouverture "$1/corpus_ouverture_32767"
