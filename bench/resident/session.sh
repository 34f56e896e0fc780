#!/usr/bin/env bash
# Resident memory of the real program through a user's session on a private 1920x1080 display
# with a window manager, sound server and session bus: start, idle, five copied regions, the
# editor opened on a capture and closed, the history window opened and closed, a scrolling
# capture of a long text window, a full-screen recording (resident memory sampled every few
# seconds while it runs) and idle after everything closed. Each step prints RSS, the peak so far
# and the resident memory by kind from /proc/<pid>/smaps (see smapskinds.py); after some steps the
# allocator's arenas with the threads that use them (mallocdetail.py through gdb, with
# DRAVIK_SESSION_DETAIL=1), the large anonymous blocks and the libraries holding most.
#   taskset -c 2-7 bench/resident/session.sh [build folder] [recording seconds]
# The machine's load is printed with the figures: other work on it shifts them.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build}
record_s=${2:-60}
exe=${DRAVIK_EXE:-$build/bin/dravik}
[ -x "$exe" ] || { echo "build dravik first" >&2; exit 2; }

if [ "${DRAVIK_SESSION_INNER:-}" != 1 ]; then
  rt=$(mktemp -d)
  pids=()
  trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$rt"' EXIT
  exec 3>"$rt/dnum"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset >"$rt/xvfb.log" 2>&1 &
  pids+=($!)
  exec 3>&-
  for _ in $(seq 200); do [ -s "$rt/dnum" ] && break; sleep 0.05; done
  export DISPLAY=:$(cat "$rt/dnum")
  openbox --config-file "$root/ci/openbox-rc.xml" >"$rt/openbox.log" 2>&1 &
  pids+=($!)
  sleep 0.5
  DRAVIK_SESSION_INNER=1 "$root/scripts/test-env.sh" "$0" "$build" "$record_s"
  exit
fi

# A user's desktop has no accessibility bus forced on.
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
  variant:boolean:false >/dev/null 2>&1 || true
work=$(mktemp -d)
trap 'kill "${pid:-}" "${target:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME=$work/home TMPDIR=$work XDG_CONFIG_HOME=$work/home/.config
export XDG_DATA_HOME=$work/home/.local/share XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$XDG_CONFIG_HOME/gremun.cn" "$work/save"

# Settings: the welcome already seen, saves into the work folder, and keys for the scrolling
# capture (Ctrl+5), recording (Ctrl+6) and its stop (Ctrl+7) beside the default capture key.
version=$("$exe" --version 2>/dev/null | awk '{ print $NF; exit }')
python3 - "$XDG_CONFIG_HOME/gremun.cn/Dravik.conf" "$version" "$work/save" <<'PY'
import json, sys
key = lambda code: {"enabled": True, "combo": f"ctrl+{code}"}
config = {"welcomeShownVersion": sys.argv[2], "savePath": sys.argv[3],
          "longCaptureHotkey": key(0x35), "recordHotkey": key(0x36),
          "recordStopHotkey": key(0x37)}
text = json.dumps(config, separators=(",", ":")).replace("\\", "\\\\").replace('"', '\\"')
with open(sys.argv[1], "w") as f:
    f.write('[General]\nsettings_config="' + text + '"\n')
PY

# A long text window on the right half: what the scrolling capture scrolls through.
python3 - <<'PY' &
import tkinter as tk
root = tk.Tk()
root.title("long text")
root.geometry("900x1000+1000+40")
text = tk.Text(root, font=("DejaVu Sans Mono", 14))
text.pack(fill="both", expand=True)
for i in range(1, 600):
    text.insert("end", f"line {i:4d}  the quick brown fox jumps over the lazy dog {i * 7919 % 1000:03d}\n")
root.mainloop()
PY
target=$!
sleep 2
import -window root "$work/screen.png"

printf 'load before: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
"$exe" >"$work/out.txt" 2>&1 &
pid=$!
kib() { awk -v k="$1" '$1 == k":" { print $2 }' "$2"; }
mb() { echo "scale=1; $1 / 1024" | bc; }
printf '%-36s %7s %7s %s\n' "step" "RSS" "peak" "$("$here/smapskinds.py" --header)"
step() {
  printf '%-36s %7s %7s %s\n' "$1" "$(mb "$(kib VmRSS /proc/$pid/status)")" \
    "$(mb "$(kib VmHWM /proc/$pid/status)")" "$("$here/smapskinds.py" "$pid")"
}
drag() {
  xdotool mousemove "$1" "$2" mousedown 1
  for i in 1 2 3 4 5 6; do
    xdotool mousemove $(($1 + ($3 - $1) * i / 6)) $(($2 + ($4 - $2) * i / 6))
    sleep 0.05
  done
  xdotool mouseup 1
}
# Resident kB of each mapped library, one "kB path" a line, sorted by path.
libraries() {
  awk '/^[0-9a-f]+-[0-9a-f]+ / { lib = ($6 ~ /\.so/) ? $6 : "" } /^Rss:/ && lib { kb[lib] += $2 }
       END { for (l in kb) print kb[l], l }' "/proc/$pid/smaps" | sort -k2
}
# Finer figures after some steps: the allocator's arenas and their threads (with
# DRAVIK_SESSION_DETAIL=1: gdb stops the program for a moment and calls into its allocator, which
# can hang it when a thread was stopped inside the allocator), the large anonymous blocks, and
# the libraries holding most.
detail() {
  [ "${DRAVIK_SESSION_DETAIL:-}" != 1 ] || "$here/mallocdetail.py" "$pid" || true
  echo "  anonymous blocks >= 1 MiB (count x MB): $("$here/smapskinds.py" --large "$pid")"
  libraries | sort -rn | head -8 | awk '{ printf "  library: %5.1f MB %s\n", $1 / 1024, $2 }'
}
clipboard_has_image() { xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -q '^image/'; }

sleep 10
step "idle after start"

copied=0
for n in 1 2 3 4 5; do
  xdotool key ctrl+1
  sleep 1.5
  drag $((100 + n * 40)) $((100 + n * 30)) $((700 + n * 60)) $((600 + n * 40))
  sleep 0.5
  echo -n | xclip -selection clipboard
  xdotool key ctrl+c
  sleep 2
  clipboard_has_image && copied=$((copied + 1))
done
step "5 regions copied ($copied on the clipboard)"
sleep 15
step "idle +15 s (text index)"
detail

"$exe" "$work/screen.png" >/dev/null 2>&1 || true
sleep 5
step "editor open on a 1080p capture"
wmctrl -c "Image editor" || true
sleep 5
step "editor closed, +5 s"

"$exe" --history >/dev/null 2>&1 || true
sleep 5
step "history open"
wmctrl -c "Capture history" || true
sleep 5
step "history closed, +5 s"

xdotool key ctrl+5
sleep 1.5
drag 1040 120 1860 900
sleep 1.5
xdotool mousemove 1450 500
for _ in $(seq 25); do
  xdotool click 5
  sleep 0.25
done
sleep 1
step "scrolling capture running"
xdotool key Return
sleep 5
step "scrolling capture finished, +5 s"
# The finished scrolling capture opens in the editor.
wmctrl -c "Image editor" || true
sleep 5
step "its editor closed, +5 s"
detail

libraries >"$work/libs-before-recording"
xdotool key ctrl+6
sleep 1.5
xdotool key ctrl+a
sleep 1
shot() {
  [ -n "${DRAVIK_SESSION_SHOTS:-}" ] && import -window root "$DRAVIK_SESSION_SHOTS/$1.png" || true
}
shot record-panel
# The whole display selected, the panel sits in its middle: "Quick recording".
xdotool mousemove 891 582 click 1
sleep 3
shot recording
step "recording started"
samples=()
for _ in $(seq $((record_s / 5))); do
  sleep 5
  samples+=("$(mb "$(kib VmRSS /proc/$pid/status)")")
done
echo "  RSS every 5 s while recording: ${samples[*]}"
step "recording, ${record_s} s"
xdotool key ctrl+7
sleep 8
step "recording stopped, +8 s"
shot stopped
# The save dialog: kept at the name it offers.
xdotool key Return
sleep 8
step "recording saved, +8 s"
shot saved
wmctrl -l | sed 's/^/  window: /'
for w in $(wmctrl -l | awk '$4 != "long" { print $1 }'); do wmctrl -i -c "$w" || true; done
sleep 2
wmctrl -l | sed 's/^/  window left open: /'
sleep 60
step "everything closed, idle +60 s"
detail
# What the recording left mapped (the media module goes once nothing of it is alive).
join -1 2 -2 2 -v 2 "$work/libs-before-recording" <(libraries) |
  awk '{ kb += $2; printf "  left mapped after recording: %6.1f MB %s\n", $2 / 1024, $1 }
       END { printf "  left mapped after recording, in all: %.1f MB\n", kb / 1024 }'
printf 'load after: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
# What the OCR models hold by themselves: a fresh process that loads them and reads a screen
# (the OCR benchmark, when it is built).
if [ -x "$build/bench/ocr/bench_ocr" ]; then
  QT_QPA_PLATFORM=offscreen "$build/bench/ocr/bench_ocr" --memory 2>/dev/null |
    grep 'given back' | sed 's/^/  OCR models alone: /'
else
  echo "  OCR models alone: build bench_ocr to print what they hold"
fi
# DRAVIK_SESSION_HOLD=seconds keeps the program running for a look from outside (gdb, smaps).
if [ -n "${DRAVIK_SESSION_HOLD:-}" ]; then
  echo "holding pid $pid for $DRAVIK_SESSION_HOLD s"
  sleep "$DRAVIK_SESSION_HOLD"
fi
