#!/usr/bin/env python3
"""The program's translations: one source list, update and check.

  i18n.py update   rescans the program's sources into resources/i18n/*.ts
  i18n.py check    rescans into a temporary copy and fails when a text lacks a finished
                   translation in a required language, when any translation drops or adds a
                   placeholder (%1 … %99, %n), or names a key of its text (Ctrl, Shift, Alt,
                   Esc, Enter, Backspace) otherwise; prints the unfinished count of every language.
  i18n.py todo [--out F]
                   writes the texts still unfinished in some language as JSON (to F or stdout):
                   [{"context", "source", "numerus", "tr": {lang: text or [forms], …}}, …] with
                   the languages' current translations ("" where missing).
  i18n.py fill F…  takes finished translations from each F (a JSON list as `todo` writes it,
                   or a .ts file, or a folder of them, e.g. another branch's resources/i18n)
                   and puts them into resources/i18n/*.ts where the text is unfinished there;
                   a JSON entry with "replace": true also replaces a finished translation (a
                   correction of a text that reads wrongly in place).

The source list is every top-level folder of the program: a new subsystem joins by being in the
tree. Tests, benchmarks and build folders are not part of the program.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS_DIR = os.path.join(ROOT, "resources", "i18n")
NOT_PROGRAM = {"tests", "bench", "scripts", "cmake", "ci", "models", "third_party"}
# Languages whose translation must be complete: every shipped language. A text added without
# its translations fails the check.
REQUIRED = ["en", "zh-Hant", "ja", "ko", "de", "fr", "es", "pt-BR", "ru", "it"]
PLACEHOLDER = re.compile(r"%L?(\d{1,2}|n)")


def program_folders(root):
    folders = []
    for name in sorted(os.listdir(root)):
        path = os.path.join(root, name)
        if not os.path.isdir(path) or name.startswith(".") or name.startswith("build"):
            continue
        if name in NOT_PROGRAM:
            continue
        folders.append(name)
    return folders


def find_lupdate(given):
    if given:
        return given
    for candidate in ("/usr/lib/qt6/bin/lupdate", shutil.which("lupdate6"), shutil.which("lupdate")):
        if candidate and os.path.exists(candidate):
            return candidate
    sys.exit("i18n: lupdate not found (install qt6-l10n-tools)")


def run_lupdate(lupdate, root, ts_files, extra_sources):
    # Without locations the .ts files change only when texts do, which keeps merges quiet.
    cmd = [lupdate, "-silent", "-no-obsolete", "-locations", "none", "-I", root, "-recursive",
           "-extensions", "cpp,h"]
    cmd += program_folders(root) + list(extra_sources) + ["-ts"] + ts_files
    done = subprocess.run(cmd, cwd=root, capture_output=True, text=True)
    if done.returncode != 0:
        sys.stderr.write(done.stdout + done.stderr)
        sys.exit("i18n: lupdate failed")


def language_of(ts_path):
    base = os.path.basename(ts_path)[len("dravik_"):-len(".ts")]
    return base.replace("_", "-")


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text or ""))


# Key names stay as the program shows them everywhere (the Shortcuts page, the overlay's key
# hints, the tray menu): a translation of a text naming a key names it the same way.
KEY_NAMES = ("Ctrl", "Shift", "Alt", "Esc", "Enter", "Backspace")


def key_names(text):
    return sorted(k for k in KEY_NAMES
                  if re.search(r"(?<![A-Za-z])" + k + r"(?![A-Za-z])", text or ""))


def translations_of(message):
    tr = message.find("translation")
    if message.get("numerus") == "yes":
        return tr, [f.text or "" for f in tr.findall("numerusform")]
    return tr, [tr.text or ""]


def examine(ts_path):
    """Returns (total, unfinished messages, placeholder faults) of one .ts file."""
    tree = ET.parse(ts_path)
    total, unfinished, faults = 0, [], []
    for context in tree.getroot().findall("context"):
        ctx = context.findtext("name")
        for message in context.findall("message"):
            tr, forms = translations_of(message)
            kind = tr.get("type") if tr is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            total += 1
            source = message.findtext("source") or ""
            if kind == "unfinished" or not all(f.strip() for f in forms):
                unfinished.append((ctx, source))
                continue
            want = placeholders(source)
            keys = key_names(source)
            for form in forms:
                got = placeholders(form)
                # A numerus form may leave %n out ("one file"), never add or drop another.
                if message.get("numerus") == "yes" and "n" not in got:
                    got = sorted(got + ["n"])
                if got != want:
                    faults.append(("placeholders differ", ctx, source, form))
                if any(k not in key_names(form) for k in keys):
                    faults.append(("key names differ", ctx, source, form))
    return total, unfinished, faults


def check(args):
    lupdate = find_lupdate(args.lupdate)
    ts_dir = args.ts_dir or TS_DIR
    with tempfile.TemporaryDirectory(prefix="dravik-i18n-") as tmp:
        ts_files = []
        for name in sorted(os.listdir(ts_dir)):
            if name.startswith("dravik_") and name.endswith(".ts"):
                shutil.copy(os.path.join(ts_dir, name), tmp)
                ts_files.append(os.path.join(tmp, name))
        if not ts_files:
            sys.exit(f"i18n: no translation files in {ts_dir}")
        extra = [os.path.abspath(p) for p in args.extra_source]
        run_lupdate(lupdate, ROOT, ts_files, extra)
        failed = False
        for ts in ts_files:
            lang = language_of(ts)
            total, unfinished, faults = examine(ts)
            required = lang in REQUIRED
            print(f"{lang}: {len(unfinished)} unfinished of {total}"
                  + (" (required)" if required else ""))
            if required and unfinished:
                failed = True
                for ctx, source in unfinished[: args.show]:
                    print(f"  untranslated [{ctx}] {source!r}")
                if len(unfinished) > args.show:
                    print(f"  … and {len(unfinished) - args.show} more")
            for kind, ctx, source, form in faults:
                failed = True
                print(f"  {kind} [{ctx}] {source!r} -> {form!r}")
    if failed:
        print("i18n check failed: run scripts/i18n.py update, then translate the texts above")
        return 1
    return 0


def update(args):
    lupdate = find_lupdate(args.lupdate)
    ts_files = sorted(os.path.join(TS_DIR, n) for n in os.listdir(TS_DIR)
                      if n.startswith("dravik_") and n.endswith(".ts"))
    run_lupdate(lupdate, ROOT, ts_files, [])
    for ts in ts_files:
        total, unfinished, _ = examine(ts)
        print(f"{language_of(ts)}: {len(unfinished)} unfinished of {total}")
    return 0


def load_ts(ts_path):
    tree = ET.parse(ts_path)
    return tree, [(context.findtext("name"), message)
                  for context in tree.getroot().findall("context")
                  for message in context.findall("message")]


def finished_forms(message):
    tr, forms = translations_of(message)
    if tr is None or tr.get("type") in ("unfinished", "vanished", "obsolete"):
        return None
    if not all(f.strip() for f in forms):
        return None
    return forms


def ts_files_of(folder):
    return sorted(os.path.join(folder, n) for n in os.listdir(folder)
                  if n.startswith("dravik_") and n.endswith(".ts"))


def todo(args):
    items = {}
    order = []
    for ts in ts_files_of(TS_DIR):
        lang = language_of(ts)
        _, messages = load_ts(ts)
        for ctx, message in messages:
            key = (ctx, message.findtext("source") or "")
            numerus = message.get("numerus") == "yes"
            forms = finished_forms(message)
            if key not in items:
                items[key] = {"context": key[0], "source": key[1], "numerus": numerus, "tr": {},
                              "open": False}
                order.append(key)
            entry = items[key]
            if forms is None:
                entry["open"] = True
                entry["tr"][lang] = [""] * max(1, len(translations_of(message)[1])) if numerus else ""
            else:
                entry["tr"][lang] = forms if numerus else forms[0]
    out = [dict((k, v) for k, v in items[key].items() if k != "open")
           for key in order if items[key]["open"]]
    text = json.dumps(out, ensure_ascii=False, indent=1)
    if args.out:
        with open(args.out, "w", encoding="utf-8") as f:
            f.write(text + "\n")
    else:
        print(text)
    sys.stderr.write(f"{len(out)} texts unfinished in some language\n")
    return 0


def gather(sources, replacing=None):
    """(lang, context, source) -> forms, from JSON lists and .ts files or folders; the keys of
    JSON entries marked "replace" also go into `replacing` when given."""
    found = {}
    for src in sources:
        if os.path.isdir(src):
            paths = ts_files_of(src)
        else:
            paths = [src]
        for path in paths:
            if path.endswith(".ts"):
                lang = language_of(path)
                for ctx, message in load_ts(path)[1]:
                    forms = finished_forms(message)
                    if forms is not None:
                        found[(lang, ctx, message.findtext("source") or "")] = forms
                continue
            with open(path, encoding="utf-8") as f:
                for entry in json.load(f):
                    for lang, value in entry.get("tr", {}).items():
                        forms = value if isinstance(value, list) else [value]
                        if forms and all(isinstance(x, str) and x.strip() for x in forms):
                            key = (lang, entry["context"], entry["source"])
                            found[key] = forms
                            if entry.get("replace") and replacing is not None:
                                replacing.add(key)
    return found


def write_ts(tree, path):
    body = ET.tostring(tree.getroot(), encoding="unicode")
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n")


def fill(args):
    replacing = set()
    found = gather(args.files, replacing)
    filled = 0
    for ts in ts_files_of(TS_DIR):
        lang = language_of(ts)
        tree, messages = load_ts(ts)
        changed = False
        for ctx, message in messages:
            key = (lang, ctx, message.findtext("source") or "")
            current = finished_forms(message)
            if current is not None and (key not in replacing or current == found[key]):
                continue
            forms = found.get(key)
            if forms is None:
                continue
            tr = message.find("translation")
            if tr is None:
                tr = ET.SubElement(message, "translation")
            for child in list(tr):
                tr.remove(child)
            tr.attrib.pop("type", None)
            if message.get("numerus") == "yes":
                tr.text = None
                for form in forms:
                    ET.SubElement(tr, "numerusform").text = form
            else:
                tr.text = forms[0]
            changed = True
            filled += 1
        if changed:
            write_ts(tree, ts)
    print(f"filled {filled} translations")
    # lupdate rewrites the files in its own layout, so fills never show up as reformatting.
    return update(args)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=["check", "update", "todo", "fill"])
    parser.add_argument("files", nargs="*", help="fill: JSON lists, .ts files or folders")
    parser.add_argument("--out", help="todo: write the list here")
    parser.add_argument("--lupdate", help="the lupdate program to run")
    parser.add_argument("--ts-dir", help="check these .ts files instead of resources/i18n/")
    parser.add_argument("--extra-source", action="append", default=[],
                        help="scan this file too (check only)")
    parser.add_argument("--show", type=int, default=40, help="untranslated texts listed per language")
    args = parser.parse_args()
    return {"check": check, "update": update, "todo": todo, "fill": fill}[args.command](args)


if __name__ == "__main__":
    sys.exit(main())
