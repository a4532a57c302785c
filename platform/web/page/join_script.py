#!/usr/bin/python3
"""Joins the page's script modules (script/) into the one script the program is linked with.

Usage: join_script.py ENTRY OUTPUT [LEFT_OUT...]

From ENTRY, the modules come in the order a browser runs them: each one's imports first, in the
order it names them, each module once. Their import declarations are taken out and their exports
lose the word export, and they stand together inside one function, so that they share one scope
and nothing but what the entry publishes reaches the page. That is the modules' own meaning as long
as no two of them declare the same name, which is checked, as is every imported name against the
module's exports. Every module of ENTRY's folder must be reached, but those named as LEFT_OUT,
so that a module no other imports is never silently missing.
"""
import pathlib
import re
import sys

IMPORT = re.compile(r"^import\s*(?:\{([^}]*)\}\s*from\s*)?'\./([\w.]+\.js)';\n", re.M)
EXPORT_DECLARATION = re.compile(r"^export (function|const|let|class) (\w+)", re.M)
TOP_LEVEL_DECLARATION = re.compile(r"^(?:function|const|let|class|var) (\w+)", re.M)


def fail(message):
    sys.exit("join_script.py: " + message)


class Module:
    def __init__(self, path):
        self.name = path.name
        text = path.read_text(encoding="utf-8")
        self.imports = []  # (module name, [names])
        for match in IMPORT.finditer(text):
            names = [name.strip() for name in (match.group(1) or "").split(",") if name.strip()]
            for name in names:
                if not re.fullmatch(r"\w+", name):
                    fail("%s: only plain names can be imported, not '%s'" % (self.name, name))
            self.imports.append((match.group(2), names))
        body = IMPORT.sub("", text)
        self.exports = {match.group(2) for match in EXPORT_DECLARATION.finditer(body)}
        body = EXPORT_DECLARATION.sub(r"\1 \2", body)
        if re.search(r"^(import|export)\b", body, re.M):
            fail("%s: an import or export of a form this joiner does not know" % self.name)
        self.declared = set(TOP_LEVEL_DECLARATION.findall(body))
        self.body = body


def evaluation_order(folder, entry):
    modules = {}
    order = []

    def visit(name, importer):
        if name in modules:
            return
        path = folder / name
        if not path.is_file():
            fail("%s imports %s, which is not in %s" % (importer, name, folder))
        module = modules[name] = Module(path)
        for imported, _ in module.imports:
            visit(imported, name)
        order.append(module)

    visit(entry, "the command line")
    return modules, order


def check(modules, order):
    declared_in = {}
    for module in order:
        for name in module.declared:
            if name in declared_in:
                fail("%s and %s both declare %s" % (declared_in[name], module.name, name))
            declared_in[name] = module.name
    for module in order:
        for imported, names in module.imports:
            for name in names:
                if name not in modules[imported].exports:
                    fail("%s imports %s from %s, which does not export it" % (module.name, name, imported))


def main():
    entry, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    modules, order = evaluation_order(entry.parent, entry.name)
    check(modules, order)
    unreached = sorted({path.name for path in entry.parent.glob("*.js")} - set(modules) - set(sys.argv[3:]))
    if unreached:
        fail("no module imports %s from %s" % (", ".join(unreached), entry.name))
    parts = ["// The page's script, joined from platform/web/page/script/ from %s (page/join_script.py).\n"
             "(function () {\n'use strict';\n" % entry.name]
    for module in order:
        parts.append("\n// %s\n%s" % (module.name, module.body))
    parts.append("})();\n")
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text("".join(parts), encoding="utf-8")


if __name__ == "__main__":
    main()
