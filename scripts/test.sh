#!/usr/bin/env bash
# Installs what is missing, checks the style (formatting, layer includes, clang-tidy), then builds and runs
# every test: the normal build, then the same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
# Fuzz targets run when scripts/fuzz.sh is asked for too (FUZZ=1, as CI does).
# A failed style check does not stop the tests; the script fails at the end. STYLE=0 leaves the style checks
# out for a quicker local run; under CI=true they always run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=$(nproc)
style=1
if [ "${STYLE:-1}" = "0" ] && [ "${CI:-}" != "true" ]; then style=0; fi
style_failed=()

if [ "$style" = 1 ]; then
  echo "== style: formatting"
  ./scripts/check-format.sh || style_failed+=("formatting (fix: scripts/format.sh)")
  echo "== style: layer includes"
  ./scripts/check-layers.py || style_failed+=("layer includes (scripts/check-layers.py)")
fi

echo "== build (default preset)"
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
if [ "$style" = 1 ]; then
  echo "== style: clang-tidy"
  ./scripts/check-tidy.sh || style_failed+=("clang-tidy (scripts/check-tidy.sh)")
fi
echo "== tests (default preset)"
ctest --preset default -j "$jobs"

echo "== build (sanitizer preset)"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
echo "== tests (sanitizer preset)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --preset asan -j "$jobs"

if [ "${FUZZ:-0}" = "1" ]; then
  if [ -x scripts/fuzz.sh ]; then
    echo "== fuzz targets (bounded)"
    ./scripts/fuzz.sh
  elif [ "${CI:-}" = "true" ]; then
    echo "test: FUZZ=1 but scripts/fuzz.sh cannot run" >&2
    exit 1
  else
    echo "test: FUZZ=1 but scripts/fuzz.sh cannot run; fuzzing skipped (it is required under CI)" >&2
  fi
fi

if [ ${#style_failed[@]} -gt 0 ]; then
  echo "== style checks failed: ${style_failed[*]}"
  exit 1
fi
