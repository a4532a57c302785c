#!/usr/bin/python3
"""Writes one HTML file that plays from disk: the page with its style, script and WebAssembly inlined.

Usage: make_single_page.py FOLDER OUTPUT, FOLDER being the served page's (make_page_folder.py).
"""
import base64
import pathlib
import re
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
from make_page_folder import inline_hashes  # noqa: E402


def fail(what):
    sys.exit("make_single_page.py: the page's %s was not found in index.html" % what)


def inline_script(text):
    # A script element ends at the first "</script", wherever it stands.
    return text.replace("</script", "<\\/script")


def named(page, pattern, what):
    found = re.search(pattern, page)
    if not found:
        fail(what)
    return found.group(1)


def main():
    folder, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    page = (folder / "index.html").read_text(encoding="utf-8")
    style_file = named(page, r'<link rel="stylesheet" href="([^"]+)">', "style sheet")
    script_file = named(page, r"scriptFile: '([^']+)'", "script")
    wasm_file = named(page, r"wasmFile: '([^']+)'", "WebAssembly")
    style = (folder / style_file).read_text(encoding="utf-8")
    script = (folder / script_file).read_text(encoding="utf-8")
    wasm = base64.b64encode((folder / wasm_file).read_bytes()).decode("ascii")
    # In place of the page's loader, which asks for the script and the WebAssembly, the program is
    # compiled from the inlined bytes, and its script stands at the page's end.
    loader = ("<script>var Module = {compiledWasm: WebAssembly.compile(Uint8Array.from(atob('%s'), "
              "function (c) { return c.charCodeAt(0); }))};</script>\n" % wasm)
    page, loaders = re.subn(r"<script>\n// The program is asked for once the page has painted.*?</script>\n", lambda _: loader, page, flags=re.S)
    if loaders != 1:
        fail("WebAssembly loader")
    # It is opened from disk, where nothing can be installed or kept: no manifest, no worker.
    page, installs = re.subn(r"// What installs the page, its manifest and the worker.*?\n}\n", "", page, flags=re.S)
    if installs != 1:
        fail("manifest and worker")
    page = page.replace('<link rel="stylesheet" href="%s">' % style_file, "<style>\n" + style + "</style>")
    page = page.replace("</body>", "<script>" + inline_script(script) + "</script>\n</body>")
    # Everything is inline, so the policy names each piece by its hash and allows no address at all.
    policy = ("default-src 'none'; script-src %s 'wasm-unsafe-eval'; style-src %s; img-src data:; "
              "base-uri 'none'; form-action 'none'" % (inline_hashes(page, "script"), inline_hashes(page, "style")))
    page, policies = re.subn(r'(<meta http-equiv="Content-Security-Policy" content=")[^"]*(">)',
                             lambda m: m.group(1) + policy + m.group(2), page)
    if policies != 1:
        fail("policy")
    output.write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main()
