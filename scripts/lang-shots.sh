#!/usr/bin/env bash
# Screenshots of the program in each interface language, reached the way a user's desktop sets
# it: LANG, LC_ALL and LANGUAGE name the locale and the program's language setting stays on
# "follow the system". Each language runs in a fresh profile on a display of its own; the
# program's "lang-shots" flow grabs the overlay with its bars, the OCR panel, a pin's menu, the
# tray menu, the recording panel, the step bar and every window, and reports texts that do not
# fit and Chinese left untranslated.
#   scripts/lang-shots.sh <out-dir> [language ...]     (default: all ten; build first)
# Writes <out-dir>/<language>/*.png and <out-dir>/<language>/flow.log; exits 1 when a run failed.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
exe=${DRAVIK_BUILD_DIR:-$root/build}/bin/dravik
[ -x "$exe" ] || { echo "lang-shots: build the program first (scripts/build.sh)" >&2; exit 2; }
[ $# -ge 1 ] || { echo "usage: $0 <out-dir> [language ...]" >&2; exit 2; }
out=$(mkdir -p "$1" && cd "$1" && pwd)
shift
languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(en zh-Hant ja ko de fr es pt-BR ru it)
declare -A locales=([en]=en_US [zh]=zh_CN [zh-Hant]=zh_TW [ja]=ja_JP [ko]=ko_KR [de]=de_DE
  [fr]=fr_FR [es]=es_ES [pt-BR]=pt_BR [ru]=ru_RU [it]=it_IT)
models=${DRAVIK_OCR_MODELS:-$HOME/.cache/dravik/deps/models/ocr}

failed=0
for lang in "${languages[@]}"; do
  locale=${locales[$lang]:-}
  [ -n "$locale" ] || { echo "lang-shots: unknown language $lang" >&2; failed=1; continue; }
  dir=$out/$lang
  rm -rf "$dir" && mkdir -p "$dir"
  profile=$(mktemp -d)
  (
    export HOME=$profile XDG_CONFIG_HOME=$profile/.config XDG_DATA_HOME=$profile/.local/share
    export XDG_CACHE_HOME=$profile/.cache XDG_STATE_HOME=$profile/.local/state
    [ -d "$models" ] && export DRAVIK_OCR_MODELS=$models
    export LANG=$locale.UTF-8 LC_ALL=$locale.UTF-8 LANGUAGE=$locale QT_QPA_PLATFORM=xcb
    unset DISPLAY PULSE_SERVER DRAVIK_QA_DISPLAY
    "$root/scripts/test-env.sh" bash -c '
      helpers=()
      xcompmgr >/dev/null 2>&1 & helpers+=($!)
      trayer --edge top --align right --widthtype request --height 24 >/dev/null 2>&1 &
      helpers+=($!)
      timeout --kill-after=10 240 "$1" --fake-capture --lang-shots "$2"
      rc=$?
      for pid in "${helpers[@]}"; do kill "$pid" 2>/dev/null || true; done
      exit $rc
    ' _ "$exe" "$dir" >"$dir/flow.log" 2>"$dir/flow.err"
  )
  rc=$?
  rm -rf "$profile"
  if [ $rc -eq 0 ] && grep -qx "LANG SHOTS PASS" "$dir/flow.log"; then
    echo "$lang PASS"
  else
    echo "$lang FAIL (exit $rc)"
    grep '^FAIL ' "$dir/flow.log" | sed 's/^/    /'
    failed=1
  fi
done
exit $failed
