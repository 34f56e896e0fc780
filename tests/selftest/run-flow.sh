#!/usr/bin/env bash
# Runs one self-test flow of the program on a display of its own with a fresh profile, and judges
# it: exit status 0, the flow's closing PASS line (unless "-"), no FAIL line; then the flow's
# output files are checked with independent tools.
#   run-flow.sh <dravik> <option> <closing-line|-> [more program arguments...]
# The flow's output folder is $DRAVIK_FLOW_OUT (default: a folder in the sandbox, removed after);
# the program gets $DRAVIK_FLOW_TIMEOUT seconds (default 300).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
exe=$1 option=$2 closing=$3
shift 3

sandbox=$(mktemp -d)
keep_out=${DRAVIK_FLOW_OUT:-}
out=${keep_out:-$sandbox/out}
mkdir -p "$out"
# A helper that outlived the flow may still be writing into the profile (fcitx5 its ibus socket
# folder) while it goes: a second pass takes what it wrote in between, and a leftover sandbox
# never fails a flow that passed.
cleanup() { rm -rf "$sandbox" 2>/dev/null || rm -rf "$sandbox" || true; }
trap cleanup EXIT

# The recognition models the setup installed, found before HOME moves into the sandbox.
models=${DRAVIK_OCR_MODELS:-$HOME/.cache/dravik/deps/models/ocr}
[ -d "$models" ] && export DRAVIK_OCR_MODELS=$models

# A profile of its own: the flow may change settings and history without touching anyone's.
export HOME=$sandbox/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
export XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
export LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
unset DISPLAY PULSE_SERVER DRAVIK_QA_DISPLAY

# Flows that step through or scroll the capture history start with records in it.
if [ -n "${DRAVIK_QA_SEED:-}" ] && [ -n "${DRAVIK_QA_SEED_COUNT:-}" ]; then
  "$DRAVIK_QA_SEED" "$XDG_DATA_HOME/gremun.cn/Dravik/history" "$DRAVIK_QA_SEED_COUNT" >/dev/null
fi

value=$out
[ "$option" = modifier-state ] && value=
log=$sandbox/flow.log

# Inside the test environment: a compositor (translucent windows), a tray host, the program.
set +e
"$root/scripts/test-env.sh" --own-display bash -c '
  helpers=()
  if command -v xcompmgr >/dev/null; then xcompmgr >/dev/null 2>&1 & helpers+=($!); fi
  if command -v trayer >/dev/null; then
    trayer --edge top --align right --widthtype request --height 24 >/dev/null 2>&1 &
    helpers+=($!)
  fi
  # Another program in front, for the flows that check where the focus goes back to.
  if [ -n "${DRAVIK_QA_HELPER:-}" ]; then
    "$DRAVIK_QA_HELPER" >/dev/null 2>&1 & helpers+=($!)
    for _ in $(seq 50); do
      xdotool search --name "Dravik QA helper" >/dev/null 2>&1 && break
      sleep 0.1
    done
  fi
  exe=$1 option=$2 value=$3 log=$4
  shift 4
  # The input-method probe types pinyin through fcitx5, with pinyin active from the start.
  if [ "$option" = ime-probe ] && command -v fcitx5 >/dev/null; then
    mkdir -p "$XDG_CONFIG_HOME/fcitx5"
    mkdir -p "$XDG_CONFIG_HOME/fcitx5/conf"
    printf "[Behavior]\nActiveByDefault=True\nShareInputState=All\nPreeditEnabledByDefault=True\n" \
      >"$XDG_CONFIG_HOME/fcitx5/config"
    # The pre-edit text shows inside the text box of the program, where the probe measures it.
    printf "PreeditInApplication=True\n" >"$XDG_CONFIG_HOME/fcitx5/conf/pinyin.conf"
    printf "[Groups/0]\nName=Default\nDefault Layout=us\nDefaultIM=pinyin\n\n[Groups/0/Items/0]\nName=keyboard-us\nLayout=\n\n[Groups/0/Items/1]\nName=pinyin\nLayout=\n\n[GroupOrder]\n0=Default\n" \
      >"$XDG_CONFIG_HOME/fcitx5/profile"
    fcitx5 --replace >/dev/null 2>&1 & helpers+=($!)
    # Asked through the bus itself: fcitx5-remote would have the bus start a second fcitx5,
    # and the one started here would then give up its name and quit.
    for _ in $(seq 100); do
      dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.fcitx.Fcitx5 2>/dev/null | grep -q true && break
      sleep 0.1
    done
    export QT_IM_MODULE=fcitx XMODIFIERS=@im=fcitx
  fi
  # The desktop flows need a second desktop to switch to.
  case "$option" in *space*) xdotool set_num_desktops 2 >/dev/null 2>&1 || true ;; esac
  # The flows check the programs own Chinese texts, whatever language the test machine has.
  args=("--lang" "zh" "--$option")
  # The window QA switches between languages itself; a fixed language would hold it.
  [ "$option" = qa-windows ] && args=("--$option")
  [ -n "$value" ] && args+=("$value")
  start=$(date +%s%N)
  timeout --kill-after=10 "${DRAVIK_FLOW_TIMEOUT:-300}" "$exe" "${args[@]}" "$@" >"$log" 2>"$log.err"
  rc=$?
  end=$(date +%s%N)
  for pid in "${helpers[@]}"; do kill "$pid" 2>/dev/null || true; done
  # Gone before the profile is removed: a helper still running writes into it.
  for pid in "${helpers[@]}"; do wait "$pid" 2>/dev/null || true; done
  echo "duration $(( (end - start) / 1000000 )) ms" >>"$log.err"
  exit $rc
' _ "$exe" "$option" "$value" "$log" "$@"
rc=$?
set -e

cat "$log"
failed=0
fail() { echo "run-flow: $*" >&2; failed=1; }
[ "$rc" -eq 0 ] || fail "exit status $rc"
if [ "$closing" != "-" ] && ! grep -qxF "$closing" "$log"; then fail "no closing line \"$closing\""; fi
if grep -q '^FAIL ' "$log"; then fail "a check failed"; fi
# Flows whose facilities the test display has must not skip themselves.
if [ -n "${DRAVIK_FLOW_NO_SKIP:-}" ] && grep -q '^SKIP ' "$log"; then fail "the flow skipped"; fi
if [ "$failed" -ne 0 ]; then
  echo "---- stderr" >&2
  tail -n 40 "$log.err" >&2
  exit 1
fi

# Files the flows leave, checked by tools other than the program.
check_png() {  # file expected-size
  local size
  size=$(identify -format '%wx%h' "$out/$1" 2>/dev/null) || { fail "$1 unreadable"; return; }
  [ -z "${2:-}" ] || [ "$size" = "$2" ] || fail "$1 is $size, expected $2"
}
case "$option" in
  overlay-selftest|qa-flows)
    # The export is the selection in device pixels.
    [ -f "$out/s2-export.png" ] && check_png s2-export.png "$(cat "$out/s2-export.size" 2>/dev/null || true)"
    ;;
  record-selftest|qa-video)
    # Saved and exported videos: H.264 of a plausible length; GIFs readable by gifsicle.
    for mp4 in "$out"/saved.mp4 "$out"/exported.mp4; do
      [ -f "$mp4" ] || continue
      codec=$(ffprobe -v error -select_streams v:0 -show_entries stream=codec_name -of csv=p=0 "$mp4")
      dur=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$mp4")
      [ "$codec" = h264 ] || fail "$(basename "$mp4") codec $codec"
      awk -v d="$dur" 'BEGIN { exit !(d >= 1.5 && d <= 6) }' || fail "$(basename "$mp4") lasts $dur s"
    done
    for gif in "$out"/saved.gif "$out"/exported.gif; do
      [ -f "$gif" ] || continue
      if command -v gifsicle >/dev/null; then
        gifsicle --info "$gif" >/dev/null 2>&1 || fail "$(basename "$gif") unreadable"
      fi
    done
    # The recording package of the edit mode is a whole zip whose track lines are JSON each.
    for pkg in "$out"/records/*/recording.dravik; do
      [ -f "$pkg" ] || continue
      unzip -tq "$pkg" >/dev/null || fail "recording.dravik fails unzip -t"
    done
    for track in "$out"/records/*/mouse.json; do
      [ -f "$track" ] || continue
      python3 -c 'import json,sys
text=open(sys.argv[1]).read().strip()
try:
    json.loads(text)
except ValueError:
    [json.loads(l) for l in text.splitlines() if l.strip()]' "$track" || fail "mouse.json is no JSON"
    done
    ;;
  step-dogfood)
    # The exported guide: a PDF that pdfinfo reads, an HTML page that parses.
    [ -f "$out/guide.pdf" ] && { pdfinfo "$out/guide.pdf" >/dev/null 2>&1 || fail "guide.pdf unreadable"; }
    [ -f "$out/guide.html" ] && { xmllint --html --noout "$out/guide.html" 2>/dev/null || fail "guide.html does not parse"; }
    ;;
esac
for png in "$out"/*.png; do
  [ -e "$png" ] || continue
  identify "$png" >/dev/null 2>&1 || fail "$(basename "$png") is no PNG"
done
tail -n 1 "$log.err"
exit $failed
