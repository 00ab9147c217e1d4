#!/usr/bin/env python3
"""Checks that every tracked C++ file includes only its own layer and the layers below it.

    platform (src/platform) <- vandrel (src/vandrel) <- game (the rest of src/)

The backends are apart from the platform's core: src/platform/sdl and src/platform/headless build on the
core only, the framework and the game include neither (main, the composition root, picks the SDL one), and
SDL's own headers appear only in src/platform/sdl, in bench/ and in the SDL tests (tests/platform/sdl and
the sdl/ folders of the other layers' tests).
Tests of a layer include that layer, the layers below, the headless backend and tests/support (the asset
tests also the asset tool's picture-size reader). The asset tool stands alone: it includes none of src/.

Prints "file:line: message" for every wrong include and exits 1 when there is any.
Usage: scripts/check-layers.py [FILE...]   (no FILE: every tracked C++ file)
"""
import os
import re
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SDL_HEADER = re.compile(r"^(SDL2/)?SDL[A-Za-z0-9_]*\.h$")
# Folders searched for quoted includes after the including file's own folder, as the targets' include paths.
INCLUDE_ROOTS = ["src", "tests", "tools"]

# Units a file can belong to or include. Game folders are every src/ folder that is not the platform or
# the framework, so new game folders need no change here.
PLATFORM, SDL, HEADLESS, VANDREL, GAME, MAIN = "platform", "platform/sdl", "platform/headless", "vandrel", "game", "main"
TEST_SUPPORT, TOOL, FUZZ, BENCH = "tests/support", "tool", "fuzz", "bench"
# Helpers of one test folder, which the tests of that layer and of the layers above may share.
T_PLATFORM, T_SDL, T_VANDREL, T_GAME = "platform tests", "SDL tests", "framework tests", "game tests"


def unit_of(path):
    """The unit of a repository-relative path, or None for files outside the layered code."""
    p = path.replace(os.sep, "/")
    if p.startswith("src/platform/sdl/"):
        return SDL
    if p.startswith("src/platform/headless/"):
        return HEADLESS
    if p.startswith("src/platform/"):
        return PLATFORM
    if p.startswith("src/vandrel/"):
        return VANDREL
    if p == "src/main.cpp":
        return MAIN
    if p.startswith("src/"):
        return GAME
    if p.startswith("tests/support/"):
        return TEST_SUPPORT
    if p.startswith("tests/platform/sdl/"):
        return T_SDL
    if p.startswith("tests/platform/"):
        return T_PLATFORM
    if p.startswith("tests/vandrel/"):
        return T_VANDREL
    if p.startswith("tests/"):
        return T_GAME
    if p.startswith("tools/"):
        return TOOL
    if p.startswith("fuzz/"):
        return FUZZ
    if p.startswith("bench/"):
        return BENCH
    return None


def rules_of(path):
    """(units the file may include, whether it may include SDL headers, the layer's name for messages)."""
    p = path.replace(os.sep, "/")
    if p.startswith("tests/") and "/sdl/" in p and not p.startswith("tests/platform/sdl/"):
        # A layer's SDL tests (tests/vandrel/ui/sdl, say): that layer's tests in a real window.
        allowed, _, layer = rules_of(p.replace("/sdl/", "/", 1))
        return allowed | {SDL, T_PLATFORM, T_SDL}, True, layer.replace("tests", "SDL tests")
    below_game = {PLATFORM, VANDREL, GAME}
    if p.startswith("src/platform/sdl/"):
        return {PLATFORM, SDL}, True, "the SDL backend"
    if p.startswith("src/platform/headless/"):
        return {PLATFORM, HEADLESS}, False, "the headless backend"
    if p.startswith("src/platform/"):
        return {PLATFORM}, False, "the platform's core"
    if p.startswith("src/vandrel/"):
        return {PLATFORM, VANDREL}, False, "the framework (vandrel)"
    if p == "src/main.cpp":
        return below_game | {SDL}, False, "main"
    if p.startswith("src/"):
        return below_game, False, "the game"
    if p.startswith("tests/support/"):
        return {PLATFORM, HEADLESS, TEST_SUPPORT}, False, "the test support"
    if p.startswith("tests/platform/sdl/"):
        return {PLATFORM, SDL, HEADLESS, TEST_SUPPORT, T_PLATFORM, T_SDL}, True, "the SDL tests"
    if p.startswith("tests/platform/"):
        return {PLATFORM, HEADLESS, TEST_SUPPORT, T_PLATFORM}, False, "the platform's tests"
    if p.startswith("tests/vandrel/"):
        return {PLATFORM, HEADLESS, VANDREL, TEST_SUPPORT, T_PLATFORM, T_VANDREL}, False, "the framework's tests"
    if p.startswith("tests/assets/"):
        # The asset tests also read pictures with the asset tool's size reader.
        return below_game | {HEADLESS, TEST_SUPPORT, T_PLATFORM, T_VANDREL, T_GAME, TOOL}, False, "the asset tests"
    if p.startswith("tests/"):
        return below_game | {HEADLESS, TEST_SUPPORT, T_PLATFORM, T_VANDREL, T_GAME}, False, "the game's tests"
    if p.startswith("bench/"):
        # The benchmarks stand on top of everything and reuse the tests' drivers.
        return below_game | {SDL, HEADLESS, TEST_SUPPORT, T_PLATFORM, T_VANDREL, T_GAME, BENCH}, True, "the benchmarks"
    if p.startswith("fuzz/"):
        return below_game | {HEADLESS, FUZZ}, False, "the fuzz targets"
    if p.startswith("tools/"):
        return {TOOL}, False, "the asset tool"
    return below_game | {SDL, HEADLESS, TEST_SUPPORT}, False, "this file"


def resolve(including, name):
    """The repository-relative path a quoted include names, or None when it is no file of the repository."""
    candidates = [os.path.join(os.path.dirname(including), name)] + [os.path.join(r, name) for r in INCLUDE_ROOTS]
    for c in candidates:
        full = os.path.normpath(os.path.join(ROOT, c))
        if os.path.isfile(full) and full.startswith(ROOT + os.sep):
            return os.path.relpath(full, ROOT).replace(os.sep, "/")
    return None


def check(path):
    allowed, sdl_ok, layer = rules_of(path)
    problems = []
    try:
        with open(os.path.join(ROOT, path), encoding="utf-8", errors="replace") as f:
            lines = f.readlines()
    except OSError as e:
        return [f"{path}:1: cannot be read: {e.strerror}"]
    for number, text in enumerate(lines, 1):
        m = INCLUDE.match(text)
        if not m:
            continue
        quote, name = m.groups()
        if SDL_HEADER.match(name.split("/")[-1]) or name.startswith("SDL2/"):
            if not sdl_ok:
                problems.append(f"{path}:{number}: SDL header <{name}> included by {layer}; SDL headers belong "
                                "in src/platform/sdl, bench/ and the SDL tests (tests/.../sdl/) only")
            continue
        target = resolve(path, name) if quote == '"' else None
        if target is None:
            continue  # a system or library header
        unit = unit_of(target)
        if unit is None:
            problems.append(f"{path}:{number}: {target} included by {layer} belongs to no layer")
        elif unit == MAIN:
            problems.append(f"{path}:{number}: {target} included by {layer}; nothing includes the composition root")
        elif unit not in allowed and not (unit == TOOL and target.startswith(os.path.dirname(path) + "/")):
            problems.append(f"{path}:{number}: {target} ({unit}) included by {layer}, which may include only "
                            "itself and the layers below it")
    return problems


def tracked_files():
    out = subprocess.run(["bash", os.path.join(ROOT, "scripts", "cxx-files.sh")], check=True,
                         capture_output=True, text=True).stdout
    return [line for line in out.splitlines() if line]


def main(argv):
    files = [os.path.relpath(os.path.abspath(f), ROOT) for f in argv[1:]] or tracked_files()
    if not files:
        print("check-layers: no C++ file to check")
        return 1
    problems = [p for f in files for p in check(f)]
    for p in problems:
        print(p)
    if problems:
        print(f"check-layers: {len(problems)} wrong include(s) in {len(files)} files")
        return 1
    print(f"check-layers: {len(files)} files include only their own layer and those below it")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
