#!/usr/bin/env bash
# Configures and builds Dravik into build/ (or $DRAVIK_BUILD_DIR). Extra arguments go to ninja.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${DRAVIK_BUILD_DIR:-$root/build}
type=${DRAVIK_BUILD_TYPE:-RelWithDebInfo}
# The compiler cache lives outside the checkout so that clean clones reuse it.
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/dravik-ccache}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
# Paths inside the checkout are hashed relative to it, so another clone or build folder reuses
# the cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
if [ ! -f "$build/build.ninja" ]; then
  # CI builds need backtraces, not a debugger's view of local variables: line tables only.
  ci_options=()
  [ -z "${CI:-}" ] || ci_options=(-DDRAVIK_DEBUG_LINES_ONLY=ON)
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${ci_options[@]}" >/dev/null
fi
# DRAVIK_JOBS limits parallel jobs (ninja's default is every processor and then some).
ninja -C "$build" ${DRAVIK_JOBS:+-j "$DRAVIK_JOBS"} "$@"
