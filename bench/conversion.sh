#!/usr/bin/env bash
# The engine on a one-hour 16-bit stereo 44,100 Hz file, against the I/O floor, sox and ffmpeg.
set -euo pipefail
source "$(dirname "$0")/common.bash"
work=$1
tool="$PAVELIN_BUILD/bench/bench_conversion"
runs=${PAVELIN_BENCH_RUNS:-5}

heure="$work/heure.wav"
minute="$work/minute.wav"
[ -f "$heure" ] || "$tool" make "$heure" 3600 2>/dev/null
[ -f "$minute" ] || "$tool" make "$minute" 60 2>/dev/null
cat "$heure" >/dev/null  # same page-cache state for every contender

# The engine syncs its output before renaming it over the target (a crash must not lose the earlier file):
# the floor it is held to does the same; the floor without the sync is shown beside it.
floor=$(time_runs "$runs" "$tool" floor "$heure" "$work/plancher.wav" sync)
floor_nosync=$(time_runs "$runs" "$tool" floor "$heure" "$work/plancher.wav")
engine=$(time_runs "$runs" "$tool" engine "$heure")
sox=$(time_runs "$runs" sox -D "$heure" -b 8 -c 1 "$work/sox.wav")
ffmpeg=$(time_runs "$runs" ffmpeg -nostdin -y -loglevel error -i "$heure" -ac 1 -c:a pcm_u8 "$work/ffmpeg.wav")
mem_minute=$(peak_kib "$tool" engine "$minute")
mem_heure=$(peak_kib "$tool" engine "$heure")

printf '%-28s %10s %10s\n' "one hour, stereo, 16-bit" "median s" "ratio"
printf '%-28s %10.3f %10s\n' "I/O floor (output synced)" "$floor" "1.00"
printf '%-28s %10.3f %10s\n' "I/O floor (no sync)" "$floor_nosync" "$(ratio "$floor_nosync" "$floor")"
printf '%-28s %10.3f %10s   (target <= 1.25 x floor)\n' "engine" "$engine" "$(ratio "$engine" "$floor")"
printf '%-28s %10.3f %10s   (sox / engine, target >= 3)\n' "sox -D -b 8 -c 1" "$sox" "$(ratio "$sox" "$engine")"
printf '%-28s %10.3f %10s   (ffmpeg / engine, target >= 3)\n' "ffmpeg -ac 1 -c:a pcm_u8" "$ffmpeg" "$(ratio "$ffmpeg" "$engine")"
printf '%-28s %10s KiB (one minute) %s KiB (one hour)\n' "engine peak memory" "$mem_minute" "$mem_heure"
