#!/usr/bin/env bash
# The opening of a 999-interview corpus end to end (20 themes, 200 extracts and 30 attributes an interview,
# cached pictures for one in three), every window drawn, against merely reading its files' bytes, timed in
# one process.
set -euo pipefail
source "$(dirname "$0")/common.bash"
measure_corpus bench_ouverture "$1/corpus_ouverture"
