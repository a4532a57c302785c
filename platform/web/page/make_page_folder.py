#!/usr/bin/python3
"""Writes the served page's folder: index.html with the game's title and its policy, the style
sheet, the program's script and WebAssembly, and what installs the page: its manifest, icons and
worker, the worker naming its cache after these four files. The icons are inlined into the manifest.

Usage: make_page_folder.py TITLE PAGE_SOURCES PROGRAM_FOLDER ICONS FOLDER
PAGE_SOURCES holds index.html, page.css, manifest.webmanifest and sw.js; PROGRAM_FOLDER holds the
linked rotamo.js and rotamo.wasm, which are copied unless it is FOLDER itself; ICONS holds the
sun's PNGs.
"""
import base64
import hashlib
import pathlib
import re
import shutil
import sys


def inline_hashes(page, tag):
    # The policy names each inline script or style by the hash of its exact text.
    return " ".join("'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii")
                    for text in re.findall(r"<%s>(.*?)</%s>" % (tag, tag), page, re.S))


def served_policy(page):
    # Only the page's own files and its hashed loader; WebAssembly may be compiled, nothing else
    # evaluated. Pictures are the data: addresses the page writes itself.
    return ("default-src 'none'; script-src 'self' %s 'wasm-unsafe-eval'; style-src 'self'; img-src data:; "
            "connect-src 'self'; manifest-src 'self'; worker-src 'self'; base-uri 'none'; form-action 'none'"
            % inline_hashes(page, "script"))


# The page's own four files, the ones the worker keeps.
PAGE_FILES = ("index.html", "page.css", "rotamo.js", "rotamo.wasm")
ICONS = ("sun-192.png", "sun-512.png", "sun-maskable-192.png", "sun-maskable-512.png")


def main():
    title = sys.argv[1]
    sources, program, icons, folder = (pathlib.Path(arg) for arg in sys.argv[2:6])
    folder.mkdir(parents=True, exist_ok=True)
    page = (sources / "index.html").read_text(encoding="utf-8").replace("@ROTAMO_TITLE@", title)
    page = page.replace("@ROTAMO_PAGE_POLICY@", served_policy(page))
    (folder / "index.html").write_text(page, encoding="utf-8")
    shutil.copyfile(sources / "page.css", folder / "page.css")
    if program.resolve() != folder.resolve():
        for name in ("rotamo.js", "rotamo.wasm"):
            shutil.copyfile(program / name, folder / name)
    # The icons go into the manifest as data: addresses, the only pictures the page's policy lets in.
    manifest = (sources / "manifest.webmanifest").read_text(encoding="utf-8").replace("@ROTAMO_TITLE@", title)
    for name in ICONS:
        data = "data:image/png;base64," + base64.b64encode((icons / name).read_bytes()).decode("ascii")
        manifest = manifest.replace('"src": "%s"' % name, '"src": "%s"' % data)
    (folder / "manifest.webmanifest").write_text(manifest, encoding="utf-8")
    build = hashlib.sha256()
    for name in PAGE_FILES:
        build.update((folder / name).read_bytes())
    worker = (sources / "sw.js").read_text(encoding="utf-8").replace("@ROTAMO_BUILD@", build.hexdigest()[:16])
    (folder / "sw.js").write_text(worker, encoding="utf-8")


if __name__ == "__main__":
    main()
