#!/usr/bin/env bash
# Renders the welcome window's feature pictures into resources/guide/<language>/, one set per
# interface language, each on a display of its own with a fresh profile (the pictures show the
# program's own windows, which speak the language of the run). Run after a change that alters
# what the pictures show; the program must be built first (scripts/build.sh dravik).
#   scripts/render-welcome-art.sh [language ...]     (default: every language of the menu)
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
exe=${DRAVIK_BUILD_DIR:-$root/build}/bin/dravik
[ -x "$exe" ] || { echo "render-welcome-art: build the program first (scripts/build.sh dravik)" >&2; exit 2; }
languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(zh zh-Hant en ja ko de fr es pt-BR ru it)

failed=0
for lang in "${languages[@]}"; do
  dir=$root/resources/guide/$lang
  out=$(mktemp -d)
  profile=$(mktemp -d)
  (
    export HOME=$profile XDG_CONFIG_HOME=$profile/.config XDG_DATA_HOME=$profile/.local/share
    export XDG_CACHE_HOME=$profile/.cache XDG_STATE_HOME=$profile/.local/state
    export QT_QPA_PLATFORM=xcb
    "$root/scripts/test-env.sh" --own-display \
      timeout --kill-after=10 600 "$exe" --render-welcome-art "$out" --lang "$lang"
  ) >"$out.log" 2>&1
  rc=$?
  # The recording panel and the editors' pictures are written under the showcase's names.
  for pair in vip_record:guide_record vip_bg_edit:guide_bg_edit vip_trim:guide_trim; do
    [ -f "$out/${pair%%:*}.jpg" ] && mv "$out/${pair%%:*}.jpg" "$out/${pair##*:}.jpg"
  done
  count=$(find "$out" -maxdepth 1 -name 'guide_*.jpg' | wc -l)
  if [ $rc -eq 0 ] && [ "$count" -eq 9 ]; then
    mkdir -p "$dir" && rm -f "$dir"/guide_*.jpg && mv "$out"/guide_*.jpg "$dir"/
    echo "$lang: 9 pictures in resources/guide/$lang"
  else
    echo "$lang: FAILED (exit $rc, $count pictures); log:" >&2
    sed 's/^/    /' "$out.log" >&2
    failed=1
  fi
  rm -rf "$out" "$out.log" "$profile"
done
exit $failed
