#!/usr/bin/env python3
"""Resources or a display the program cannot use end it cleanly: the real program, started where its resources
are missing or damaged or where no display answers, prints one line saying what is wrong and exits with a
status other than 0, never by a signal (an abort was status 134 and a core dump). A build moved with its
resources beside it finds them there.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path


def copy_resources(source, target):
    """The data modules copied (so that one can be damaged), everything else linked."""
    for path in source.rglob("*"):
        if path.is_dir():
            continue
        dest = target / path.relative_to(source)
        dest.parent.mkdir(parents=True, exist_ok=True)
        if path.suffix == ".json":
            shutil.copyfile(path, dest)
        else:
            dest.symlink_to(path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dogrun", required=True, type=Path)
    parser.add_argument("--resources", required=True, type=Path)
    args = parser.parse_args()

    failures = []
    with tempfile.TemporaryDirectory(prefix="resource_faults-") as tmp:
        tmp = Path(tmp)
        documents = tmp / "documents"
        empty = tmp / "empty"
        empty.mkdir()
        damaged = tmp / "damaged"
        copy_resources(args.resources, damaged)
        (damaged / "dogs.json").write_text('[{"id": "jack_russell", ')
        moved = tmp / "moved"
        (moved / "bin").mkdir(parents=True)
        shutil.copy2(args.dogrun, moved / "bin" / "dogrun")
        copy_resources(args.resources, moved / "res")
        (moved / "res" / "themes.json").write_text("{}")

        offscreen = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        no_display = {k: v for k, v in offscreen.items() if k not in ("SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY")}
        silent_display = dict(no_display, DISPLAY=":977")
        common = ["--documents", str(documents), "--frames", "30"]
        cases = [
            ("an empty --resources folder", [args.dogrun, "--resources", str(empty)], offscreen,
             f'module "config" not found (no file {empty}/config.json)'),
            ("a damaged dogs.json", [args.dogrun, "--resources", str(damaged)], offscreen,
             f'module "dogs" is malformed ({damaged}/dogs.json): '),
            ("no DISPLAY", [args.dogrun], no_display, "dogrun: no display could be opened (DISPLAY is not set)"),
            ("a display that does not answer", [args.dogrun], silent_display,
             "dogrun: no display could be opened (DISPLAY=:977)"),
            ("a moved build, its resources beside it", [moved / "bin" / "dogrun"], offscreen,
             f'module "themes" cannot be used ({moved}/res/themes.json): themes: not a non-empty list'),
        ]
        for name, command, env, line in cases:
            run = subprocess.run([str(c) for c in command] + common, env=env, capture_output=True, text=True,
                                 timeout=120)
            lines = [l for l in run.stderr.splitlines() if l.startswith("dogrun:")]
            ok = run.returncode > 0 and run.returncode != 134 and len(lines) == 1 and line in lines[0]
            print(f"{'ok' if ok else 'FAILED'}: {name}: status {run.returncode}, {lines}")
            if not ok:
                failures.append(name)
                sys.stderr.write(run.stderr[-2000:])
    if failures:
        print("failed: " + ", ".join(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
