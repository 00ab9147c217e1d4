#!/usr/bin/env python3
"""Input lag of real clicks: the time from an X button press's time stamp to the present that first shows the
dog off the ground, over many clicks at random moments while the dog runs.

An Xvfb of its own, the program in it at 960 x 640, driven into a run by its script (the script's `xlag`
command; see src/platform/sdl/sdl_input_script.hpp). Whenever the dog has run steadily on the ground, the
program asks for a click (xlag.ready in the output folder); this script then waits a random time (0 to 100 ms,
so the press falls at any phase of the frame) and clicks with xdotool. The program takes each press's time
stamp from the X event as SDL reads it, and the moment of each present from CLOCK_MONOTONIC. A press that meets
a fall or the run's end is no sample; a run that ends is started again by the script.

Xvfb stamps its events with CLOCK_MONOTONIC in milliseconds: that is checked here first, by property-change
round trips (the X server's time in the PropertyNotify between two clock readings).

Prints one line, read by bench/budgets_table.py:
  real click to the present showing the jump: median X ms, p95 Y ms, max Z ms over N clicks (METHOD)
or "real click lag: skipped, ..." where Xvfb or xdotool is missing. Exit status 1 when the measurement failed.
"""
import argparse
import ctypes
import ctypes.util
import math
import os
import random
import shutil
import subprocess
import sys
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
SOURCE = HERE.parent
sys.path.insert(0, str(SOURCE / "tests" / "e2e"))
from run_e2e import start_xvfb, stop  # noqa: E402

START_RUN = (HERE / "start_run.flow").read_text()
# After the run's end the game-over panel leads back to the menu.
BACK_TO_MENU = """appear menu 1200
wait 30
press menu
"""


class XPropertyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("atom", ctypes.c_ulong),
                ("time", ctypes.c_ulong), ("state", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xproperty", XPropertyEvent), ("pad", ctypes.c_long * 24)]


def verify_x_clock(display, trips=50):
    """Property-change round trips: each X time stamp must lie between CLOCK_MONOTONIC read before and after it
    (whole milliseconds). The description of what was seen; RuntimeError when the stamps follow another clock."""
    try:
        x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    except OSError as e:
        raise RuntimeError(f"cannot load libX11 to check the X server's clock: {e}")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XCreateSimpleWindow.restype = ctypes.c_ulong
    x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 3 + [
        ctypes.c_ulong] * 2
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                  ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
    x.XWindowEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long, ctypes.POINTER(XEvent)]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    d = x.XOpenDisplay(display.encode())
    if not d:
        raise RuntimeError(f"cannot open the display {display}")
    property_change = 1 << 22
    w = x.XCreateSimpleWindow(d, x.XDefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0)
    x.XSelectInput(d, w, property_change)
    atom = x.XInternAtom(d, b"DOGRUN_CLOCK", 0)
    clocks = {"CLOCK_MONOTONIC": time.CLOCK_MONOTONIC, "CLOCK_MONOTONIC_RAW": time.CLOCK_MONOTONIC_RAW,
              "CLOCK_REALTIME": time.CLOCK_REALTIME}
    spans = {name: [] for name in clocks}  # (before - stamp, after - stamp) in ms, wrapped to 32 bits
    for _ in range(trips):
        before = {n: time.clock_gettime(c) * 1000 for n, c in clocks.items()}
        x.XChangeProperty(d, w, atom, 31, 8, 0, b"x", 1)  # XA_STRING, 8 bits, replace
        event = XEvent()
        x.XWindowEvent(d, w, property_change, ctypes.byref(event))
        after = {n: time.clock_gettime(c) * 1000 for n, c in clocks.items()}
        stamp = event.xproperty.time & 0xFFFFFFFF
        for n in clocks:
            lo = ((int(before[n]) - stamp + 2**31) % 2**32) - 2**31
            hi = ((int(after[n]) - stamp + 2**31) % 2**32) - 2**31
            spans[n].append((lo, hi))
    x.XCloseDisplay(d)
    mono = spans["CLOCK_MONOTONIC"]
    if not all(lo <= 0 <= hi for lo, hi in mono):
        worst = max(mono, key=lambda s: max(s[0], -s[1]))
        others = ", ".join(f"{n} {spans[n][0][0]:+d} ms" for n in spans if n != "CLOCK_MONOTONIC")
        raise RuntimeError(f"X time stamps do not follow CLOCK_MONOTONIC in ms (a stamp outside the readings "
                           f"around it by {worst}; {others})")
    width = max(hi - lo for lo, hi in mono)
    raw = sorted(lo for lo, _ in spans["CLOCK_MONOTONIC_RAW"])[trips // 2]
    return (f"X stamps checked against CLOCK_MONOTONIC by {trips} property round trips: each within the ms "
            f"readings around it (widest {width} ms; CLOCK_MONOTONIC_RAW is {raw:+d} ms off)")


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True, timeout=30).stdout.strip()


def samples(out):
    f = out / "xlag.txt"
    if not f.exists():
        return []
    return [(float(w[1]), float(w[3])) for w in (line.split() for line in f.read_text().splitlines()) if len(w) >= 4]


def quantile(values, q):
    """Nearest rank."""
    v = sorted(values)
    return v[max(0, min(len(v) - 1, math.ceil(q * len(v)) - 1))]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--dogrun", default=str(SOURCE / "build" / "release" / "src" / "dogrun"))
    parser.add_argument("--out", default=str(SOURCE / "build" / "release" / "budgets" / "real_click_lag"))
    parser.add_argument("--clicks", type=int, default=60, help="samples wanted (default 60)")
    parser.add_argument("--seed", type=int, default=None, help="for the random moments (default: the time)")
    parser.add_argument("--minutes", type=float, default=10, help="give up after this long (default 10)")
    args = parser.parse_args()
    missing = [t for t in ("Xvfb", "xdotool") if not shutil.which(t)]
    if missing:
        print(f"real click lag: skipped, {', '.join(missing)} missing (scripts/install-deps.sh installs them)")
        return 0
    out = Path(args.out)
    shutil.rmtree(out, ignore_errors=True)
    (out / "documents").mkdir(parents=True)
    script = out / "real_click_lag.script"
    rounds = [START_RUN + "xlag 1000 running jumpingUp 300\n"]
    rounds += [BACK_TO_MENU + START_RUN + "xlag 1000 running jumpingUp 300\n"] * 40
    script.write_text("".join(rounds) + "end\n")
    rng = random.Random(args.seed)
    xvfb, display = start_xvfb("Xvfb", "1280x800x24")
    env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", LANG="en_US.UTF-8")
    env.pop("LC_ALL", None)
    env.pop("LANGUAGE", None)
    game = None
    ready = out / "xlag.ready"
    clicks = 0
    try:
        clock = verify_x_clock(display)
        output = open(out / "output.txt", "w")
        game = subprocess.Popen([args.dogrun, "--size", "960x640", "--documents", str(out / "documents"), "--script",
                                 str(script), "--script-out", str(out)], env=env, stdout=output,
                                stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 30
        game_id = ""
        while not game_id and time.monotonic() < deadline and game.poll() is None:
            time.sleep(0.2)
            game_id = xdotool(env, "search", "--pid", str(game.pid)).split("\n")[-1]
        if not game_id:
            raise RuntimeError("no game window")
        geometry = dict(line.split("=") for line in xdotool(env, "getwindowgeometry", "--shell", game_id).split())
        # The middle of the track, clear of the pause button.
        target = (int(geometry["X"]) + int(geometry["WIDTH"]) // 2,
                  int(geometry["Y"]) + int(geometry["HEIGHT"]) * 5 // 8)
        xdotool(env, "mousemove", str(target[0]), str(target[1]))
        deadline = time.monotonic() + args.minutes * 60
        while len(samples(out)) < args.clicks:
            if game.poll() is not None:
                raise RuntimeError(f"the program ended (status {game.returncode}) after {len(samples(out))} samples")
            if time.monotonic() > deadline:
                raise RuntimeError(f"only {len(samples(out))} samples after {args.minutes} minutes")
            if not ready.exists():
                time.sleep(0.002)
                continue
            time.sleep(rng.uniform(0, 0.1))
            if not ready.exists():
                continue
            xdotool(env, "click", "1")
            clicks += 1
            gone = time.monotonic() + 2
            while ready.exists() and time.monotonic() < gone:
                time.sleep(0.002)
        got = samples(out)
        lags = [s[0] for s in got]
        reads = [s[1] for s in got]
        print(f"real click to the present showing the jump: median {quantile(lags, 0.5):.1f} ms, "
              f"p95 {quantile(lags, 0.95):.1f} ms, max {max(lags):.1f} ms over {len(lags)} clicks (xdotool under "
              f"Xvfb at random moments while the dog runs, {clicks} clicks sent; from the press's X time stamp to "
              f"CLOCK_MONOTONIC after the present; the press read by SDL after median "
              f"{quantile(reads, 0.5):.1f} ms, p95 {quantile(reads, 0.95):.1f} ms; {clock})")
        return 0
    except RuntimeError as e:
        told = (out / "output.txt").read_text(errors="replace").splitlines()[-5:] if (out / "output.txt").exists() \
            else []
        print(f"real click lag: FAIL: {e}; {'; '.join(told)}")
        return 1
    finally:
        stop(game)
        stop(xvfb)


if __name__ == "__main__":
    sys.exit(main())
