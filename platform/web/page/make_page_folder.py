#!/usr/bin/python3
"""Writes the served page's folder: index.html with the game's title and its policy, the style
sheet, and the program's script and WebAssembly beside them.

Usage: make_page_folder.py TITLE PAGE_SOURCES PROGRAM_FOLDER FOLDER
PAGE_SOURCES holds index.html and page.css; PROGRAM_FOLDER holds the linked rotamo.js and
rotamo.wasm, which are copied unless it is FOLDER itself.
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
            "connect-src 'self'; base-uri 'none'; form-action 'none'" % inline_hashes(page, "script"))


def main():
    title = sys.argv[1]
    sources, program, folder = (pathlib.Path(arg) for arg in sys.argv[2:5])
    folder.mkdir(parents=True, exist_ok=True)
    page = (sources / "index.html").read_text(encoding="utf-8").replace("@ROTAMO_TITLE@", title)
    page = page.replace("@ROTAMO_PAGE_POLICY@", served_policy(page))
    (folder / "index.html").write_text(page, encoding="utf-8")
    shutil.copyfile(sources / "page.css", folder / "page.css")
    if program.resolve() != folder.resolve():
        for name in ("rotamo.js", "rotamo.wasm"):
            shutil.copyfile(program / name, folder / name)


if __name__ == "__main__":
    main()
