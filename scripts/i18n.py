#!/usr/bin/env python3
"""The program's translations: one source list, update and check.

  i18n.py update   rescans the program's sources into resources/i18n/*.ts
  i18n.py check    rescans into a temporary copy and fails when a text lacks a finished
                   translation in a required language, or when any translation drops or adds a
                   placeholder (%1 … %99, %n); prints the unfinished count of every language.

The source list is every top-level folder of the program: a new subsystem joins by being in the
tree. Tests, benchmarks and build folders are not part of the program.
"""
import argparse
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
            for form in forms:
                got = placeholders(form)
                # A numerus form may leave %n out ("one file"), never add or drop another.
                if message.get("numerus") == "yes" and "n" not in got:
                    got = sorted(got + ["n"])
                if got != want:
                    faults.append((ctx, source, form))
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
            for ctx, source, form in faults:
                failed = True
                print(f"  placeholders differ [{ctx}] {source!r} -> {form!r}")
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


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=["check", "update"])
    parser.add_argument("--lupdate", help="the lupdate program to run")
    parser.add_argument("--ts-dir", help="check these .ts files instead of resources/i18n/")
    parser.add_argument("--extra-source", action="append", default=[],
                        help="scan this file too (check only)")
    parser.add_argument("--show", type=int, default=40, help="untranslated texts listed per language")
    args = parser.parse_args()
    return check(args) if args.command == "check" else update(args)


if __name__ == "__main__":
    sys.exit(main())
