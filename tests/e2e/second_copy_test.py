#!/usr/bin/env python3
"""One copy per documents folder: while a copy of the program runs on a folder, a second one started on it says
so, names the folder and exits non-zero, leaving every file there byte for byte as it was; once the first copy
is killed, the next start is not blocked by anything it left.
"""
import argparse
import os
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path


def snapshot(folder):
    return {p.name: p.read_bytes() for p in sorted(folder.iterdir()) if p.is_file()}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--dogrun", required=True)
    args = parser.parse_args()
    env = dict(os.environ)
    env.setdefault("SDL_VIDEODRIVER", "offscreen")
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    failures = []
    with tempfile.TemporaryDirectory(prefix="second-copy-") as tmp:
        tmp = Path(tmp)
        documents = tmp / "documents"
        out = tmp / "out"
        out.mkdir()
        flow = tmp / "first.flow"
        # The first copy reaches the menu, says so, and waits there.
        flow.write_text("appear play 1200\ndump started\nwait 100000\n")
        first = subprocess.Popen([args.dogrun, "--documents", str(documents), "--script", str(flow),
                                  "--script-out", str(out)], env=env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        try:
            deadline = time.monotonic() + 60
            while not (out / "started.txt").exists() and first.poll() is None and time.monotonic() < deadline:
                time.sleep(0.05)
            if not (out / "started.txt").exists():
                print(f"FAIL the first copy did not reach the menu (exit {first.poll()})")
                return 1
            # Stopped, the first copy keeps its lock and writes nothing while the second one tries.
            first.send_signal(signal.SIGSTOP)
            before = snapshot(documents)
            second = subprocess.run([args.dogrun, "--documents", str(documents), "--frames", "30"], env=env,
                                    capture_output=True, text=True, timeout=60)
            after = snapshot(documents)
            if second.returncode == 0:
                failures.append("the second copy exited with status 0")
            if "already running" not in second.stderr or str(documents) not in second.stderr:
                failures.append(f"the second copy did not say why: {second.stderr!r}")
            if before != after:
                changed = sorted(set(before) ^ set(after) | {n for n in before if before[n] != after.get(n)})
                failures.append(f"the second copy touched {changed}")
            first.send_signal(signal.SIGKILL)
            first.wait()
            third = subprocess.run([args.dogrun, "--documents", str(documents), "--frames", "30"], env=env,
                                   capture_output=True, text=True, timeout=60)
            if third.returncode != 0:
                failures.append(f"after the first copy was killed the next start failed ({third.returncode}): "
                                f"{third.stderr[-300:]!r}")
        finally:
            if first.poll() is None:
                first.kill()
                first.wait()
    for f in failures:
        print("FAIL " + f)
    if not failures:
        print("second copy: refused and left the files untouched; the start after a kill went ahead")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
