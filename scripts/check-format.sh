#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it with the committed .clang-format.
# Prints file:line: for every place that would change, then the command that fixes them all.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed (scripts/install-deps.sh)"; exit 1; }
echo "check-format: $(clang-format --version | head -n1)"

mapfile -t files < <(scripts/cxx-files.sh)
[ ${#files[@]} -gt 0 ] || { echo "check-format: no tracked C++ file found"; exit 1; }

# --dry-run reports "file:line:col: error: code should be clang-formatted" per changed place.
report=$(printf '%s\0' "${files[@]}" |
  xargs -0 -r -P "$(nproc)" -n 16 clang-format --style=file --dry-run --Werror 2>&1 |
  grep -E '^[^ ]+:[0-9]+:[0-9]+: (error|warning):' | sed -E 's/: (error|warning): .*$/: not formatted/' | sort -t: -k1,1 -k2,2n -u ||
  true)
if [ -n "$report" ]; then
  echo "$report"
  bad=$(echo "$report" | cut -d: -f1 | sort -u)
  echo "check-format: $(echo "$bad" | wc -l) of ${#files[@]} files are not formatted. Fix with:"
  echo "  scripts/format.sh $(echo "$bad" | tr '\n' ' ')"
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
