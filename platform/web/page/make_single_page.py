#!/usr/bin/python3
"""Writes one HTML file that plays from disk: the page with its style, script and WebAssembly inlined.

Usage: make_single_page.py FOLDER OUTPUT, FOLDER holding index.html, page.css, rotamo.js, rotamo.wasm.
"""
import base64
import pathlib
import re
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
from make_page_folder import inline_hashes  # noqa: E402


def inline_script(text):
    # A script element ends at the first "</script", wherever it stands.
    return text.replace("</script", "<\\/script")


def main():
    folder, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    page = (folder / "index.html").read_text(encoding="utf-8")
    style = (folder / "page.css").read_text(encoding="utf-8")
    script = (folder / "rotamo.js").read_text(encoding="utf-8")
    wasm = base64.b64encode((folder / "rotamo.wasm").read_bytes()).decode("ascii")
    # In place of the page's loader, which fetches rotamo.wasm, the program is compiled from the
    # inlined bytes, as early.
    loader = ("<script>var Module = {compiledWasm: WebAssembly.compile(Uint8Array.from(atob('%s'), "
              "function (c) { return c.charCodeAt(0); }))};</script>\n" % wasm)
    page, loaders = re.subn(r"<script>\n[^<]*compileStreaming[^<]*</script>\n", lambda _: loader, page)
    if loaders != 1:
        sys.exit("make_single_page.py: the page's WebAssembly loader was not found in index.html")
    # It is opened from disk, where nothing can be installed or kept: no manifest, no worker (the
    # loader that starts it is gone).
    page, manifests = re.subn(r'<link rel="manifest" href="[^"]*">\n', "", page)
    if manifests != 1:
        sys.exit("make_single_page.py: the page's manifest link was not found in index.html")
    # The script is inlined, so there is nothing to ask for ahead of it.
    page, preloads = re.subn(r'<!--[^>]*-->\n<link rel="preload" href="rotamo.js" as="script">\n', "", page)
    if preloads != 1:
        sys.exit("make_single_page.py: the page's preload of its script was not found in index.html")
    page = page.replace('<link rel="stylesheet" href="page.css">', "<style>\n" + style + "</style>")
    page = page.replace('<script src="rotamo.js"></script>', "<script>" + inline_script(script) + "</script>")
    # Everything is inline, so the policy names each piece by its hash and allows no address at all.
    policy = ("default-src 'none'; script-src %s 'wasm-unsafe-eval'; style-src %s; img-src data:; "
              "base-uri 'none'; form-action 'none'" % (inline_hashes(page, "script"), inline_hashes(page, "style")))
    page, policies = re.subn(r'(<meta http-equiv="Content-Security-Policy" content=")[^"]*(">)',
                             lambda m: m.group(1) + policy + m.group(2), page)
    if policies != 1:
        sys.exit("make_single_page.py: the page's policy was not found in index.html")
    output.write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main()
