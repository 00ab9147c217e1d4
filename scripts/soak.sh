#!/usr/bin/env bash
# The random-play soak over an hour of game time (216 000 frames) on the headless driver; SOAK_FRAMES and
# SOAK_SEED change the span and the monkey's seed, PRESET the build (default, or asan for the sanitizers).
# The test suites run a shorter span of the same soak.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${PRESET:-default}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${JOBS:-4}" --target soak_tests
DOGRUN_SOAK_FRAMES=${SOAK_FRAMES:-216000} DOGRUN_SOAK_SEED=${SOAK_SEED:-1} \
  "build/$preset/tests/e2e/soak_tests"
