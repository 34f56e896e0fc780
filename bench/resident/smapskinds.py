#!/usr/bin/env python3
"""Resident memory of a process by kind, from /proc/<pid>/smaps: one line of MB figures.

    smapskinds.py PID          the figures
    smapskinds.py --header     the column names
    smapskinds.py --large PID  the anonymous mappings of at least 1 MiB, counted by resident size

Kinds: the main heap; glibc's per-thread arenas (anonymous mappings inside a 64 MiB reservation
aligned on 64 MiB, which is how glibc makes them); other anonymous mappings of at least 1 MiB
(large allocations: decoded pictures, the inference runtime's arena blocks, recording buffers) and
smaller ones; shared memory (SysV, memfd, /dev/shm: pixels shared with the X server); the
inference runtime's library; other shared libraries; fonts (font files and fontconfig caches);
the OCR models' files; stacks; everything else.
"""
import re
import sys

KINDS = ["heap", "arenas", "anon>=1M", "anon<1M", "shm", "ort-lib", "libs", "fonts", "models",
         "stack", "other"]
ARENA = 64 << 20


def kind_of(path, start, end, perms, following):
    if path == "[heap]":
        return "heap"
    if path.startswith("[stack"):
        return "stack"
    if path.startswith("["):
        return "other"
    if not path:
        # glibc reserves a thread arena as 64 MiB aligned on 64 MiB and makes the start usable.
        base = start & ~(ARENA - 1)
        if base == start and following and following[0] == end and \
                following[1] - start == ARENA and not following[2]:
            return "arenas"
        return "anon>=1M" if end - start >= (1 << 20) else "anon<1M"
    if path.startswith(("/SYSV", "/memfd", "/dev/shm")):
        return "shm"
    name = path.rsplit("/", 1)[-1]
    if "onnxruntime" in name:
        return "ort-lib"
    if re.search(r"\.(ttf|otf|ttc|pfb|woff2?)$", name, re.I) or "fontconfig" in path:
        return "fonts"
    if name.endswith(".onnx") or "/models/" in path:
        return "models"
    if ".so" in name:
        return "libs"
    return "other"


def mappings(pid):
    """The mappings of a process as [start, end, permissions, path, resident kB]."""
    maps = []
    current = None
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            head = line.split(None, 5)
            if "-" in head[0] and not head[0].endswith(":"):
                a, b = head[0].split("-")
                current = [int(a, 16), int(b, 16), head[1],
                           head[5].strip() if len(head) > 5 else "", 0]
                maps.append(current)
            elif line.startswith("Rss:") and current is not None:
                current[4] = int(line.split()[1])
    return maps


def main():
    if sys.argv[1:] == ["--header"]:
        print(" ".join(f"{k:>8}" for k in KINDS))
        return
    large = sys.argv[1] == "--large"
    pid = sys.argv[-1]
    maps = mappings(pid)
    totals = dict.fromkeys(KINDS, 0)
    sizes = {}
    for i, (start, end, perms, path, rss) in enumerate(maps):
        following = None
        if i + 1 < len(maps):
            n = maps[i + 1]
            following = (n[0], n[1], n[3] or n[2] != "---p")
        kind = kind_of(path, start, end, perms, following)
        totals[kind] += rss
        if kind == "anon>=1M" and rss:
            sizes[rss] = sizes.get(rss, 0) + 1
    if large:
        print(" ".join(f"{count}x{rss / 1024:.1f}" for rss, count in sorted(sizes.items())[::-1]))
        return
    print(" ".join(f"{totals[k] / 1024:8.1f}" for k in KINDS))


if __name__ == "__main__":
    main()
