#!/usr/bin/env bash
# The performance budgets side by side in one run: builds the release preset, runs every benchmark and the
# program itself, and prints one table of figure, budget and verdict. Figures and raw outputs are kept in
# build/release/budgets/. Runs where the game runs: a display, or SDL's offscreen driver (used when there is no
# DISPLAY). JOBS sets the build's parallelism (default 4).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-4}
out=build/release/budgets
mkdir -p "$out"
if [ -z "${DISPLAY:-}" ]; then export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}; fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

benches=()
for f in bench/*_bench.cpp; do benches+=("$(basename "$f" .cpp)"); done
echo "== build (release preset): ${benches[*]} dogrun assetgen floor_window"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target "${benches[@]}" dogrun assetgen floor_window >"$out/build.txt" 2>&1 ||
  { tail -30 "$out/build.txt"; exit 1; }

for b in "${benches[@]}"; do
  echo "== $b"
  "build/release/bench/$b" --benchmark_out="$out/$b.json" --benchmark_out_format=json --benchmark_color=false >"$out/$b.txt" 2>&1 ||
    { tail -20 "$out/$b.txt"; exit 1; }
done

echo "== peak memory of the program over random play (every screen, 3 minutes of game time) against its floor"
echo "   (a raw SDL window drawing the game's sprite sheets as long), taking turns twice"
bench/memory_floor.sh "$out"

echo "== smoothness and input lag in the real window (a minute of running; Xvfb of its own, else offscreen)"
python3 tests/e2e/run_e2e.py --dogrun build/release/src/dogrun --out "$out/e2e" 14_pacing 13_input_lag \
  >"$out/pacing_run.txt" 2>&1 ||
  true  # the figures are judged in the table below

echo "== the asset tool, into a fresh folder"
rm -rf "$out/assets"
/usr/bin/time -f "%e" -o "$out/assetgen_seconds.txt" build/release/tools/assetgen/assetgen --out "$out/assets" \
  --catalogues assets --jobs "$(nproc)" >"$out/assetgen.txt" 2>&1

python3 bench/budgets_table.py "$out"
