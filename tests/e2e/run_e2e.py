#!/usr/bin/env python3
"""The end-to-end suite: the real program in a real window, driven through SDL's event queue by the flow
scripts in flows/ (the script language is described in src/platform/sdl/sdl_input_script.hpp), at 960 x 640 and
at the letterboxed 1136 x 640. An X server (Xvfb) is started and stopped here; where there is none, SDL's
offscreen driver serves. Screenshots and figures are kept under the output folder, one folder a flow and size.

A flow's header lines start with "#!":
  #! profile android|iphone|desktop   the phone profile (default: desktop)
  #! seed NAME FILE                   a player's file put in the documents folder first (FILE: below this folder)
  #! first-start                      after the program ends, both player files are the first-start ones, byte
                                      for byte
  #! sizes 960x640 ...                the window sizes (default: both)
  #! option --NAME [VALUE]            passed on to the program (repeatable)
  #! bench                            a measurement (bench/budgets.sh): run only when named
  #! pending REASON                   the flow waits for a screen that does not work yet: listed, not run
  #! pacing-p99 MS                    the script's pacing figures: the 99th percentile of present-to-present
                                      intervals at most MS
  #! lag-ms MS                        the script's input-lag figures: each click presented within MS
After every run both player files must be there and readable.
"""
import argparse
import concurrent.futures
import base64
import os
import queue
import shutil
import subprocess
import sys
import time
import xml.etree.ElementTree as ET
from pathlib import Path

HERE = Path(__file__).resolve().parent
SOURCE = HERE.parent.parent
SIZES = ["960x640", "1136x640"]
SESSION = ".session.dat"
INVENTORY = ".petShopState.xml"
FIRST_SESSION = base64.b64encode(b"0;0;0;0;0;;;1;jack_russell;shanghai;1;0;nil")
FIRST_INVENTORY = SOURCE / "tests" / "petShop" / "data" / "petShopState.default.xml"


def start_xvfb(xvfb, screen):
    """An Xvfb on a free display number (it names the number itself); the process and the display's name."""
    read, write = os.pipe()
    proc = subprocess.Popen([xvfb, "-displayfd", str(write), "-screen", "0", screen, "-nolisten", "tcp"],
                            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    deadline = time.monotonic() + 20
    with os.fdopen(read, "rb") as pipe:
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = pipe.read(1)
            if not chunk:
                break
            number += chunk
    if not number.strip():
        proc.kill()
        proc.wait()
        raise RuntimeError("Xvfb did not start")
    return proc, ":" + number.decode().strip()


class Display:
    """An Xvfb of its own for the suite, or the offscreen driver when there is no Xvfb (or E2E_DRIVER=offscreen)."""

    def __init__(self):
        self.proc = None
        # The flows expect the English of a desktop that names no other language.
        self.env = dict(os.environ, SDL_AUDIODRIVER="dummy", LANG="en_US.UTF-8")
        self.env.pop("LC_ALL", None)
        self.env.pop("LANGUAGE", None)
        self.env.pop("SDL_VIDEODRIVER", None)
        xvfb = shutil.which("Xvfb")
        if os.environ.get("E2E_DRIVER") == "offscreen" or not xvfb:
            self.env["SDL_VIDEODRIVER"] = "offscreen"
            self.name = "offscreen"
            return
        self.proc, display = start_xvfb(xvfb, "1280x800x24")
        self.env["DISPLAY"] = display
        self.env["SDL_VIDEODRIVER"] = "x11"
        self.name = "Xvfb " + self.env["DISPLAY"]

    def stop(self):
        if self.proc is not None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
            self.proc = None


def stop(proc):
    """Ends a process started by the measurements (terminate, then kill after 10 s); None or ended: nothing."""
    if proc is not None and proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def header(flow):
    out = {"profile": "desktop", "seeds": [], "first_start": False, "sizes": SIZES, "pacing": None, "lag": None,
           "pending": None, "bench": False,
           "options": []}
    for line in flow.read_text().splitlines():
        if not line.startswith("#!"):
            continue
        words = line[2:].split()
        if not words:
            continue
        if words[0] == "profile":
            out["profile"] = words[1]
        elif words[0] == "seed":
            out["seeds"].append((words[1], HERE / words[2]))
        elif words[0] == "first-start":
            out["first_start"] = True
        elif words[0] == "option":
            out["options"] += words[1:]
        elif words[0] == "sizes":
            out["sizes"] = words[1:]
        elif words[0] == "bench":
            out["bench"] = True
        elif words[0] == "pending":
            out["pending"] = " ".join(words[1:])
        elif words[0] == "pacing-p99":
            out["pacing"] = float(words[1])
        elif words[0] == "lag-ms":
            out["lag"] = float(words[1])
        else:
            raise ValueError(f"{flow.name}: unknown header {words[0]}")
    return out


def readable_files(documents):
    """The reasons the player's files are not whole; empty when both are there and readable."""
    problems = []
    session = documents / SESSION
    inventory = documents / INVENTORY
    try:
        decoded = base64.b64decode(session.read_bytes(), validate=True).decode()
        if decoded.count(";") < 12:
            problems.append(f"{SESSION}: not a session record: {decoded!r}")
    except (OSError, ValueError) as e:
        problems.append(f"{SESSION}: {e}")
    try:
        ET.fromstring(inventory.read_bytes())
    except (OSError, ET.ParseError) as e:
        problems.append(f"{INVENTORY}: {e}")
    return problems


def run_flow(args, display, flow, size):
    spec = header(flow)
    out = Path(args.out) / f"{flow.stem}-{size}"
    shutil.rmtree(out, ignore_errors=True)
    documents = out / "documents"
    documents.mkdir(parents=True)
    for name, source in spec["seeds"]:
        shutil.copyfile(source, documents / name)
    command = [args.dogrun, "--size", size, "--profile", spec["profile"], "--documents", str(documents),
               "--script", str(flow), "--script-out", str(out)] + spec["options"]
    try:
        done = subprocess.run(command, env=display.env, capture_output=True, text=True, timeout=args.timeout)
    except subprocess.TimeoutExpired:
        return [f"no end after {args.timeout} s"]
    (out / "output.txt").write_text(done.stdout + done.stderr)
    problems = []
    if done.returncode != 0:
        failures = [line for line in done.stderr.splitlines() if line.startswith("script:")]
        problems.append(f"exit status {done.returncode}" + (": " + "; ".join(failures) if failures else
                                                            ": " + done.stderr.strip()[-400:]))
    problems += readable_files(documents)
    if spec["pacing"] is not None and (out / "pacing.txt").exists():
        figures = dict(line.split(" ", 1) for line in (out / "pacing.txt").read_text().splitlines())
        print(f"     pacing: median {float(figures['median_ms']):.2f} ms, p99 {float(figures['p99_ms']):.2f} ms, "
              f"max {float(figures['max_ms']):.2f} ms over {figures['intervals']} intervals "
              f"(vsync {figures['vsync']}, {figures['refresh_hz']} Hz, renderer {figures['renderer']}); a frame's work: "
              f"median {float(figures['work_median_ms']):.2f} ms, p99 {float(figures['work_p99_ms']):.2f} ms",
              flush=True)
        if float(figures["p99_ms"]) > spec["pacing"]:
            problems.append(f"pacing: p99 {figures['p99_ms']} ms over {spec['pacing']} ms")
    if (out / "lag.txt").exists():
        lags = [float(line.split()[1]) for line in (out / "lag.txt").read_text().splitlines()]
        print(f"     input lag: {', '.join(f'{v:.2f}' for v in lags)} ms", flush=True)
        if spec["lag"] is not None and (not lags or max(lags) > spec["lag"]):
            problems.append(f"input lag over {spec['lag']} ms: {lags}")
    if spec["first_start"]:
        for name, expected in ((SESSION, FIRST_SESSION), (INVENTORY, FIRST_INVENTORY.read_bytes())):
            if not (documents / name).exists() or (documents / name).read_bytes() != expected:
                problems.append(f"{name} is not the first-start one")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--dogrun", required=True)
    parser.add_argument("--out", required=True, help="the folder for screenshots and figures (below build/)")
    parser.add_argument("--timeout", type=int, default=180)
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("E2E_JOBS", "3")),
                        help="flows run side by side (default: E2E_JOBS or 3)")
    parser.add_argument("--skip", action="append", default=[], help="a flow left out (repeatable)")
    parser.add_argument("flows", nargs="*", help="flow names (default: every flow in flows/)")
    args = parser.parse_args()
    flows = sorted((HERE / "flows").glob("*.flow"))
    if args.flows:
        flows = [f for f in flows if f.stem in args.flows or f.name in args.flows]
    else:
        flows = [f for f in flows if not header(f)["bench"]]
    flows = [f for f in flows if f.stem not in args.skip]
    runs = []
    for flow in flows:
        if header(flow)["pending"]:
            print(f"pending {flow.stem}: {header(flow)['pending']}", flush=True)
            continue
        runs += [(flow, size) for size in header(flow)["sizes"]]
    # One X server a worker: windows sharing a server without a window manager take the focus from each other,
    # which the program rightly reads as the player leaving it (a suspension).
    displays = queue.SimpleQueue()
    started_displays = []
    try:
        for _ in range(max(1, min(args.jobs, len(runs)))):
            started_displays.append(Display())
            displays.put(started_displays[-1])
        print(f"e2e: {len(runs)} runs of {len(flows)} flows, {len(started_displays)} at a time on "
              f"{', '.join(d.name for d in started_displays)}", flush=True)
    except BaseException:
        for d in started_displays:
            d.stop()
        raise
    passed = failed = 0

    def one(run):
        display = displays.get()
        try:
            started = time.monotonic()
            return run, run_flow(args, display, *run), time.monotonic() - started
        finally:
            displays.put(display)

    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            for (flow, size), problems, took in pool.map(one, runs):
                if problems:
                    failed += 1
                    print(f"FAIL {flow.stem} {size} ({took:.1f} s)", flush=True)
                    for p in problems:
                        print(f"     {p}", flush=True)
                else:
                    passed += 1
                    print(f"ok   {flow.stem} {size} ({took:.1f} s)", flush=True)
    finally:
        for d in started_displays:
            d.stop()
    print(f"e2e: {passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
