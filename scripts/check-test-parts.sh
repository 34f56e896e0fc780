#!/usr/bin/env bash
# Fails when a test function of a Qt Test executable, or a data row of one, is in none of the
# parts its CTest tests run (see dravik_add_test's PARTS): a function added later must not go
# unrun.
#   check-test-parts.sh <test executable> <function>[:<data tag>]...
set -euo pipefail
exe=$1
shift
# Qt Test ends a listing run with exit(), before the test object is destroyed: the temporary
# folders its members made would stay in the machine's temporary folder. They go into this one.
TMPDIR=$(mktemp -d)
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
declare -A listed=()
for entry in "$@"; do listed[$entry]=1; done
missing=0
# -functions lists "name()" per line; -datatags lists "<class> <function> <tag>" per data row.
functions=$("$exe" -functions | sed -n 's/^\([A-Za-z_][A-Za-z0-9_]*\)()$/\1/p')
[ -n "$functions" ] || { echo "check-test-parts: $exe lists no test functions" >&2; exit 1; }
datatags=$("$exe" -datatags)
for fn in $functions; do
  [ -n "${listed[$fn]:-}" ] && continue
  tags=$(printf '%s\n' "$datatags" | awk -v f="$fn" '$2 == f && NF >= 3 { sub("^[^ ]+ [^ ]+ ", ""); print }')
  if [ -z "$tags" ]; then
    echo "check-test-parts: $fn is in no part" >&2
    missing=1
    continue
  fi
  while IFS= read -r tag; do
    [ -n "${listed[$fn:$tag]:-}" ] && continue
    echo "check-test-parts: $fn:$tag is in no part" >&2
    missing=1
  done <<<"$tags"
done
# A here-string, not a pipe: grep -q stops reading at the first match, and under pipefail the
# writer's SIGPIPE would fail the test of a name that is there.
for entry in "$@"; do
  if ! grep -qxF "${entry%%:*}" <<<"$functions"; then
    echo "check-test-parts: $entry names no test function" >&2
    missing=1
  fi
done
exit $missing
