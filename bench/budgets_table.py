#!/usr/bin/env python3
"""The budget table of bench/budgets.sh, read from the outputs it keeps in its folder (the argument)."""
import re, sys, platform, os
from pathlib import Path
out = Path(sys.argv[1])
rows = []
def add(name, figure, budget, ok):
    rows.append((name, figure, budget, "ok" if ok else ("OVER" if ok is False else "-")))
def text(name):
    p = out / (name + ".txt")
    return re.sub(r"\x1b\[[0-9;]*m", "", p.read_text()) if p.exists() else ""

s = text("startup_bench")
m = re.search(r"about ([\d.]+) ms .*at most ([\d.]+) ms", s)
if m:
    add("start-up to the first menu frame", f"{m.group(1)} ms (whole process {m.group(2)} ms)", "< 300 ms",
        float(m.group(1)) < 300)
r = text("run_bench")
m = re.search(r"run frame logic: median ([\d.]+) ms", r)
if m:
    add("frame logic of a run (median)", f"{m.group(1)} ms", "< 0.1 ms", float(m.group(1)) < 0.1)
# Every drawn-frame comparison prints one line: "<what>: median X ms, raw SDL loop Y ms, ratio Z x (budget B x;
# ...); main-thread CPU X ms, raw SDL loop Y ms, ratio Z x (budget B x; ...)", wall time, then CPU time.
for name in sorted(p.stem for p in out.glob("*_bench.txt")):
    for line in text(name).splitlines():
        mm = re.match(r"(.+?): median ([\d.]+) ms, raw SDL loop ([\d.]+) ms, ratio ([\d.]+) x \(budget ([\d.]+) x; ([^)]*)\)"
                      r"(?:; main-thread CPU ([\d.]+) ms, raw SDL loop ([\d.]+) ms, ratio ([\d.]+) x "
                      r"\(budget ([\d.]+) x; ([^)]*)\))?", line)
        if mm:
            label = mm.group(1) + " / raw SDL loop"
            figure = f"{mm.group(2)} / {mm.group(3)} ms = {mm.group(4)}x ({mm.group(6)})"
            add(label + ", wall", figure, f"<= {mm.group(5)}x", float(mm.group(4)) <= float(mm.group(5)))
            if mm.group(7):
                figure = f"{mm.group(7)} / {mm.group(8)} ms = {mm.group(9)}x ({mm.group(11)})"
                add(label + ", main-thread CPU", figure, f"<= {mm.group(10)}x",
                    float(mm.group(9)) <= float(mm.group(10)))
# Each drawn-frame floor must draw the very picture of the frame it is held against.
for name in sorted(p.stem for p in out.glob("*_bench.txt")):
    for n in re.findall(r"the raw SDL loop draws the same picture: (\d+) pixels differ", text(name)):
        add(f"raw SDL loop's picture against the {name.removesuffix('_bench')} frame's", f"{n} pixels differ",
            "0", int(n) == 0)
m = re.search(r"peak resident memory: ([\d.]+) MB after the first minute, ([\d.]+) MB after an hour", r)
if m:
    grow = float(m.group(2)) - float(m.group(1))
    add("peak memory, an hour of runs (bench)", f"{m.group(2)} MB (growth {grow:.1f} MB)", "< 150 MB, flat",
        float(m.group(2)) < 150 and grow <= 5)
# The program's peak over random play against its floor from the same run (bench/memory_floor.sh): the highest
# of each side's turns.
def peaks(kind):
    return [int(p.read_text().split()[0]) / 1024 for p in sorted(out.glob(f"memory_{kind}_[0-9]*.txt"))
            if not p.stem.endswith("_samples")]
program, floor = peaks("program"), peaks("floor")
if program and floor:
    above = max(program) - max(floor)
    turns = ", ".join(f"{p:.1f}/{f:.1f}" for p, f in zip(program, floor))
    add("peak memory, the program over random play", f"{max(program):.1f} MB, floor {max(floor):.1f} MB "
        f"(+{above:.1f} MB; turns {turns})", "<= floor + 25 MB", above <= 25)
    # Its peak after the first minute and at the end of each turn: flat.
    grow = []
    for samples in sorted(out.glob("memory_program_*_samples.txt")):
        seen = [line.split() for line in samples.read_text().splitlines() if len(line.split()) == 3]
        minute = [int(r[1]) for r in seen if int(r[0]) >= 60]
        if minute:
            grow.append((minute[0] / 1024, minute[-1] / 1024))
    if grow:
        worst = max(b - a for a, b in grow)
        add("peak memory, the program over random play, growth", ", ".join(
            f"{a:.1f} MB after the first minute, {b:.1f} MB at the end" for a, b in grow), "flat (<= 5 MB)",
            worst <= 5)
secs = (out / "assetgen_seconds.txt").read_text().strip().splitlines()[-1]
add("the asset tool, every resource", f"{float(secs):.1f} s", "< 60 s", float(secs) < 60)

pacing = out / "e2e" / "14_pacing-960x640" / "pacing.txt"
if pacing.exists():
    fig = dict(line.split(" ", 1) for line in pacing.read_text().splitlines())
    p99 = float(fig["p99_ms"])
    mode = "vsync" if fig["vsync"] == "1" and fig["refresh_hz"] not in ("0", "") else "precise timer"
    add("present-to-present, a minute of running, p99", f"{p99:.2f} ms (median {float(fig['median_ms']):.2f} ms, "
        f"{fig['renderer']}, paced by {mode})", "<= 20 ms", p99 <= 20)
for flow in sorted((out / "e2e").glob("1[34]_*-*")):
    lag = flow / "lag.txt"
    if lag.exists():
        lags = [float(line.split()[1]) for line in lag.read_text().splitlines()]
        size = flow.name.rsplit("-", 1)[1]
        add(f"click event to the present showing the jump ({flow.name.split('_')[0]}, {size})",
            ", ".join(f"{v:.1f}" for v in lags) + " ms", "in that frame",
            "did not leave" not in (flow / "output.txt").read_text(errors="replace"))
x = text("real_click_lag")
m = re.search(r"real click to the present showing the jump: median ([\d.]+) ms, p95 ([\d.]+) ms, max ([\d.]+) ms "
              r"over (\d+) clicks", x)
if m:
    add("real click to the present showing the jump", f"median {m.group(1)} ms, p95 {m.group(2)} ms over "
        f"{m.group(4)} clicks (max {m.group(3)} ms)", "median <= 14 ms, p95 <= 20 ms",
        float(m.group(1)) <= 14 and float(m.group(2)) <= 20)
else:
    told = re.search(r"real click lag: (.*)", x)
    add("real click to the present showing the jump", told.group(1)[:120] if told else "not measured",
        "median <= 14 ms, p95 <= 20 ms", False if told and told.group(1).startswith("FAIL") else None)
# The program's running stretches and the raw sleeping loop's, taking turns: "NAME frames F wall_ms W
# process_cpu_ms P main_cpu_ms M autoplay_ms A" a line. The scripted player's own planning (A, on the main
# thread) is automation, no part of the game: it is left out of the program's figures.
cpu_runs = {}
cpu_file = out / "cpu.txt"
for line in (cpu_file.read_text().splitlines() if cpu_file.exists() else []):
    words = line.split()
    if len(words) >= 11 and words[1] == "frames":
        f = dict(zip(words[1::2], map(float, words[2::2])))
        frames = f["frames"]
        cpu_runs.setdefault(words[0], []).append(((f["process_cpu_ms"] - f["autoplay_ms"]) / frames,
                                                  (f["main_cpu_ms"] - f["autoplay_ms"]) / frames,
                                                  f["wall_ms"] / frames, f["autoplay_ms"] / frames))
if cpu_runs.get("program") and cpu_runs.get("raw"):
    def med(v):
        v = sorted(v)
        return v[len(v) // 2] if len(v) % 2 else (v[len(v) // 2 - 1] + v[len(v) // 2]) / 2
    prog, raw = cpu_runs["program"], cpu_runs["raw"]
    pairs = list(zip(prog, raw))
    for what, k, limit in (("whole-process", 0, 1.05), ("main-thread", 1, None)):
        q = [a[k] / b[k] for a, b in pairs if b[k] > 0]
        x, y = med([a[k] for a in prog]), med([b[k] for b in raw])
        label = f"{what} CPU per running frame / raw sleeping loop"
        figure = (f"{x:.2f} / {y:.2f} ms = {x / y:.3f}x ({len(pairs)} turns, {min(q):.3f}-{max(q):.3f}x; frame "
                  f"{med([a[2] for a in prog]):.2f} / {med([b[2] for b in raw]):.2f} ms wall; player "
                  f"{med([a[3] for a in prog]):.3f} ms left out)")
        if limit is not None:
            print(f"whole-process CPU per running frame: {x:.2f} ms, raw sleeping loop {y:.2f} ms, "
                  f"ratio {x / y:.3f} x (budget {limit} x; {len(pairs)} turns, {min(q):.3f}-{max(q):.3f} x)")
            add(label, figure, f"<= {limit}x", x / y <= limit)
        else:
            add(label, figure, "-", None)
# Still screens against running, in one run of the program: "NAME frames F wall_ms W process_cpu_ms P ..." a line.
still = out / "e2e" / "16_still_screens-960x640" / "cpu.txt"
if still.exists():
    per_s = {}
    for line in still.read_text().splitlines():
        w = line.split()
        if len(w) >= 7 and w[1] == "frames":
            f = dict(zip(w[1::2], map(float, w[2::2])))
            per_s[w[0]] = f["process_cpu_ms"] / f["wall_ms"] * 1000
    run = per_s.get("running")
    for name, label in (("menu", "the menu at rest"), ("shop", "the shop at rest"),
                        ("game-over", "the game-over panel after its animations"), ("dialog", "an open dialog")):
        if name in per_s and run:
            share = per_s[name] / run * 100
            add(f"CPU a second, {label} / a running second", f"{per_s[name]:.1f} / {run:.0f} ms = {share:.1f} %",
                "<= 10 %", share <= 10)
renderer = re.search(r"renderer: (\S+)", text("scene_bench"))
print()
print(f"machine: {platform.node()}, {os.cpu_count()} processors, {platform.platform()}; "
      f"video driver {os.environ.get('SDL_VIDEODRIVER', 'x11')}; renderer {renderer.group(1) if renderer else '?'}")
display = out / "cpu_display.txt"
if display.exists():
    raw_renderer = re.search(r"renderer: (\S+)", text("cpu_raw_1"))
    print(f"running-frame CPU: {display.read_text().strip()}, renderer {raw_renderer.group(1) if raw_renderer else '?'}; "
          f"load average {' '.join(f'{v:.1f}' for v in os.getloadavg())} at the end")
w = max(len(r[0]) for r in rows)
f = max(len(r[1]) for r in rows)
b = max(len(r[2]) for r in rows)
print(f"{'budget':<{w}}  {'figure':<{f}}  {'limit':<{b}}  verdict")
for name, figure, budget, verdict in rows:
    print(f"{name:<{w}}  {figure:<{f}}  {budget:<{b}}  {verdict}")
over = [r for r in rows if r[3] == "OVER"]
print(f"budgets: {len(rows) - len(over)} within, {len(over)} over")
