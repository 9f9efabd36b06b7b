# Helpers for the bench/*.sh scripts.
# shellcheck shell=bash

# now: seconds since the epoch, to the nanosecond.
now() { date +%s.%N; }

# time_runs N CMD...: runs CMD N times, prints the median wall time in seconds. Fails if CMD fails.
time_runs() {
  local n=$1; shift
  local times=()
  for ((r = 0; r < n; r++)); do
    local t0 t1
    t0=$(now)
    "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; return 1; }
    t1=$(now)
    times+=("$(echo "$t1 - $t0" | bc -l)")
  done
  printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'
}

# ratio A B: A / B with two decimals.
ratio() { printf '%.2f' "$(echo "$1 / $2" | bc -l)"; }

# peak_kib CMD...: the peak resident memory (KiB) that the bench tool reports for CMD.
peak_kib() { "$@" 2>&1 >/dev/null | awk '/^maxrss_kib/ {print $2}'; }

# measure_corpus TOOL FOLDER: makes the benchmarks' corpus (bench/corpus_genere.h) with TOOL in FOLDER unless
# it is there, then has TOOL time its work on it.
measure_corpus() {
  local tool="$PAVELIN_BUILD/bench/$1" corpus=$2
  [ -d "$corpus" ] || "$tool" make "$corpus"
  "$tool" measure "$corpus" "${PAVELIN_BENCH_RUNS:-9}"
}
