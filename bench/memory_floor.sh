#!/usr/bin/env bash
# The program's peak resident memory over random play against its floor, in one run: the release program
# plays the random-play script over every screen, then bench/floor_window (a raw SDL window on the same
# renderer drawing the game's sprite sheets) runs as long; the two take turns ROUNDS times (default 2). Each peak
# is read by /usr/bin/time (%M). The program's resident memory is also sampled every second: its peak after
# the first minute and at the end tell whether it grows.
#   bench/memory_floor.sh OUT_DIR     (the release preset built: dogrun, floor_window)
# Writes OUT_DIR/memory_program_N.txt and memory_floor_N.txt ("<peak kB> <seconds>"), memory_floor_N.out
# and memory_program_N_samples.txt ("<seconds since start> <VmHWM kB> <VmRSS kB>").
set -euo pipefail
cd "$(dirname "$0")/.."
out=$1
rounds=${ROUNDS:-2}
mkdir -p "$out"
if [ -z "${DISPLAY:-}" ]; then export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}; fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
script="$out/monkey.flow"
{
  echo "wait 60"
  for i in $(seq 1 60); do echo "monkey 150 $i"; done
} >"$script"

for round in $(seq 1 "$rounds"); do
  rm -rf "$out/documents"
  /usr/bin/time -f "%M %e" -o "$out/memory_program_$round.txt" build/release/src/dogrun --profile android \
    --documents "$out/documents" --script "$script" --script-out "$out" >"$out/dogrun_$round.txt" 2>&1 &
  timer=$!
  samples="$out/memory_program_${round}_samples.txt"
  : >"$samples"
  started=$(date +%s)
  pid=""
  while kill -0 "$timer" 2>/dev/null; do
    [ -n "$pid" ] || pid=$(pgrep -P "$timer" | head -1 || true)
    if [ -n "$pid" ] && [ -r "/proc/$pid/status" ]; then
      awk -v t=$(($(date +%s) - started)) '/^VmHWM/ {h = $2} /^VmRSS/ {r = $2} END {if (h) print t, h, r}' \
        "/proc/$pid/status" >>"$samples" 2>/dev/null || true
    fi
    sleep 1
  done
  wait "$timer"
  seconds=$(awk '{print $2}' "$out/memory_program_$round.txt")
  /usr/bin/time -f "%M %e" -o "$out/memory_floor_$round.txt" build/release/bench/floor_window \
    --resources build/release/res --seconds "$seconds" >"$out/memory_floor_$round.out" 2>&1
  echo "round $round: program $(cut -d' ' -f1 "$out/memory_program_$round.txt") kB over ${seconds} s," \
    "floor $(cut -d' ' -f1 "$out/memory_floor_$round.txt") kB"
done
