#!/usr/bin/env bash
# Sets up the machine, builds Dravik and starts it with the given arguments.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" dravik >/dev/null
exec "${DRAVIK_BUILD_DIR:-$root/build}/bin/dravik" "$@"
