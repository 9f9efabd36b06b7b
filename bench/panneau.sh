#!/usr/bin/env bash
# The main window's panel drawn for a 999-interview corpus (30 extracts of 20 themes each, a cached waveform
# picture for one interview in three) against merely reading the transcriptions' bytes, timed in one process.
set -euo pipefail
source "$(dirname "$0")/common.bash"
measure_corpus bench_panneau "$1/corpus_panneau"
