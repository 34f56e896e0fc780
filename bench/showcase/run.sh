#!/usr/bin/env bash
# Times the showcase renderer: milliseconds per written frame of three clips of different
# staging (overlay tool clip, composed record frames, video editor), and the whole welcome-art
# run. Needs a built tree (build/ or $DRAVIK_BUILD_DIR); without a display it runs itself inside
# scripts/test-env.sh.
#   bench/showcase/run.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
if [ -z "${DISPLAY:-}" ]; then exec "$root/scripts/test-env.sh" "$0" "$@"; fi
exe=${DRAVIK_BUILD_DIR:-$root/build}/bin/dravik
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
now() { date +%s%N; }
for clip in shapes record zoom; do
  start=$(now)
  "$exe" --render-demo-frames "$work/frames" --only "$clip" >/dev/null
  end=$(now)
  frames=$(ls "$work/frames/$clip"/frame_*.png | wc -l)
  awk -v c="$clip" -v n="$frames" -v ns=$((end - start)) \
    'BEGIN { printf "%-8s frames=%d total=%.1fs per_frame=%.1fms\n", c, n, ns / 1e9, ns / 1e6 / n }'
done
start=$(now)
"$exe" --render-welcome-art "$work/art" >/dev/null
end=$(now)
awk -v ns=$((end - start)) 'BEGIN { printf "welcome-art pictures=9 total=%.1fs\n", ns / 1e9 }'
