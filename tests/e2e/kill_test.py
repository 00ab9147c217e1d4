#!/usr/bin/env python3
"""Kill safety: the program is killed with SIGKILL at random moments, during start-up, during random play and
a run, and in the shop, while it writes the player's files at every pause; every restart must find both files
whole (the old content or the new, never a torn one) and must start up to the menu.

The rounds run as a few independent chains in parallel, each on its own documents folder. Each round of a chain
starts the program on that chain's folder with an input script that waits for the menu, goes
into a run or into the shop, writes a marker (so the start-up is proved), then plays at random and suspends and
resumes over and over (each suspend writes both files). The kill comes at a random moment: mostly after the marker, sometimes during the
start-up itself.
"""
import argparse
import base64
import os
import random
import shutil
import signal
import subprocess
import sys
import threading
import time
import xml.etree.ElementTree as ET
from pathlib import Path

HERE = Path(__file__).resolve().parent
SESSION = ".session.dat"
INVENTORY = ".petShopState.xml"
# Where each round's play starts: in a run, or in the shop; the monkey may take it anywhere from there.
FLOW_HEAD = {
    "run": "wait 20\npress play\nappear next 300\nwait 30\npress next\nappear next 300\nwait 30\npress next\n"
           "appear pause 600\nwait 30\n",
    "shop": "wait 20\npress starsCounter\nappear backBtn 300\nwait 30\n",
}


def whole(documents):
    """What is wrong with the player's files; empty when both are whole (or not written yet)."""
    problems = []
    session = documents / SESSION
    if session.exists():
        try:
            line = base64.b64decode(session.read_bytes(), validate=True).decode()
            if line.count(";") < 12:
                problems.append(f"{SESSION} holds no session record: {line!r}")
        except ValueError as e:
            problems.append(f"{SESSION} is torn: {e}")
    inventory = documents / INVENTORY
    if inventory.exists():
        try:
            root = ET.fromstring(inventory.read_bytes())
            if not list(root.iter()):
                problems.append(f"{INVENTORY} is empty")
        except ET.ParseError as e:
            problems.append(f"{INVENTORY} is torn: {e}")
    return problems


def script(rng, head):
    # The marker is written once the round has reached its place: the menu, then the run or the shop.
    # Every tenth launch may bring the rating prompt over the menu: it is closed first.
    lines = ["appear play 1200", "wait 10", 'tapif "Close"', 'tapif "Schließen"', "wait 10"]
    lines += head.splitlines() + ["dump started"]
    for _ in range(400):
        lines.append(f"monkey {rng.randint(5, 40)} {rng.randint(1, 1 << 30)}")
        lines += ["suspend", "wait 1", "resume"]
    return "\n".join(lines) + "\n"


def chain(args, seed, rounds, out, results):
    """One chain's rounds, one after the other on its own documents folder: each restart finds the files the
    previous kill left."""
    rng = random.Random(seed)
    documents = out / "documents"
    documents.mkdir(parents=True)
    env = dict(os.environ)
    env.setdefault("SDL_VIDEODRIVER", "offscreen")
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    for round_no in rounds:
        mode = "shop" if round_no % 2 == 0 else "run"
        flow = out / "round.flow"
        flow.write_text(script(rng, FLOW_HEAD[mode]))
        marker = out / "started.txt"
        marker.unlink(missing_ok=True)
        with open(out / "round-output.txt", "w") as log:
            proc = subprocess.Popen([args.dogrun, "--profile", "android", "--documents", str(documents), "--script",
                                     str(flow), "--script-out", str(out)], env=env, stdout=log, stderr=log)
        during_startup = rng.random() < 0.2
        launched = time.monotonic()
        deadline = launched + 60
        if during_startup:
            time.sleep(rng.uniform(0.0, 0.6))
        else:
            while not marker.exists() and proc.poll() is None and time.monotonic() < deadline:
                time.sleep(0.01)
            if not marker.exists():
                proc.kill()
                proc.wait()
                results.fail(f"round {round_no}: no start-up to the menu (exit {proc.returncode}); "
                             f"{(out / 'round-output.txt').read_text()[-300:]}")
                continue
            time.sleep(rng.uniform(0.0, 2.5))
        if proc.poll() is not None:
            results.fail(f"round {round_no}: the program ended by itself (exit {proc.returncode})")
            continue
        proc.send_signal(signal.SIGKILL)
        proc.wait()
        results.killed("start-up" if during_startup and not marker.exists() else mode)
        problems = whole(documents)
        if problems:
            results.fail(f"round {round_no}: " + "; ".join(problems))
            shutil.copytree(documents, out / f"torn-{round_no}")
            shutil.rmtree(documents)
            documents.mkdir()
    results.left(sorted(p.name for p in documents.iterdir() if p.name not in (SESSION, INVENTORY)))


class Results:
    """What the chains found, gathered under one lock."""

    def __init__(self):
        self.lock = threading.Lock()
        self.failures = []
        self.killed_in = {"start-up": 0, "run": 0, "shop": 0}
        self.others = []

    def fail(self, text):
        with self.lock:
            self.failures.append(text)

    def killed(self, where):
        with self.lock:
            self.killed_in[where] += 1

    def left(self, names):
        with self.lock:
            self.others += names


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--dogrun", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--runs", type=int, default=int(os.environ.get("KILL_RUNS", "100")))
    parser.add_argument("--seed", type=int, default=int(os.environ.get("KILL_SEED", "16")))
    parser.add_argument("--chains", type=int, default=4)
    args = parser.parse_args()
    out = Path(args.out)
    shutil.rmtree(out, ignore_errors=True)
    results = Results()
    chains = max(1, min(args.chains, args.runs))
    threads = [threading.Thread(target=chain, args=(args, args.seed * 1000 + c, range(c + 1, args.runs + 1, chains),
                                                    out / f"chain-{c + 1}", results)) for c in range(chains)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    killed_in = results.killed_in
    print(f"kill: {args.runs} rounds in {chains} chains, killed during start-up {killed_in['start-up']}, from a run "
          f"{killed_in['run']}, from the shop {killed_in['shop']}; other files left in the documents folders: "
          f"{sorted(results.others)}")
    for f in sorted(results.failures):
        print("FAIL " + f)
    killed = sum(killed_in.values())
    if killed + len(results.failures) < args.runs:
        print(f"FAIL {args.runs} rounds asked for, {killed} kills and {len(results.failures)} failures")
        return 1
    print(f"kill: {args.runs - len(results.failures)} passed, {len(results.failures)} failed")
    return 1 if results.failures else 0


if __name__ == "__main__":
    sys.exit(main())
