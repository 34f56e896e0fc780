#!/usr/bin/env bash
# Runs every self-test flow of the program, each on a display and profile of its own, and prints
# one line per flow: PASS or FAIL and how long it took.
#   scripts/qa.sh [flow-option ...]     (default: all; build first with scripts/build.sh)
# DRAVIK_QA_KEEP=<folder> keeps each flow's output (grabs, exports, log) under that folder.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${DRAVIK_BUILD_DIR:-$root/build}
exe=$build/bin/dravik
export DRAVIK_QA_HELPER=$build/tests/selftest/qa_helper_window
[ -x "$exe" ] || { echo "qa: build the program first (scripts/build.sh)" >&2; exit 2; }

# option, closing line ("-": the flow prints none), extra arguments
flows=(
  "overlay-selftest|SELFTEST PASS|--fake-capture"
  "long-selftest|LONG SELFTEST PASS|--fake-capture"
  "long-own-probe|LONG OWN PROBE PASS|"
  "long-history-probe|LONG HISTORY PROBE PASS|"
  "pin-selftest|PIN SELFTEST PASS|"
  "record-selftest|ALL OK|"
  "qa-flows|QA FLOWS PASS|"
  "qa-windows|QA WINDOWS PASS|"
  "qa-attr-typing|QA ATTR TYPING PASS|"
  "qa-pins|QA PINS PASS|"
  "qa-video|QA VIDEO PASS|"
  "qa-tray|QA TRAY PASS|"
  "qa-hotkeys|QA HOTKEYS PASS|"
  "history-key-probe|KEYPROBE PASS|"
  "pin-offscreen-probe|PIN OFFSCREEN PASS|"
  "save-dialog-probe|SAVE DIALOG PASS|"
  "hid-toggle-probe|HID TOGGLE PASS|"
  "modifier-state|-|"
  "activation-probe|-|"
  "session-switch-probe|-|"
  "space-probe|-|"
  "display-space-probe|-|"
  "ime-probe|IMEPROBE PASS|"
  "step-dogfood|RESULT: OK|--step-texts $root/tests/selftest/step-texts.json"
)
# History records the history flows step through or scroll.
declare -A seed_count=([history-key-probe]=3 [long-history-probe]=40)

selected=("$@")
passed=0 failed=0
for entry in "${flows[@]}"; do
  IFS='|' read -r option closing extra <<<"$entry"
  if [ ${#selected[@]} -gt 0 ] && [[ ! " ${selected[*]} " == *" $option "* ]]; then continue; fi
  out=$(mktemp -d)
  [ -n "${DRAVIK_QA_KEEP:-}" ] && out=$DRAVIK_QA_KEEP/$option && mkdir -p "$out"
  start=$(date +%s%N)
  export DRAVIK_QA_SEED=$build/tests/selftest/qa_seed_history
  export DRAVIK_QA_SEED_COUNT=${seed_count[$option]:-}
  # shellcheck disable=SC2086
  DRAVIK_FLOW_OUT=$out "$root/tests/selftest/run-flow.sh" "$exe" "$option" "$closing" $extra \
    >"$out/run.log" 2>&1
  rc=$?
  ms=$(( ($(date +%s%N) - start) / 1000000 ))
  if [ $rc -eq 0 ]; then
    printf '%-22s PASS  %6d ms\n' "$option" "$ms"
    passed=$((passed + 1))
  else
    printf '%-22s FAIL  %6d ms\n' "$option" "$ms"
    grep -E '^FAIL |^run-flow:' "$out/run.log" | sed 's/^/    /'
    failed=$((failed + 1))
  fi
  [ -z "${DRAVIK_QA_KEEP:-}" ] && rm -rf "$out"
done
echo "qa: $passed passed, $failed failed"
[ $failed -eq 0 ]
