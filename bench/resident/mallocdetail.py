#!/usr/bin/env python3
"""What the allocator of a running process holds, and for whom: attaches gdb for a moment.

    mallocdetail.py PID

Prints one line for the whole allocator (glibc's malloc_info: bytes taken from the system, free
inside it, large blocks mapped on their own) and one line per arena: its resident size from
/proc/PID/smaps, how much of the arena is free, and the threads whose small allocations land in
it (found by asking each thread for a small block and freeing it again). Every thread's
allocations go to the arena it first used, so an arena with only idle threads that holds many
megabytes in use points at what those threads built and kept.

The calls run inside the stopped program: a thread stopped while it held an arena's lock makes
them wait for ever, so use it on an idle program only.
"""
import collections
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True  # nothing left behind in the source tree
from smapskinds import mappings  # noqa: E402

ARENA = 64 << 20


def main():
    pid = sys.argv[1]
    threads = {}
    for tid in sorted(os.listdir(f"/proc/{pid}/task"), key=int):
        try:
            with open(f"/proc/{pid}/task/{tid}/comm") as f:
                threads[int(tid)] = f.read().strip()
        except OSError:
            pass
    out = tempfile.NamedTemporaryFile(prefix="mallocinfo", suffix=".xml", delete=False).name
    os.chmod(out, 0o666)
    # gdb numbers its threads itself: map LWP ids to them from "info threads".
    listing = subprocess.run(["gdb", "-p", pid, "-batch", "-nx", "-ex=info threads"],
                             capture_output=True, text=True, timeout=60).stdout
    numbers = {}
    for line in listing.splitlines():
        m = re.match(r"^\*?\s*(\d+)\s+Thread 0x[0-9a-f]+ \(LWP (\d+)\)", line)
        if m:
            numbers[int(m.group(2))] = int(m.group(1))
    calls = ["set pagination off", "set confirm off",
             "set unwindonsignal on"]
    for lwp, n in numbers.items():
        # One small block per thread, freed again: its address names the thread's arena.
        calls += [f"thread {n}", "set $p = (unsigned long)malloc(24)",
                  f'printf "PROBE {lwp} %lx\\n", $p', "call (void)free((void*)$p)"]
    calls += ["thread 1", f'call (int)malloc_info(0, (void*)fopen("{out}", "w"))',
              "call (int)fflush(0)"]
    result = subprocess.run(["gdb", "-p", pid, "-batch", "-nx"] + [f"-ex={c}" for c in calls],
                            capture_output=True, text=True, timeout=120)
    probes = {}
    for line in result.stdout.splitlines():
        m = re.match(r"PROBE (\d+) ([0-9a-f]+)", line)
        if m:
            probes[int(m.group(1))] = int(m.group(2), 16)
    maps = [(start, end, path, kb) for start, end, _, path, kb in mappings(pid)]
    heap = next((m for m in maps if m[2] == "[heap]"), None)

    def arena_of(address):
        if heap and heap[0] <= address < heap[1]:
            return "main"
        return "%x" % (address & ~(ARENA - 1))

    rss = collections.Counter()
    for start, end, path, kb in maps:
        if path == "[heap]":
            rss["main"] += kb
        elif not path:
            base = start & ~(ARENA - 1)
            rss["%x" % base] += kb
    users = collections.defaultdict(list)
    for lwp, address in probes.items():
        users[arena_of(address)].append(threads.get(lwp, "?"))
    try:
        root = ET.parse(out).getroot()
    except (ET.ParseError, FileNotFoundError):
        print("  malloc: gdb could not read the allocator's figures")
        return
    finally:
        if os.path.exists(out):
            os.unlink(out)

    def total(node, kind, tag="total"):
        for e in node.findall(tag):
            if e.get("type") == kind:
                return int(e.get("size"))
        return 0

    system = total(root, "current", "system")
    free = total(root, "fast") + total(root, "rest")
    mapped = total(root, "mmap")
    blocks = next((e.get("count") for e in root.findall("total") if e.get("type") == "mmap"), 0)
    print(f"  malloc: {system / 1048576:.1f} MB in arenas, {free / 1048576:.1f} MB of it free; "
          f"{mapped / 1048576:.1f} MB in {blocks} blocks mapped on their own")
    heaps = []
    for h in root.findall("heap"):
        cur = total(h, "current", "system")
        fr = total(h, "fast") + total(h, "rest")
        heaps.append((cur, fr))
    for key in sorted(users, key=lambda k: -rss.get(k, 0)):
        names = collections.Counter(users[key])
        who = ", ".join(f"{n}x{c}" if c > 1 else n for n, c in sorted(names.items()))
        print(f"  arena {key:>12}: {rss.get(key, 0) / 1024:6.1f} MB resident; threads: {who}")
    print("  per arena (system MB / free MB): " +
          " ".join(f"{c / 1048576:.1f}/{f / 1048576:.1f}" for c, f in heaps))


if __name__ == "__main__":
    main()
