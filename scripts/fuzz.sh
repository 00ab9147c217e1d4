#!/usr/bin/env bash
# Builds the libFuzzer targets (the "fuzz" preset, clang) and runs each for a bounded time from a copy of its
# committed seed corpus, so the committed corpus does not grow. Inputs may reach 1 MB and each one has a time
# limit, so a reader that is slower than linear on a large damaged file fails the run; the runs start from
# generated 1 MB seeds of the shapes that once made the XML reader quadratic. On inputs that large an XML
# reader runs a few inputs a second, so the XML family spends half its time there and the other half on small
# inputs (up to FUZZ_SMALL_LEN bytes, default 512), where it runs thousands a second. Fails on any crash,
# failed check, time-out or sanitizer report. FUZZ_SECONDS sets the time per target (default 20).
#
# Without clang the targets cannot be built: outside CI that skips fuzzing with a notice; under CI (CI=true)
# it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-20}"
max_len=1048576
small_len="${FUZZ_SMALL_LEN:-512}"
targets=(session_decoder xml_parser table_persistence dictionary_readers data_modules pet_shop_state local_setup
  display_config game_network_records social_outbox markup_text module_loader)
# Targets that read XML get the large damaged seeds.
xml_targets=" xml_parser table_persistence dictionary_readers pet_shop_state markup_text "

if ! command -v clang++ >/dev/null; then
  if [ "${CI:-}" = "true" ]; then
    echo "fuzz: clang++ is missing, so the fuzz targets cannot be built (scripts/install-deps.sh)" >&2
    exit 1
  fi
  echo "fuzz: clang++ is missing; fuzzing skipped (it is required under CI)" >&2
  exit 0
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_targets -j "$(nproc)"

# One tag of letters without "=", one tag with very many attributes, one element of very many text pieces.
large_seeds() {
  local dir=$1
  { printf '<persistence rootTableID="T1"><table '; head -c 1000000 /dev/zero | tr '\0' x; } >"$dir/large_letters"
  awk 'BEGIN { printf "<a"; for (i = 0; i < 40000; i++) printf " n%d=\"1\"", i; print "/>" }' >"$dir/large_attributes"
  awk 'BEGIN { printf "<r>"; for (i = 0; i < 100000; i++) printf "t<b/>"; print "</r>" }' >"$dir/large_text"
}

artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"
# The targets run side by side (FUZZ_JOBS at a time, default: half the processors), each for its full time.
# One run of a target: its work corpus, the longest input, the time; appends to the target's log.
fuzz_run() {
  local target=$1 work=$2 len=$3 time=$4 log="$artifacts/$1.log"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build/fuzz/fuzz/fuzz_$target" -max_total_time="$time" -max_len="$len" -len_control=0 -timeout=30 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/$target-" "$work" >>"$log" 2>&1
}
run_target() {
  local target=$1 work="build/fuzz/corpus-run/$1" log="$artifacts/$1.log"
  rm -rf "$work" "$work-small"
  mkdir -p "$work"
  : >"$log"
  cp fuzz/corpus/"$target"/* "$work"/
  local ok=1
  case "$xml_targets" in
    *" $target "*)
      mkdir -p "$work-small"
      cp fuzz/corpus/"$target"/* "$work-small"/
      large_seeds "$work"
      fuzz_run "$target" "$work" "$max_len" $(((seconds + 1) / 2)) || ok=0
      if [ "$ok" = 1 ]; then fuzz_run "$target" "$work-small" "$small_len" $((seconds / 2 > 0 ? seconds / 2 : 1)) || ok=0; fi
      ;;
    *) fuzz_run "$target" "$work" "$max_len" "$seconds" || ok=0 ;;
  esac
  if [ "$ok" = 1 ]; then echo ok >"$artifacts/$target.status"; else echo failed >"$artifacts/$target.status"; fi
}
jobs=${FUZZ_JOBS:-$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))}
echo "== ${#targets[@]} fuzz targets for ${seconds}s each, $jobs at a time"
running=0
for target in "${targets[@]}"; do
  rm -f "$artifacts/$target.status"
  run_target "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait
failed=0
for target in "${targets[@]}"; do
  log="$artifacts/$target.log"
  if [ "$(cat "$artifacts/$target.status" 2>/dev/null)" != ok ]; then
    tail -n 60 "$log" >&2
    echo "fuzz_$target failed; its log and the failing input are in $artifacts" >&2
    failed=1
    continue
  fi
  echo "== fuzz_$target"
  grep -E "^(Done|stat::number_of_executed_units|#[0-9]+.*DONE)" "$log" || tail -n 3 "$log"
done
exit "$failed"
