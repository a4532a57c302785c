#!/usr/bin/python3
"""Writes the served page's folder: index.html with the game's title, the style sheet, and the
program's script and WebAssembly beside them.

Usage: make_page_folder.py TITLE PAGE_SOURCES PROGRAM_FOLDER FOLDER
PAGE_SOURCES holds index.html and page.css; PROGRAM_FOLDER holds the linked rotamo.js and
rotamo.wasm, which are copied unless it is FOLDER itself.
"""
import pathlib
import shutil
import sys


def main():
    title = sys.argv[1]
    sources, program, folder = (pathlib.Path(arg) for arg in sys.argv[2:5])
    folder.mkdir(parents=True, exist_ok=True)
    page = (sources / "index.html").read_text(encoding="utf-8").replace("@ROTAMO_TITLE@", title)
    (folder / "index.html").write_text(page, encoding="utf-8")
    shutil.copyfile(sources / "page.css", folder / "page.css")
    if program.resolve() != folder.resolve():
        for name in ("rotamo.js", "rotamo.wasm"):
            shutil.copyfile(program / name, folder / name)


if __name__ == "__main__":
    main()
