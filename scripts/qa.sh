#!/usr/bin/env bash
# Runs every self-test flow of the program, each on a display and profile of its own, and prints
# one line per flow: PASS or FAIL and how long it took.
#   scripts/qa.sh [flow-option ...]     (default: all; build first with scripts/build.sh)
# DRAVIK_QA_KEEP=<folder> keeps each flow's output (grabs, exports, log) under that folder.
#
# The flows, their arguments (a synthetic screen where a flow needs content to capture) and their
# environment are read from the CTest entries labelled "qa", so that this script runs each flow
# exactly as the test suite does. One difference: the window QA runs its full count here, not the
# quick sweep of CI, with a time limit that fits it.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${DRAVIK_BUILD_DIR:-$root/build}
exe=$build/bin/dravik
[ -x "$exe" ] || { echo "qa: build the program first (scripts/build.sh)" >&2; exit 2; }
# The full window sweep (four language/theme pairs, every random operation) takes several
# minutes alone; a loaded two-core machine may need twice that.
full_windows_limit=${DRAVIK_QA_WINDOWS_TIMEOUT:-1500}

# One line per flow: option, then NUL-free fields separated by tabs: the command's words after
# run-flow.sh joined by \x1f, and the environment entries joined by \x1f.
flows=$(ctest --test-dir "$build" -N -L qa --show-only=json-v1 2>/dev/null | python3 -c '
import json, sys
for test in json.load(sys.stdin).get("tests", []):
    cmd = test.get("command") or []
    if len(cmd) < 4 or not cmd[0].endswith("run-flow.sh"):
        continue
    env = []
    for prop in test.get("properties", []):
        if prop.get("name") == "ENVIRONMENT":
            env = prop.get("value") or []
    print(cmd[2] + "\t" + "\x1f".join(cmd[1:]) + "\t" + "\x1f".join(env))
')
[ -n "$flows" ] || { echo "qa: no flows found in $build (configure and build first)" >&2; exit 2; }

selected=("$@")
passed=0 failed=0
while IFS=$'\t' read -r option words envs; do
  if [ ${#selected[@]} -gt 0 ] && [[ ! " ${selected[*]} " == *" $option "* ]]; then continue; fi
  IFS=$'\x1f' read -r -a args <<<"$words"
  IFS=$'\x1f' read -r -a env_entries <<<"$envs"
  run_env=()
  for entry in "${env_entries[@]}"; do
    case "$entry" in
      DRAVIK_QA_QUICK=*) run_env+=("DRAVIK_FLOW_TIMEOUT=$full_windows_limit") ;;
      *) run_env+=("$entry") ;;
    esac
  done
  out=$(mktemp -d)
  [ -n "${DRAVIK_QA_KEEP:-}" ] && out=$DRAVIK_QA_KEEP/$option && mkdir -p "$out"
  start=$(date +%s%N)
  env "${run_env[@]}" DRAVIK_FLOW_OUT="$out" "$root/tests/selftest/run-flow.sh" "${args[@]}" \
    >"$out/run.log" 2>&1 </dev/null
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
done <<<"$flows"
echo "qa: $passed passed, $failed failed"
[ $failed -eq 0 ]
