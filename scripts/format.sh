#!/usr/bin/env bash
# Formats every tracked C++ file in place with the committed .clang-format, or only the files given.
#   scripts/format.sh            every tracked C++ file
#   scripts/format.sh FILE...    just these
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -gt 0 ]; then
  clang-format -i --style=file "$@"
else
  scripts/cxx-files.sh | xargs -r -P "$(nproc)" -n 16 clang-format -i --style=file
fi
