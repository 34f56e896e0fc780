#!/usr/bin/env bash
# Runs a command inside a private test environment: when no display is set, Xvfb with two RandR
# monitors and openbox without key bindings; a D-Bus session with the accessibility bus; and a
# PulseAudio server with a null sink and a virtual microphone. Everything it starts it stops.
#   scripts/test-env.sh ctest --test-dir build -R tst_foo
# With --own-display first, it starts all of these even inside another such environment, and
# points TMPDIR at its own folder (the single-instance lock and socket live there): tests run
# this way share nothing and may run side by side.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
own=0
if [ "${1:-}" = "--own-display" ]; then
  own=1
  shift
  unset DISPLAY PULSE_SERVER DRAVIK_QA_DISPLAY
fi

rt=$(mktemp -d)
chmod 700 "$rt"
pids=()
# True once a process has ended; a zombie counts, as it writes nothing any more.
ended() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) || return 0
  [[ $state == Z* ]]
}
# Stops the servers and removes the runtime folder only once they have ended: a server still
# shutting down writes into it (PulseAudio makes its pulse/ folder again), and what it made after
# the folder went would stay behind in the machine's temporary folder. A server that does not end
# within ten seconds is killed. The command's exit status is kept.
cleanup() {
  local rc=$?
  [ -f "$rt/pulse.pid" ] && pids+=("$(cat "$rt/pulse.pid")")
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do
    for _ in $(seq 200); do ended "$pid" && break; sleep 0.05; done
    ended "$pid" || kill -KILL "$pid" 2>/dev/null || true
    for _ in $(seq 40); do ended "$pid" && break; sleep 0.05; done
  done
  rm -rf "$rt" 2>/dev/null || true
  exit "$rc"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$rt
[ "$own" = 1 ] && export TMPDIR=$rt

if [ -z "${DISPLAY:-}" ]; then
  exec 3>"$rt/dnum"
  Xvfb -displayfd 3 -screen 0 3840x1080x24 -nolisten tcp -noreset >"$rt/xvfb.log" 2>&1 &
  pids+=($!)
  exec 3>&-
  for _ in $(seq 200); do [ -s "$rt/dnum" ] && break; sleep 0.05; done
  export DISPLAY=:$(cat "$rt/dnum")
  # This display is ours alone: the self-tests may inject input into it.
  export DRAVIK_QA_DISPLAY=$DISPLAY
  xrandr --setmonitor LEFT 1920/508x1080/286+0+0 screen >/dev/null 2>&1 || true
  xrandr --setmonitor RIGHT 1920/508x1080/286+1920+0 none >/dev/null 2>&1 || true
  openbox --config-file "$root/ci/openbox-rc.xml" >"$rt/openbox.log" 2>&1 &
  pids+=($!)
fi

if command -v pulseaudio >/dev/null && [ -z "${PULSE_SERVER:-}" ]; then
  cat >"$rt/test.pa" <<PA
load-module module-native-protocol-unix auth-anonymous=1 socket=$rt/native
load-module module-null-sink sink_name=loop rate=48000 channels=2 sink_properties=device.description=Loopback
load-module module-virtual-source source_name=vmic master=loop.monitor source_properties=device.description=VirtMic
set-default-sink loop
set-default-source vmic
PA
  if pulseaudio --daemonize=yes --exit-idle-time=-1 --disallow-exit -n -F "$rt/test.pa" \
       --use-pid-file=yes --log-target=file:"$rt/pa.log" >/dev/null 2>&1; then
    export PULSE_SERVER=unix:$rt/native
    cp "$rt/pulse/pid" "$rt/pulse.pid" 2>/dev/null || true
  fi
fi

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The accessibility registry is started before the program, not by the program's first window:
# on a loaded machine that start has held a window's first exposure past five seconds.
dbus-run-session -- bash -c '
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null 2>&1 || true
  a11y=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null | tr -d " ")
  [ -z "$a11y" ] || dbus-send --bus="$a11y" --print-reply --dest=org.a11y.atspi.Registry \
    /org/a11y/atspi/registry org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1 || true
  exec "$@"
' _ "$@"
