#!/usr/bin/env python3
"""Writes the order in which the linker lays out the game's code: the functions that a launch runs first, then
those that play runs, so that the pages that the game touches lie together and the system maps fewer of them.

    tools/code_order.py OUT BUILD_DIR LAUNCH_PROFILE... -- PLAY_PROFILE...

Each profile is the output of `valgrind --tool=callgrind --demangle=no` or of `perf record` of a program built in
BUILD_DIR (see scripts/code-order): callgrind sees every function that runs, but slowly, and perf samples
the ones that take time in a stretch of play at full speed. OUT lists input sections, one a line, as gold's
`--section-ordering-file` takes them (cmake/toolchain.cmake gives lld their symbols).
"""

import glob
import os
import re
import subprocess
import sys

# A line of `callgrind_annotate`: the cost, the file and function, the program or library.
COST_LINE = re.compile(r"^\s*[\d,]+ \([^)]*\)\s+.*?:(\S+) \[(.*)\]\s*$")
# A line of `objdump -t`: flags, section, size, name.
SYMBOL_LINE = re.compile(r"^[0-9a-f]+ (.{7}) (\S+)\t[0-9a-f]+ (?:\.hidden )?(\S+)$")


def executed_functions(profile, programs):
    """The names of the functions of `programs` that the profile saw run."""
    with open(profile, "rb") as file:
        sampled = file.read(8) == b"PERFILE2"
    if sampled:
        report = subprocess.run(["perf", "report", "-i", profile, "--no-demangle", "--sort", "dso,sym", "-F",
                                 "dso,sym", "--stdio"], check=True, capture_output=True, text=True).stdout
        return {fields[2] for fields in (line.split() for line in report.splitlines())
                if len(fields) == 3 and fields[0] in programs and fields[1] == "[.]" and
                not fields[2].startswith("0x")}
    report = subprocess.run(["callgrind_annotate", "--threshold=100", profile], check=True,
                            capture_output=True, text=True).stdout
    names = set()
    for line in report.splitlines():
        match = COST_LINE.match(line)
        if match and os.path.basename(match.group(2)).split(".")[0] in programs:
            # A recursive call is shown with its depth after an apostrophe.
            names.add(re.sub(r"'\d+$", "", match.group(1)))
    return names


def sections_of_functions(build_dir):
    """Each function's input section, from the objects and archives that the programs are linked from."""
    files = glob.glob(os.path.join(build_dir, "**", "*.o"), recursive=True)
    cache = subprocess.run(["cmake", "-L", "-N", build_dir], check=True, capture_output=True, text=True).stdout
    prefix = re.search(r"^LIBRARY_PREFIX:PATH=(.*)$", cache, re.M)
    if prefix:
        files += glob.glob(os.path.join(prefix.group(1), "lib", "*.a"))
    sections = {}
    for start in range(0, len(files), 200):
        table = subprocess.run(["objdump", "-t", *files[start:start + 200]], check=True, capture_output=True,
                               text=True).stdout
        for line in table.splitlines():
            match = SYMBOL_LINE.match(line)
            if match and "F" in match.group(1) and match.group(2).startswith(".text"):
                sections.setdefault(match.group(3), match.group(2))
    return sections


def main(arguments):
    if len(arguments) < 4 or "--" not in arguments:
        sys.exit(__doc__)
    out, build_dir = arguments[0], arguments[1]
    split = arguments.index("--")
    programs = {"toepoke", "bench", "playtest"}
    launch = set().union(*(executed_functions(p, programs) for p in arguments[2:split]))
    play = set().union(*(executed_functions(p, programs) for p in arguments[split + 1:])) - launch
    sections = sections_of_functions(build_dir)
    ordered, seen = [], set()
    for names in (launch, play):
        # Sorted within each group, so that a new profile changes few lines.
        for section in sorted({sections[name] for name in names if name in sections}):
            # A file's plain .text holds code that its other functions may share: it stays where it was.
            if section not in seen and section != ".text":
                seen.add(section)
                ordered.append(section)
    with open(out, "w", encoding="utf-8") as file:
        file.write("".join(section + "\n" for section in ordered))
    print(f"{out}: {len(ordered)} sections, {len(launch)} functions at the launch and {len(play)} more in play")


if __name__ == "__main__":
    main(sys.argv[1:])
