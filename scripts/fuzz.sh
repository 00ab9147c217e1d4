#!/usr/bin/env bash
# Builds the libFuzzer targets (the "fuzz" preset, clang) and runs each for a bounded time from a copy of its
# committed seed corpus, so the committed corpus does not grow. Fails on any crash, failed check or sanitizer
# report. FUZZ_SECONDS sets the time per target (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-20}"
targets=(session_decoder xml_parser table_persistence dictionary_readers data_modules)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_targets -j "$(nproc)"

artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"
for target in "${targets[@]}"; do
  work="fuzz/corpus-run/$target"
  rm -rf "$work"
  mkdir -p "$work"
  cp fuzz/corpus/"$target"/* "$work"/
  echo "== fuzz_$target for ${seconds}s"
  log="$artifacts/$target.log"
  if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$artifacts/$target-" "$work" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz_$target failed; its log and the failing input are in $artifacts" >&2
    exit 1
  fi
  grep -E "^(Done|stat::number_of_executed_units|#[0-9]+.*DONE)" "$log" || tail -n 3 "$log"
done
