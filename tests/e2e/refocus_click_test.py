#!/usr/bin/env python3
"""The first click after the window regains the focus counts: the real program in a real window under a window
manager (openbox beside an Xvfb of its own), driven by real X events (xdotool). For each object the program's
script (data/refocus_click.script) locates, another window is clicked so the game loses the focus, the pointer
moves onto the object, waits, and clicks once; the script then waits for what that one click does (the menu's
"i" opens the information screen, the pause dialog's resume goes back to the run).

Exit status 0 when the click acted; 1 with the reason otherwise; 77 (skipped) where Xvfb, openbox, xdotool or
xmessage and xprop (x11-utils) are missing.
"""
import argparse
import os
import shutil
import subprocess
import sys
import time
from pathlib import Path

from run_e2e import start_xvfb, stop

HERE = Path(__file__).resolve().parent
TOOLS = ("Xvfb", "openbox", "xdotool", "xmessage", "xprop")


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True, timeout=30).stdout.strip()


def wait_for(what, check, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = check()
        if value:
            return value
        time.sleep(0.1)
    raise RuntimeError(f"no {what} after {seconds} s")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--dogrun", required=True)
    parser.add_argument("--out", required=True, help="the folder for the screenshot and the program's output")
    args = parser.parse_args()
    missing = [t for t in TOOLS if not shutil.which(t)]
    if missing:
        print(f"refocus click: skipped, {', '.join(missing)} missing (scripts/install-deps.sh installs them)")
        return 77
    out = Path(args.out)
    shutil.rmtree(out, ignore_errors=True)
    (out / "documents").mkdir(parents=True)
    xvfb, display = start_xvfb("Xvfb", "1600x900x24")
    env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", LANG="en_US.UTF-8")
    env.pop("LC_ALL", None)
    env.pop("LANGUAGE", None)
    wm = other = game = None
    try:
        wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        # The window manager is up once it names itself on the root window.
        wait_for("window manager", lambda: "window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True, text=True).stdout, 20)
        other = subprocess.Popen(["xmessage", "-geometry", "+20+20", "another program"], env=env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        other_id = wait_for("other window", lambda: xdotool(env, "search", "--name", "^xmessage$").split("\n")[0],
                            20)
        output = open(out / "output.txt", "w")
        game = subprocess.Popen([args.dogrun, "--size", "960x640", "--documents", str(out / "documents"), "--script",
                                 str(HERE / "data" / "refocus_click.script"), "--script-out", str(out)], env=env,
                                stdout=output, stderr=subprocess.STDOUT)
        located = out / "locate.txt"
        game_id = None
        clicked = []
        # Each located object: the focus goes to the other window, the pointer onto the object, a pause, one click.
        while game.poll() is None:
            lines = located.read_text().splitlines() if located.exists() else []
            if len(lines) <= len(clicked):
                time.sleep(0.1)
                continue
            name, bx, by = lines[len(clicked)].split()
            if game_id is None:
                game_id = wait_for("game window", lambda: xdotool(env, "search", "--pid", str(game.pid)).split(
                    "\n")[-1], 20)
            geometry = dict(line.split("=") for line in xdotool(env, "getwindowgeometry", "--shell", game_id).split())
            target = (int(geometry["X"]) + int(bx), int(geometry["Y"]) + int(by))
            xdotool(env, "mousemove", "40", "40", "click", "1")
            wait_for("the focus on the other window", lambda: xdotool(env, "getwindowfocus") == other_id, 10)
            time.sleep(1)
            xdotool(env, "mousemove", str(target[0]), str(target[1]))
            time.sleep(1)
            xdotool(env, "click", "1")
            clicked.append(name)
        try:
            status = game.wait(90)
        except subprocess.TimeoutExpired:
            raise RuntimeError("the program did not end within 90 s")
        output.close()
        if status != 0:
            told = (out / "output.txt").read_text().splitlines()
            reasons = [line for line in told if line.startswith("script:")] or told[-5:]
            raise RuntimeError(f"a single click after the refocus did not act (clicked: {', '.join(clicked)}; exit "
                               f"status {status}): {'; '.join(reasons)}")
        print(f"refocus click: ok, one click each on {', '.join(clicked)} after the focus was elsewhere acted; "
              f"screenshots in {out}")
        return 0
    except RuntimeError as e:
        print(f"refocus click: FAIL: {e}")
        return 1
    finally:
        stop(game)
        stop(other)
        stop(wm)
        stop(xvfb)


if __name__ == "__main__":
    sys.exit(main())
