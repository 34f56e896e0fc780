#!/usr/bin/env bash
# Resident memory of the real program through a short session on a private display: idle after
# start, a 7000 x 5000 photo opened in the editor (handed over as a second start would), the
# editor closed, a file whose header claims 20000 x 15000 refused, then idle. Prints RSS, peak
# and the anonymous share (smaps_rollup) after each step.
#   bench/resident/run.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$root/build}
exe=${DRAVIK_EXE:-$build/bin/dravik}
[ -x "$exe" ] || { echo "build dravik first" >&2; exit 2; }
[ "${DRAVIK_RESIDENT_INNER:-}" = 1 ] || {
  DRAVIK_RESIDENT_INNER=1 exec "$root/scripts/test-env.sh" --own-display "$0" "$build"
}

work=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$HOME"
convert -size 7000x5000 gradient:skyblue-navy "$work/photo.png"
python3 - "$work/huge.png" <<'PY'
import struct, sys, zlib
def chunk(t, d):
    return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
ihdr = struct.pack(">IIBBBBB", 20000, 15000, 8, 6, 0, 0, 0)
with open(sys.argv[1], "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(b"\0"))
            + chunk(b"IEND", b""))
PY

"$exe" >"$work/out.txt" 2>&1 &
pid=$!
kib() { awk -v k="$1" '$1 == k":" { print $2 }' "$2"; }
step() {
  local rss hwm anon
  rss=$(kib VmRSS /proc/$pid/status)
  hwm=$(kib VmHWM /proc/$pid/status)
  anon=$(kib Anonymous /proc/$pid/smaps_rollup)
  printf '%-34s RSS %7.1f MB  peak %7.1f MB  anonymous %7.1f MB\n' "$1" \
    "$(echo "$rss / 1024" | bc -l)" "$(echo "$hwm / 1024" | bc -l)" "$(echo "$anon / 1024" | bc -l)"
}
sleep 8
step "idle after start"
"$exe" "$work/photo.png" >/dev/null 2>&1 || true
sleep 6
step "editor open on 7000x5000 photo"
wmctrl -c "Image editor" || true
sleep 4
step "editor closed, +4 s"
"$exe" "$work/huge.png" >/dev/null 2>&1 || true
sleep 3
step "20000x15000 header refused"
sleep 10
step "idle, +10 s"
