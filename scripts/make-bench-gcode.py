#!/usr/bin/env python3
"""Makes a large print file for the engine benchmark from the sliced cube fixture.

The cube's layers are stacked again and again (each copy higher by the cube's height, its
extrusion starting from "G92 E0") until the file has at least --lines lines; the slicer's start and
end code stay as they were. --feed-scale multiplies every feed rate, so that a simulated board's
motion does not hold the stream up and the benchmark measures the link and the engine.
"""
import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURE = os.path.join(HERE, "..", "tests", "fixtures", "cube20.gcode")
WORD = re.compile(r"(?<=\s)([FZ])(-?[0-9]*\.?[0-9]+)")


def split(lines):
    """Start code, the layers, end code: the layers run from the first layer change to the fan-off."""
    first = next(i for i, l in enumerate(lines) if l.startswith("G1 Z") and "lift" not in l)
    last = max(i for i, l in enumerate(lines) if l.startswith("M107"))
    return lines[:first], lines[first:last], lines[last:]


def moved(line, dz, feed_scale):
    if not line.startswith("G"):
        return line

    def replace(match):
        letter, value = match.group(1), float(match.group(2))
        value = value + dz if letter == "Z" else value * feed_scale
        return letter + ("%.3f" % value).rstrip("0").rstrip(".")

    return WORD.sub(replace, line)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--lines", type=int, required=True, help="at least this many lines")
    parser.add_argument("--feed-scale", type=float, default=1.0)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    with open(FIXTURE) as f:
        lines = f.read().splitlines()
    start, layers, end = split(lines)
    height = max(float(m.group(1)) for m in (re.match(r"G1 Z([0-9.]+)", l) for l in layers) if m)
    out = [moved(l, 0, args.feed_scale) for l in start]
    copy = 0
    while len(out) + len(end) < args.lines:
        if copy:
            out.append("G92 E0")
        out.extend(moved(l, copy * height, args.feed_scale) for l in layers)
        copy += 1
    out.extend(moved(l, 0, args.feed_scale) for l in end)
    with open(args.out, "w") as f:
        f.write("\n".join(out) + "\n")
    print("%d lines, %d copies of %d layer lines" % (len(out), copy, len(layers)), file=sys.stderr)


if __name__ == "__main__":
    main()
