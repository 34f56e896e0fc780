#!/usr/bin/env bash
# Sets up the machine, builds Dravik and runs every test inside the private test environment of
# scripts/test-env.sh (its own Xvfb, openbox, D-Bus with the accessibility bus and PulseAudio
# null sink when no display is set).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# --sanitize: the whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer, in a
# build folder of its own; any report fails the test that caused it.
# --sanitize-media: only the media and export tests (and what they link), built and run the same
# way: a fraction of the whole suite's build, cheap enough for CI.
media_tests="tst_videowriter tst_mediasizes tst_audiomixing tst_recordingmixer tst_camerarecorder
             tst_screenrecorder tst_gifencoder tst_exportvideo tst_exportsizes tst_recordkill
             tst_recordbase tst_recordcontroller tst_mediamodule tst_packagesave tst_captureclock
             tst_soundcapture"
only_media=
if [ "${1:-}" = "--sanitize" ] || [ "${1:-}" = "--sanitize-media" ]; then
  [ "$1" = "--sanitize-media" ] && only_media=1
  export DRAVIK_BUILD_TYPE=Sanitize
  export DRAVIK_BUILD_DIR=${DRAVIK_BUILD_DIR:-$root/build-sanitize}
  # Allocations that cannot be met return null, as they do in the release build: the tests of
  # out-of-memory paths check exactly that.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:allocator_may_return_null=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
  shift
fi
build=${DRAVIK_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
if [ -n "$only_media" ]; then
  # shellcheck disable=SC2086 # one target per word
  "$root/scripts/build.sh" dravik_media $media_tests
  # shellcheck disable=SC2086
  names=$(printf '%s|' $media_tests)
  exec "$root/scripts/test-env.sh" bash -c '
    rc=0
    ctest --test-dir "$1" --output-on-failure -j "$(nproc)" --timeout 600 -R "$2" -LE x11 || rc=$?
    ctest --test-dir "$1" --output-on-failure --timeout 600 -R "$2" -L x11 || rc=$?
    exit $rc
  ' _ "$build" "^(${names%|})$"
fi
"$root/scripts/build.sh"
# Includes must point down the library links; a fault here needs no test run to show.
python3 "$root/scripts/check-layers.py" --build "$build"

# Tests on a real X server drive input, audio and timing; they run after the others, each on a
# display of its own, two at a time, so that the machine stays responsive for them.
x11jobs=2
exec "$root/scripts/test-env.sh" bash -c '
  rc=0
  ctest --test-dir "$1" --output-on-failure -j "$(nproc)" --timeout 600 -LE x11 || rc=$?
  ctest --test-dir "$1" --output-on-failure -j "$2" --timeout 600 -L x11 || rc=$?
  exit $rc
' _ "$build" "$x11jobs"
