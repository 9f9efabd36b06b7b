#!/usr/bin/env bash
# Summaries of a 999-interview corpus (transcriptions of 200 extracts, listening files for two interviews
# in three) against merely reading the same files' bytes, timed in one process.
set -euo pipefail
source "$(dirname "$0")/common.bash"
measure_corpus bench_corpus "$1/corpus_ecoutes_partielles"
