#!/usr/bin/env bash
# The data table and the flat count of a 999-interview corpus with 30 variables of 5 modalities (attributes
# read from the transcriptions) against merely reading the same transcription files, timed in one process;
# with the memory the tables hold.
set -euo pipefail
source "$(dirname "$0")/common.bash"
measure_corpus bench_donnees "$1/corpus_donnees"
