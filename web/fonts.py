#!/usr/bin/env python3
"""Cuts the game's two DejaVu Sans fonts down to the characters the browser build can draw: every
character of the language files and the other resources, the printable ASCII range (digits, scores,
names) and the characters the code writes as escapes. The desktop game uses the whole system fonts.

    fonts.py --resources DIR --sources DIR --out DIR FONT...
"""
import argparse
import os
import re
import subprocess
import sys

ESCAPE = re.compile(r"\\u([0-9A-Fa-f]{4})")


def characters(resources, sources):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for folder, _, names in os.walk(resources):
        for name in names:
            if name.endswith(".json"):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    chars.update(f.read())
    for folder, _, names in os.walk(sources):
        for name in names:
            if name.endswith((".cpp", ".h")):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    chars.update(chr(int(code, 16)) for code in ESCAPE.findall(f.read()))
    return sorted(c for c in chars if c.isprintable())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--resources", required=True)
    parser.add_argument("--sources", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("fonts", nargs="+")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    text = "".join(characters(args.resources, args.sources))
    text_file = os.path.join(args.out, "characters.txt")
    with open(text_file, "w", encoding="utf-8") as f:
        f.write(text)
    for font in args.fonts:
        out = os.path.join(args.out, os.path.basename(font))
        subprocess.run(["pyftsubset", font, "--text-file=" + text_file, "--output-file=" + out,
                        "--legacy-kern", "--layout-features=*", "--notdef-outline"], check=True)
    print(f"web: fonts cut to {len(text)} characters in {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
