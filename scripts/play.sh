#!/usr/bin/env bash
# Installs what is missing, builds the game and its resources, and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target dogrun
exec ./build/default/src/dogrun "$@"
