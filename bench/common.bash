# Helpers for the bench/*.sh scripts.
# shellcheck shell=bash

# now: seconds since the epoch, to the nanosecond.
now() { date +%s.%N; }

# median: the median of the numbers on standard input, one a line.
median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

# time_rounds N FUNCTION...: N rounds, each running every FUNCTION once in turn, so that the load of a shared
# machine, which drifts, weighs on every contender alike. Each run starts with nothing left to write to the
# disk: otherwise a contender that syncs would also wait for what one that does not left behind. Sets
# median_s[FUNCTION] to its median wall time in seconds. Fails if a FUNCTION fails.
declare -A median_s
time_rounds() {
  local n=$1; shift
  local -A times=()
  for ((r = 0; r < n; r++)); do
    for f in "$@"; do
      local t0 t1
      sync
      t0=$(now)
      "$f" >/dev/null 2>&1 || { echo "failed: $f" >&2; return 1; }
      t1=$(now)
      times[$f]+="$(echo "$t1 - $t0" | bc -l)"$'\n'
    done
  done
  for f in "$@"; do
    median_s[$f]=$(printf '%s' "${times[$f]}" | median)
  done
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
