#!/usr/bin/env python3
"""Refuses includes that point up the layers, and platform libraries outside the engine.

The layers, from the bottom: the engine; the model and the framework; the game folders; content; app.
A file may include its own layer and those below it. Only the engine includes the platform's libraries,
and only from its sources and its detail/ headers, so that no public header leaks them.

Usage: check_layers.py SOURCE_ROOT [STAMP]. Prints one line per fault and exits 1 if there is any;
writes STAMP when the tree is clean.
"""

import pathlib
import re
import sys

GAME = ("gameplay", "opponents", "progression", "competition", "ui", "services")
# Folders of the framework that call into the game and rank with it.
FRAMEWORK_IN_GAME = ("framework/managers", "framework/remote_config")

PLATFORM = re.compile(
    r"^(SDL|SDL2/|GLES\d?/|GL/|EGL/|KHR/|AL/|bt[A-Z]|Bullet|LinearMath/|BulletCollision/|BulletDynamics/|"
    r"recastnavigation/|Recast|Detour|ft2build|freetype|curl/)"
)
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def rank(path: str):
    """The layer of a path relative to src/, or None for what is no layer of ours."""
    top = path.split("/", 1)[0]
    if top == "engine":
        return 0
    if any(path == folder or path.startswith(folder + "/") for folder in FRAMEWORK_IN_GAME):
        return 2
    if top in ("model", "framework"):
        return 1
    if top in GAME:
        return 2
    if top == "content":
        return 3
    if top == "app":
        return 4
    return None


LAYER_NAMES = {0: "the engine", 1: "model and framework", 2: "the game", 3: "content", 4: "app"}


def faults(root: pathlib.Path):
    src = root / "src"
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp", ".inl") or not file.is_file():
            continue
        relative = file.relative_to(src).as_posix()
        own = rank(relative)
        if own is None:
            continue
        public_engine_header = own == 0 and file.suffix != ".cpp" and "/detail/" not in relative
        for number, line in enumerate(file.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(2)
            where = f"src/{relative}:{number}"
            if PLATFORM.match(target):
                if own != 0:
                    yield f"{where}: {target} is a platform library; only src/engine may include it"
                elif public_engine_header:
                    yield f"{where}: {target} is a platform library in a public engine header; move it to a source or a detail/ header"
                continue
            # Our own headers are judged alike whether they are quoted or bracketed.
            theirs = rank(target)
            if theirs is not None and theirs > own:
                yield f"{where}: {target} points up, from {LAYER_NAMES[own]} to {LAYER_NAMES[theirs]}"


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    found = list(faults(pathlib.Path(sys.argv[1])))
    for fault in found:
        print(fault)
    if found:
        print(f"{len(found)} include(s) break the layers")
        sys.exit(1)
    if len(sys.argv) == 3:
        pathlib.Path(sys.argv[2]).write_text("layers kept\n")


if __name__ == "__main__":
    main()
