#!/usr/bin/env bash
# Lists the repository's C++ files (sources and headers), one a line, relative to the repository root: the
# tracked ones and the new ones git does not ignore, so that a check run before a commit sees them too.
# Every style check takes its files from here, so all of them agree on what "every C++ file" is.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files --cached --others --exclude-standard -- '*.cpp' '*.hpp' '*.h' '*.cc' '*.cxx' '*.hh' '*.c' |
  sort -u | while IFS= read -r f; do [ -f "$f" ] && echo "$f"; done
true
