#!/usr/bin/env bash
# The random-play soak over an hour of game time (216 000 frames) on the headless driver; SOAK_FRAMES and
# SOAK_SEED change the span and the monkey's seed, PRESET the build (default, or asan for the sanitizers).
# The test suites run a shorter span of the same soak. Prints the process's resident memory soon after the
# start and just before the end (sampled every two seconds), and its peak: figures to read, not checked.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${PRESET:-default}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${JOBS:-4}" --target soak_tests
peak=$(mktemp)
trap 'rm -f "$peak"' EXIT
DOGRUN_SOAK_FRAMES=${SOAK_FRAMES:-216000} DOGRUN_SOAK_SEED=${SOAK_SEED:-1} \
  /usr/bin/time -f "%M" -o "$peak" "build/$preset/tests/e2e/soak_tests" &
runner=$!
# The test binary is the time command's child.
pid=""
for _ in $(seq 1 50); do
  pid=$(pgrep -P "$runner" | head -1 || true)
  [ -n "$pid" ] && break
  sleep 0.1
done
rss() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status" 2>/dev/null || true; }
first="" last="" started=$SECONDS
while [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; do
  now=$(rss "$pid")
  if [ -n "$now" ]; then
    last=$now
    if [ -z "$first" ] && [ $((SECONDS - started)) -ge 10 ]; then first=$now; fi
  fi
  sleep 2
done
status=0
wait "$runner" || status=$?
mb() { if [ -n "$1" ]; then awk -v k="$1" 'BEGIN {printf "%.1f MB", k / 1024}'; else echo "n/a"; fi; }
echo "soak resident memory: $(mb "$first") ten seconds in, $(mb "$last") at the end, peak $(mb "$(tail -1 "$peak" 2>/dev/null)")"
exit "$status"
