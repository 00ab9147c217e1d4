#!/usr/bin/env bash
# Runs clang-tidy with the committed .clang-tidy (every warning an error) over the project's own sources:
# the tracked .cpp files of src/ and tools/ as the default preset's compile database builds them, in
# parallel. Headers are checked through the sources that include them (src/ and tools/ only).
# Prints each finding once as file:line:col: message [check], and fails when there is any.
#   scripts/check-tidy.sh            every source
#   scripts/check-tidy.sh FILE...    just these sources
# TIDY_JOBS sets the parallelism (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
command -v clang-tidy >/dev/null || { echo "check-tidy: clang-tidy is not installed (scripts/install-deps.sh)"; exit 1; }
echo "check-tidy: $(clang-tidy --version | grep -i version | head -n1 | sed 's/^ *//')"

build=build/default
if [ ! -f "$build/compile_commands.json" ]; then
  cmake --preset default >/dev/null
fi

if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(scripts/cxx-files.sh | grep -E '^(src|tools)/.*\.cpp$')
fi
[ ${#files[@]} -gt 0 ] || { echo "check-tidy: no source to check"; exit 1; }

# Only what the compile database knows can be checked as it is built; anything else is reported.
mapfile -t known < <(python3 - "$build/compile_commands.json" "$root" "${files[@]}" <<'PY'
import json, os, sys
db, root, files = sys.argv[1], sys.argv[2], sys.argv[3:]
entries = {os.path.normpath(os.path.join(e["directory"], e["file"])) for e in json.load(open(db))}
for f in files:
    full = os.path.normpath(os.path.join(root, f))
    print(("ok " if full in entries else "missing ") + f)
PY
)
checked=()
for line in "${known[@]}"; do
  case "$line" in
    ok\ *) checked+=("${line#ok }") ;;
    missing\ *) echo "${line#missing }:1:1: error: not in $build/compile_commands.json, so clang-tidy cannot check it"; missing=1 ;;
  esac
done

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
jobs=${TIDY_JOBS:-$(nproc)}
printf '%s\n' "${checked[@]}" |
  xargs -r -P "$jobs" -I{} sh -c 'clang-tidy -p "$1" --quiet --use-color=false \
      --header-filter="^$2/(src|tools)/" "$2/$3" > "$4/$(echo "$3" | tr / _).log" 2>&1 || echo "$3" >> "$4/failed.list"' \
    _ "$build" "$root" {} "$logs"

# One line per finding, with the path relative to the repository, sorted and without the repeats that a
# header produces once per including source.
findings=$(cat "$logs"/*.log 2>/dev/null </dev/null |
  grep -E '^[^ ]+:[0-9]+:[0-9]+: (error|warning): ' |
  sed -e "s|^$root/||" -e 's/,-warnings-as-errors\]$/]/' |
  sort -t: -k1,1 -k2,2n -k3,3n -u || true)
if [ -n "$findings" ]; then
  echo "$findings"
  # The full diagnostics (notes, source lines, fix hints) of the files that have findings.
  echo "check-tidy: details:"
  grep -l -E ': (error|warning): ' "$logs"/*.log | xargs cat | sed "s|$root/||g" | grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated|^Suppressed [0-9]+ warnings|^Use -header-filter|^Error while processing' | head -n 400
  echo "check-tidy: $(echo "$findings" | wc -l) finding(s) in ${#checked[@]} sources"
  exit 1
fi
if [ -s "$logs/failed.list" ]; then
  # clang-tidy stopped without a finding in the usual form (a crash, a bad command line): show its output.
  while read -r f; do
    echo "$f:1:1: error: clang-tidy failed:"
    cat "$logs/$(echo "$f" | tr / _).log"
  done < "$logs/failed.list"
  exit 1
fi
if [ "${missing:-0}" = 1 ]; then exit 1; fi
echo "check-tidy: ${#checked[@]} sources clean"
