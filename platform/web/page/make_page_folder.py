#!/usr/bin/python3
"""Writes the served page's folder: index.html with the game's title, its policy and the game's
window as it starts, the style sheet, the program's script and WebAssembly, and what installs the
page: its manifest, icons and worker. The icons are inlined into the manifest.

The style sheet, the script and the WebAssembly are named after what they hold
(rotamo.<hash>.js), so that a host may keep them for good: a new build names new files, and only
index.html and the worker, which name them, need asking for again.

Usage: make_page_folder.py TITLE PAGE_SOURCES PROGRAM_FOLDER ICONS FOLDER NODE
PAGE_SOURCES holds index.html, page.css, manifest.webmanifest, sw.js and make_start_window.cjs;
PROGRAM_FOLDER holds the linked rotamo.js and rotamo.wasm; ICONS holds the sun's PNGs; NODE runs
the program once to write its window as it starts (make_start_window.cjs).
"""
import base64
import hashlib
import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile


def sha256_base64(text):
    return base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii")


def inline_hashes(page, tag):
    # The policy names each inline script or style by the hash of its exact text.
    return " ".join("'sha256-%s'" % sha256_base64(text) for text in re.findall(r"<%s>(.*?)</%s>" % (tag, tag), page, re.S))


def served_policy(page):
    # Only the page's own files and its hashed inline code; WebAssembly may be compiled, nothing
    # else evaluated. Pictures are the data: addresses the page writes itself.
    return ("default-src 'none'; script-src 'self' %s 'wasm-unsafe-eval'; style-src 'self' %s; img-src data:; "
            "connect-src 'self'; manifest-src 'self'; worker-src 'self'; base-uri 'none'; form-action 'none'"
            % (inline_hashes(page, "script"), inline_hashes(page, "style")))


ICONS = ("sun-192.png", "sun-512.png", "sun-maskable-192.png", "sun-maskable-512.png")
# The files named after what they hold, each as the page's sources call it.
HASHED = ("page.css", "rotamo.js", "rotamo.wasm")


def hashed_name(name, content):
    stem, dot, extension = name.partition(".")
    return "%s.%s.%s" % (stem, hashlib.sha256(content).hexdigest()[:10], extension)


def replace_once(text, old, new):
    if text.count(old) != 1:
        sys.exit("make_page_folder.py: expected %r once in the page's sources" % old)
    return text.replace(old, new)


def start_window(sources, program, node):
    # The program run once, headless, writes its window as it starts.
    with tempfile.TemporaryDirectory() as work:
        written = pathlib.Path(work) / "start.json"
        environment = dict(os.environ, NODE_PATH="/usr/share/nodejs")
        subprocess.run([node, str(sources / "make_start_window.cjs"), str(sources / "index.html"), str(program), str(written)],
                       check=True, env=environment)
        return json.loads(written.read_text(encoding="utf-8"))


def write_index(sources, folder, title, names, start):
    page = (sources / "index.html").read_text(encoding="utf-8").replace("@ROTAMO_TITLE@", title)
    page = replace_once(page, 'href="page.css"', 'href="%s"' % names["page.css"])
    page = replace_once(page, "scriptFile: 'rotamo.js'", "scriptFile: '%s'" % names["rotamo.js"])
    page = replace_once(page, "wasmFile: 'rotamo.wasm'", "wasmFile: '%s'" % names["rotamo.wasm"])
    page = replace_once(page, "@ROTAMO_START_FRAME_WIDTH@", "%g" % start["frameWidth"])
    # The window's rules come after the style sheet's, which they override where both say.
    page = replace_once(page, '<link rel="stylesheet" href="%s">\n' % names["page.css"],
                        '<link rel="stylesheet" href="%s">\n<style>\n%s</style>\n' % (names["page.css"], start["style"]))
    page = replace_once(page, '<main id="desk"></main>', '<main id="desk">%s</main>' % start["markup"])
    if start["icon"]:
        page = replace_once(page, '<link rel="icon" href="data:,">', '<link rel="icon" href="%s">' % start["icon"])
    page = replace_once(page, "@ROTAMO_PAGE_POLICY@", served_policy(page))
    (folder / "index.html").write_text(page, encoding="utf-8")
    return page


def main():
    title = sys.argv[1]
    sources, program, icons, folder = (pathlib.Path(arg) for arg in sys.argv[2:6])
    node = sys.argv[6]
    folder.mkdir(parents=True, exist_ok=True)
    contents = {"page.css": (sources / "page.css").read_bytes(), "rotamo.js": (program / "rotamo.js").read_bytes(),
                "rotamo.wasm": (program / "rotamo.wasm").read_bytes()}
    names = {name: hashed_name(name, contents[name]) for name in HASHED}
    # An earlier build's files go; a server hands out what the folder holds.
    for old in folder.iterdir():
        if re.fullmatch(r"(page|rotamo)(\.[0-9a-f]{10})?\.(css|js|wasm)", old.name) and old.name not in names.values():
            old.unlink()
    for name in HASHED:
        (folder / names[name]).write_bytes(contents[name])
    write_index(sources, folder, title, names, start_window(sources, program, node))
    # The icons go into the manifest as data: addresses, the only pictures the page's policy lets in.
    manifest = (sources / "manifest.webmanifest").read_text(encoding="utf-8").replace("@ROTAMO_TITLE@", title)
    for name in ICONS:
        data = "data:image/png;base64," + base64.b64encode((icons / name).read_bytes()).decode("ascii")
        manifest = manifest.replace('"src": "%s"' % name, '"src": "%s"' % data)
    (folder / "manifest.webmanifest").write_text(manifest, encoding="utf-8")
    # The worker keeps the page's files in a cache named after them all.
    kept = ["index.html"] + [names[name] for name in HASHED]
    build = hashlib.sha256()
    for name in kept:
        build.update((folder / name).read_bytes())
    worker = (sources / "sw.js").read_text(encoding="utf-8").replace("@ROTAMO_BUILD@", build.hexdigest()[:16])
    worker = replace_once(worker, "['@ROTAMO_FILES@']", json.dumps(kept).replace('"', "'"))
    (folder / "sw.js").write_text(worker, encoding="utf-8")


if __name__ == "__main__":
    main()
