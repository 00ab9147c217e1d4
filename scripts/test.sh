#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the normal build, then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer. Fuzz targets run when scripts/fuzz.sh is asked for too
# (FUZZ=1, as CI does).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=$(nproc)

echo "== build (default preset)"
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
echo "== tests (default preset)"
ctest --preset default -j "$jobs"

echo "== build (sanitizer preset)"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
echo "== tests (sanitizer preset)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --preset asan -j "$jobs"

if [ "${FUZZ:-0}" = "1" ] && [ -x scripts/fuzz.sh ]; then
  echo "== fuzz targets (bounded)"
  ./scripts/fuzz.sh
fi
