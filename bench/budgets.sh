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
echo "== build (release preset): ${benches[*]} dogrun assetgen raw_window_loop floor_window"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target "${benches[@]}" dogrun assetgen raw_window_loop floor_window >"$out/build.txt" 2>&1 ||
  { tail -30 "$out/build.txt"; exit 1; }

for b in "${benches[@]}"; do
  echo "== $b"
  "build/release/bench/$b" --benchmark_out="$out/$b.json" --benchmark_out_format=json --benchmark_color=false >"$out/$b.txt" 2>&1 ||
    { tail -20 "$out/$b.txt"; exit 1; }
done

echo "== peak memory of the program over random play (every screen, 3 minutes of game time) against its floor"
echo "   (a raw SDL window drawing the game's sprite sheets as long), taking turns twice"
bench/memory_floor.sh "$out"

echo "== smoothness, input lag and still screens in the real window (Xvfb of its own, else offscreen)"
python3 tests/e2e/run_e2e.py --dogrun build/release/src/dogrun --out "$out/e2e" 14_pacing 13_input_lag 16_still_screens \
  >"$out/pacing_run.txt" 2>&1 ||
  true  # the figures are judged in the table below

echo "== real clicks to the present showing the jump (xdotool under an Xvfb of its own; skipped without them)"
python3 bench/real_click_lag.py --dogrun build/release/src/dogrun --out "$out/real_click_lag" \
  >"$out/real_click_lag.txt" 2>&1 ||
  true  # judged in the table below
echo "== whole-process CPU per running frame: the program's run against a raw SDL loop sleeping to each deadline"
# Both in windows of 960 x 640 on one display, taking turns: an X server of its own (Xvfb), else the display
# there is, else SDL's offscreen driver. The program's scripted player keeps the dog running.
rm -f "$out/cpu.txt"
cpu_script="$out/cpu.flow"
{
  cat bench/start_run.flow
  cat <<'FLOW'
autoplay 2400
wait 300
cpu 1800 program
shot cpu_end
close
FLOW
} >"$cpu_script"
(
  xvfb_pid=
  if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
    rm -f "$out/xvfb_display.txt"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$out/xvfb_display.txt" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 200); do
      if [ -s "$out/xvfb_display.txt" ]; then break; fi
      sleep 0.1
    done
    export DISPLAY=":$(tr -d '\n' <"$out/xvfb_display.txt")" SDL_VIDEODRIVER=x11
  fi
  for i in 1 2 3; do
    rm -rf "$out/cpu_documents"
    build/release/src/dogrun --documents "$out/cpu_documents" --script "$cpu_script" --script-out "$out" \
      >"$out/cpu_program_$i.txt" 2>&1 || echo "the program's run $i failed: see $out/cpu_program_$i.txt"
    build/release/bench/raw_window_loop --frames 1800 >>"$out/cpu.txt" 2>"$out/cpu_raw_$i.txt" ||
      echo "the raw loop's run $i failed: see $out/cpu_raw_$i.txt"
  done
  echo "video ${SDL_VIDEODRIVER:-x11} ${DISPLAY:-}" >"$out/cpu_display.txt"
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid"; fi
)

echo "== the asset tool, into a fresh folder"
rm -rf "$out/assets"
/usr/bin/time -f "%e" -o "$out/assetgen_seconds.txt" build/release/tools/assetgen/assetgen --out "$out/assets" \
  --catalogues assets --jobs "$(nproc)" >"$out/assetgen.txt" 2>&1

python3 bench/budgets_table.py "$out"
