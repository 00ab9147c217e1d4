#!/usr/bin/env bash
# The random-play soak over an hour of game time (216 000 frames) on the headless driver; SOAK_FRAMES and
# SOAK_SEED change the span and the monkey's seed, PRESET the build (default, or asan for the sanitizers).
# The test suites run the same hour with the first seed. Ends with the process's resident memory at the start and
# at the end of the span, and its peak: figures to read, not checked.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${PRESET:-default}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${JOBS:-4}" --target soak_tests
out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
DOGRUN_SOAK_FRAMES=${SOAK_FRAMES:-216000} DOGRUN_SOAK_SEED=${SOAK_SEED:-1} \
  "build/$preset/tests/e2e/soak_tests" | tee "$out" || status=$?
echo "$(grep -o 'soak: resident memory .*' "$out" | tail -1 || echo 'soak: the resident memory was not reported')"
exit "$status"
