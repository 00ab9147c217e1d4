#!/usr/bin/env python3
"""Standard output redirected to a pipe (a log) gets each line while the program runs, whole: the program is
started with no end in sight, its first lines (the inventory's listener, the local game network's notice a
second after the first frame) must arrive, each read ending at a line's end, while it still runs; then it is
asked to end (SIGTERM, which SDL turns into closing the window).

Exit status 0 when they do; 1 with the reason otherwise.
"""
import argparse
import os
import selectors
import signal
import subprocess
import sys
import tempfile
import time


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--dogrun", required=True)
    args = parser.parse_args()
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    with tempfile.TemporaryDirectory(prefix="dogrun-stdout-") as documents:
        game = subprocess.Popen([args.dogrun, "--frames", "1000000", "--documents", documents], env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        chunks = []
        try:
            selector = selectors.DefaultSelector()
            selector.register(game.stdout, selectors.EVENT_READ)
            deadline = time.monotonic() + 60
            while time.monotonic() < deadline and not any(b"Game network:" in c for c in chunks):
                if selector.select(timeout=1):
                    chunk = os.read(game.stdout.fileno(), 65536)
                    if not chunk:
                        break
                    chunks.append(chunk)
            running = game.poll() is None
        finally:
            if game.poll() is None:
                game.send_signal(signal.SIGTERM)
                try:
                    game.wait(30)
                except subprocess.TimeoutExpired:
                    game.kill()
                    game.wait()
    text = b"".join(chunks).decode(errors="replace")
    if not running:
        print(f"line-buffered output: FAIL: the program ended early (status {game.returncode})")
        return 1
    if "Game network:" not in text:
        print(f"line-buffered output: FAIL: the game network's line did not arrive while the program ran; read "
              f"{len(text)} characters: {text[:200]!r}")
        return 1
    cut = [c for c in chunks if not c.endswith(b"\n")]
    if cut:
        print(f"line-buffered output: FAIL: a read ended inside a line: {cut[0][-80:]!r}")
        return 1
    print(f"line-buffered output: ok, {len(text.splitlines())} whole lines arrived while the program ran")
    return 0


if __name__ == "__main__":
    sys.exit(main())
