#!/usr/bin/env bash
# Runs bench_instant against the built program on a private Xvfb with openbox: once with one
# 1920x1080 display, once with two side by side. Prints the figures of both.
#   bench/instant/run.sh [build folder] [captures per figure]
# DRAVIK_EXE runs another build of the program; DRAVIK_SHOT_DIR saves the screen of the first
# capture of each run there, and of one more after the timed ones (-again).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$root/build}
runs=${2:-30}
bench=$build/bench/instant/bench_instant
exe=${DRAVIK_EXE:-$build/bin/dravik}
[ -x "$bench" ] && [ -x "$exe" ] || { echo "build bench_instant and dravik first" >&2; exit 2; }

one_run() {
  local size=$1 monitors=$2 rt pids=()
  rt=$(mktemp -d)
  exec 3>"$rt/dnum"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset >"$rt/xvfb.log" 2>&1 &
  pids+=($!)
  exec 3>&-
  for _ in $(seq 200); do [ -s "$rt/dnum" ] && break; sleep 0.05; done
  local display=:$(cat "$rt/dnum")
  if [ "$monitors" = 2 ]; then
    DISPLAY=$display xrandr --setmonitor LEFT 1920/508x1080/286+0+0 screen >/dev/null 2>&1 || true
    DISPLAY=$display xrandr --setmonitor RIGHT 1920/508x1080/286+1920+0 none >/dev/null 2>&1 || true
  fi
  DISPLAY=$display openbox --config-file "$root/ci/openbox-rc.xml" >"$rt/openbox.log" 2>&1 &
  pids+=($!)
  sleep 0.5
  echo "== $monitors display(s), $size"
  DISPLAY=$display dbus-run-session -- "$bench" --exe "$exe" --runs "$runs" \
    ${DRAVIK_SHOT_DIR:+--shot "$DRAVIK_SHOT_DIR/capture-$monitors.png"} || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$rt"
}

one_run 1920x1080 1
one_run 3840x1080 2
