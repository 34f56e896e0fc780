#!/usr/bin/env python3
"""Checks that the program's includes point down its library layers.

CMake writes build/layers.txt at configure time: one line per library with its folder, its
sources and the libraries it links. From it this script derives which library owns each file
(the one that compiles it, else the one whose folder holds it) and fails when
  - a folder holds the sources of two libraries,
  - the links form a cycle,
  - a file includes a header of a library that its own library does not link, directly or
    through others (an upward include when that library links this one).
--order prints the libraries layer by layer, lowest first; --self-test checks the checker on
small trees of its own.
"""

import argparse
import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")


def read_layers(path):
    libs = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                continue
            name, folder, sources, links, kind = (line.split("\t") + ["", "", "", ""])[:5]
            libs[name] = {
                "program": kind == "EXECUTABLE",
                "folder": folder,
                "sources": [s for s in sources.split(";") if s],
                "links": [l for l in links.split(";") if l],
            }
    for lib in libs.values():
        lib["links"] = [l for l in lib["links"] if l in libs]
    return libs


def closures(libs, errors):
    """Every library each library reaches through its links; records link cycles."""
    done, reach = set(), {}

    def visit(name, stack):
        if name in done:
            return reach[name]
        if name in stack:
            cycle = stack[stack.index(name):] + [name]
            errors.append("link cycle: " + " -> ".join(cycle))
            return set()
        stack.append(name)
        out = set()
        for link in libs[name]["links"]:
            out.add(link)
            out |= visit(link, stack)
        stack.pop()
        done.add(name)
        reach[name] = out
        return out

    for name in sorted(libs):
        visit(name, [])
    return reach


def layers(libs, reach):
    """Libraries grouped by height: a library sits one above the highest one it links."""
    height = {}

    def h(name):
        if name not in height:
            height[name] = 0  # guards against cycles, which are reported elsewhere
            height[name] = 1 + max((h(l) for l in libs[name]["links"]), default=-1)
        return height[name]

    rows = {}
    for name in libs:
        rows.setdefault(h(name), []).append(name)
    return [sorted(rows[k]) for k in sorted(rows)]


def owners(root, libs, errors):
    """Maps each file below a library's folders to the library that owns it."""
    owner, folder_libs = {}, {}
    for name, lib in sorted(libs.items()):
        for source in lib["sources"]:
            if not source.endswith(SOURCE_SUFFIXES):
                continue
            if owner.get(source, name) != name:
                errors.append(f"{source} is compiled by both {owner[source]} and {name}")
            owner[source] = name
            # A program's main sits beside the library that holds the rest of it.
            if not lib["program"]:
                folder_libs.setdefault(os.path.dirname(source), set()).add(name)
    for folder, names in sorted(folder_libs.items()):
        if len(names) > 1:
            errors.append(f"{folder or '.'}/ holds the sources of {len(names)} libraries: "
                          + ", ".join(sorted(names)))
    # Headers that no list names belong to the library whose sources share their folder.
    for folder, names in folder_libs.items():
        full = os.path.join(root, folder)
        if len(names) != 1 or not os.path.isdir(full):
            continue
        for entry in os.listdir(full):
            rel = os.path.join(folder, entry)
            if entry.endswith(SOURCE_SUFFIXES) and rel not in owner:
                owner[rel] = next(iter(names))
    return owner


def check(root, libs):
    errors = []
    reach = closures(libs, errors)
    owner = owners(root, libs, errors)
    for path, lib in sorted(owner.items()):
        try:
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                text = f.read()
        except OSError:
            continue
        for m in INCLUDE.finditer(text):
            target = os.path.normpath(m.group(1))
            if target not in owner:
                target = os.path.normpath(os.path.join(os.path.dirname(path), m.group(1)))
            other = owner.get(target)
            if other is None or other == lib or other in reach[lib]:
                continue
            line = text.count("\n", 0, m.start()) + 1
            why = "a library above it" if lib in reach[other] else "a library it does not link"
            errors.append(f"{path}:{line}: {lib} includes {m.group(1)} of {other}, {why}")
    return errors, layers(libs, reach)


def self_test():
    """Small trees with one fault each; the checker must name exactly that fault."""
    cases = [
        # (name, files {path: text}, layers.txt lines, expected error fragments)
        ("clean", {"low/a.h": "", "low/a.cpp": '#include "low/a.h"\n',
                   "high/b.cpp": '#include "low/a.h"\n#include <vector>\n'},
         ["lib_low\tlow\tlow/a.cpp\t", "lib_high\thigh\thigh/b.cpp\tlib_low"], []),
        ("upward include", {"low/a.cpp": '#include "high/b.h"\n', "high/b.h": "",
                            "high/b.cpp": ""},
         ["lib_low\tlow\tlow/a.cpp\t", "lib_high\thigh\thigh/b.cpp\tlib_low"],
         ["low/a.cpp:1: lib_low includes high/b.h of lib_high, a library above it"]),
        ("sideways include", {"left/a.cpp": '\n#include "right/b.h"\n', "right/b.h": "",
                              "right/b.cpp": ""},
         ["lib_left\tleft\tleft/a.cpp\t", "lib_right\tright\tright/b.cpp\t"],
         ["left/a.cpp:2: lib_left includes right/b.h of lib_right, a library it does not link"]),
        ("two libraries in a folder", {"mix/a.cpp": "", "mix/b.cpp": ""},
         ["lib_a\tmix\tmix/a.cpp\t", "lib_b\tmix\tmix/b.cpp\tlib_a"],
         ["mix/ holds the sources of 2 libraries: lib_a, lib_b"]),
        ("program beside its library", {"app/main.cpp": '#include "top/t.h"\n',
                                        "app/app.cpp": "", "top/t.h": "", "top/t.cpp": ""},
         ["lib_app\tapp\tapp/app.cpp\t", "lib_top\ttop\ttop/t.cpp\tlib_app",
          "prog\tapp\tapp/main.cpp\tlib_app;lib_top\tEXECUTABLE"], []),
        ("link cycle", {"p/a.cpp": "", "q/b.cpp": ""},
         ["lib_p\tp\tp/a.cpp\tlib_q", "lib_q\tq\tq/b.cpp\tlib_p"],
         ["link cycle: lib_p -> lib_q -> lib_p"]),
        ("transitive link is enough", {"a/a.h": "", "a/a.cpp": "", "b/b.cpp": "",
                                       "c/c.cpp": '#include "a/a.h"\n'},
         ["lib_a\ta\ta/a.cpp\t", "lib_b\tb\tb/b.cpp\tlib_a", "lib_c\tc\tc/c.cpp\tlib_b"], []),
    ]
    failed = 0
    for name, files, lines, expected in cases:
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(text)
            with open(os.path.join(root, "layers.txt"), "w", encoding="utf-8") as f:
                f.write("\n".join(lines) + "\n")
            errors, _ = check(root, read_layers(os.path.join(root, "layers.txt")))
        if sorted(errors) != sorted(expected):
            failed += 1
            print(f"FAIL {name}: expected {expected}, got {errors}")
        else:
            print(f"ok   {name}")
    return 1 if failed else 0


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(root, "build"),
                        help="configured build folder holding layers.txt (default: build/)")
    parser.add_argument("--order", action="store_true", help="print the layers, lowest first")
    parser.add_argument("--self-test", action="store_true", help="check the checker")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    path = os.path.join(args.build, "layers.txt")
    if not os.path.exists(path):
        print(f"{path} is missing: configure the build first (scripts/build.sh)", file=sys.stderr)
        return 2
    libs = read_layers(path)
    errors, rows = check(root, libs)
    if args.order:
        for i, row in enumerate(rows):
            print(f"{i}: " + ", ".join(f"{n} ({libs[n]['folder']}/)" for n in row))
    for e in errors:
        print(e, file=sys.stderr)
    if errors:
        print(f"{len(errors)} layering fault(s): includes must point down the library links",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
