#!/usr/bin/env python3
"""Lays out the browser build for serving: the program's files in a folder named after their
version (v/VERSION/, cached for good), the page, the service worker that keeps this version offline,
the manifest, the icons and the legal pages beside the page, each compressible file also
precompressed with brotli and gzip (FILE.br, FILE.gz) for scripts/web --serve.

    package.py --program DIR --web SOURCE_WEB_DIR --icons DIR --legal DIR --out build/web
"""
import argparse
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

PROGRAM = ("starvolley.js", "starvolley.wasm", "starvolley.data")
COMPRESSED = (".js", ".wasm", ".data", ".html", ".css", ".webmanifest", ".json")


def precompress(path):
    with open(path, "rb") as f:
        data = f.read()
    with open(path + ".gz", "wb") as f:
        f.write(gzip.compress(data, 9, mtime=0))
    subprocess.run(["brotli", "-f", "-q", "11", "-o", path + ".br", path], check=True)


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for name in ("program", "web", "icons", "legal", "out"):
        parser.add_argument("--" + name, required=True)
    args = parser.parse_args()

    digest = hashlib.sha256()
    for name in PROGRAM:
        with open(os.path.join(args.program, name), "rb") as f:
            digest.update(f.read())
    for name in ("index.html", "page.js", "sw.js", "manifest.webmanifest"):
        with open(os.path.join(args.web, name), "rb") as f:
            digest.update(f.read())
    version = digest.hexdigest()[:12]

    # A fresh folder each time, so nothing of an older version is served by mistake.
    out = args.out
    staging = out + ".new"
    shutil.rmtree(staging, ignore_errors=True)
    program_dir = os.path.join(staging, "v", version)
    os.makedirs(program_dir)
    for name in PROGRAM:
        shutil.copyfile(os.path.join(args.program, name), os.path.join(program_dir, name))
    shutil.copytree(args.icons, os.path.join(staging, "icons"))
    shutil.copytree(args.legal, os.path.join(staging, "legal"))
    shutil.copyfile(os.path.join(args.web, "manifest.webmanifest"), os.path.join(staging, "manifest.webmanifest"))
    with open(os.path.join(args.web, "index.html"), encoding="utf-8") as f:
        write(os.path.join(staging, "index.html"), f.read().replace("@VERSION_DIR@", "v/" + version))

    files = ["./"]
    for folder, _, names in os.walk(staging):
        for name in sorted(names):
            rel = os.path.relpath(os.path.join(folder, name), staging).replace(os.sep, "/")
            if rel != "index.html":
                files.append(rel)
    with open(os.path.join(args.web, "sw.js"), encoding="utf-8") as f:
        sw = f.read().replace("@VERSION@", version).replace("@FILES@", json.dumps(sorted(files)))
    write(os.path.join(staging, "sw.js"), sw)

    for folder, _, names in os.walk(staging):
        for name in names:
            if name.endswith(COMPRESSED):
                precompress(os.path.join(folder, name))

    shutil.rmtree(out, ignore_errors=True)
    os.rename(staging, out)
    print(f"web: version {version} laid out in {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
