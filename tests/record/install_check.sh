#!/bin/sh
# Installs the build into a temporary prefix and checks that the installed program finds its
# media module there: `--version` maps no FFmpeg, and (with a display) a short recording made
# by the installed program loads the installed module and gives an H.264 file.
#   install_check.sh <build folder>
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix/usr" >/dev/null
test -x "$prefix/usr/bin/dravik" || { echo "FAIL: no bin/dravik"; exit 1; }
module="$prefix/usr/lib/dravik/libdravik_media.so"
test -f "$module" || { echo "FAIL: no lib/dravik/libdravik_media.so"; exit 1; }
export HOME="$prefix/home" XDG_CONFIG_HOME="$prefix/home/.config" XDG_DATA_HOME="$prefix/home/.local/share"
mkdir -p "$HOME"
export DRAVIK_ALLOW_MULTI=1
LD_DEBUG=libs "$prefix/usr/bin/dravik" --version >"$prefix/version.out" 2>"$prefix/version.log"
grep -q . "$prefix/version.out" || { echo "FAIL: --version printed nothing"; exit 1; }
if grep -q libavcodec "$prefix/version.log"; then echo "FAIL: --version loaded FFmpeg"; exit 1; fi
if [ -z "${DISPLAY:-}" ]; then
  echo "SKIP recording: no display"
  exit 0
fi
LD_DEBUG=files "$prefix/usr/bin/dravik" --record-probe "$prefix/out.mp4" 1 \
  >"$prefix/record.out" 2>"$prefix/record.log" || { echo "FAIL: recording"; cat "$prefix/record.out"; exit 1; }
grep -q "file=$module " "$prefix/record.log" || {
  echo "FAIL: the installed module was not loaded"; grep 'dravik_media' "$prefix/record.log"; exit 1; }
codec=$(ffprobe -v error -select_streams v:0 -show_entries stream=codec_name -of csv=p=0 "$prefix/out.mp4")
[ "$codec" = h264 ] || { echo "FAIL: codec '$codec'"; exit 1; }
echo "PASS: installed program and module, recording $codec"
