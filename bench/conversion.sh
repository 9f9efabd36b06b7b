#!/usr/bin/env bash
# The engine on a one-hour 16-bit stereo 44,100 Hz file, against the I/O floor, sox and ffmpeg, taken in turn.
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
floor()        { "$tool" floor "$heure" "$work/plancher.wav" sync; }
floor_nosync() { "$tool" floor "$heure" "$work/plancher.wav"; }
engine()       { "$tool" engine "$heure"; }
sox_()         { sox -D "$heure" -b 8 -c 1 "$work/sox.wav"; }
ffmpeg_()      { ffmpeg -nostdin -y -loglevel error -i "$heure" -ac 1 -c:a pcm_u8 "$work/ffmpeg.wav"; }
time_rounds "$runs" floor floor_nosync engine sox_ ffmpeg_
floor=${median_s[floor]}
engine=${median_s[engine]}
mem_minute=$(peak_kib "$tool" engine "$minute")
mem_heure=$(peak_kib "$tool" engine "$heure")

printf '%-28s %10s %10s\n' "one hour, stereo, 16-bit" "median s" "ratio"
printf '%-28s %10.3f %10s\n' "I/O floor (output synced)" "$floor" "1.00"
printf '%-28s %10.3f %10s\n' "I/O floor (no sync)" "${median_s[floor_nosync]}" "$(ratio "${median_s[floor_nosync]}" "$floor")"
printf '%-28s %10.3f %10s   (target <= 1.10 x floor)\n' "engine" "$engine" "$(ratio "$engine" "$floor")"
printf '%-28s %10.3f %10s   (sox / engine, target >= 4)\n' "sox -D -b 8 -c 1" "${median_s[sox_]}" \
  "$(ratio "${median_s[sox_]}" "$engine")"
printf '%-28s %10.3f %10s   (ffmpeg / engine, target >= 4)\n' "ffmpeg -ac 1 -c:a pcm_u8" "${median_s[ffmpeg_]}" \
  "$(ratio "${median_s[ffmpeg_]}" "$engine")"
printf '%-28s %10s KiB (one minute) %s KiB (one hour)\n' "engine peak memory" "$mem_minute" "$mem_heure"
