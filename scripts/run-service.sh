#!/usr/bin/env bash
# Runs dravik-service on loopback on a free port with a fresh data folder, for local runs and
# end-to-end tests. Prints DRAVIK_API_BASE=... and the mailbox path, then waits (Ctrl-C ends).
#   scripts/run-service.sh [--tls] [extra service arguments]
# With --tls a local CA and a server certificate for localhost are made with openssl; the CA's
# path is printed as DRAVIK_TEST_CA (add it to the trust of the client under test).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${DRAVIK_BUILD_DIR:-$root/build}
service=$build/server/dravik-service
[ -x "$service" ] || { echo "build dravik-service first (scripts/build.sh dravik-service)" >&2; exit 1; }
tls=0
if [ "${1:-}" = "--tls" ]; then tls=1; shift; fi
data=$(mktemp -d /tmp/dravik-service.XXXXXX)
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
args=(--data "$data/data" --port "$port" --mailbox "$data/mailbox.txt")
scheme=http
if [ $tls = 1 ]; then
  scheme=https
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Dravik test CA" \
    -keyout "$data/ca.key" -out "$data/ca.pem" >/dev/null 2>&1
  openssl req -newkey rsa:2048 -nodes -subj "/CN=localhost" \
    -keyout "$data/server.key" -out "$data/server.csr" >/dev/null 2>&1
  printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\n' > "$data/san.ext"
  openssl x509 -req -in "$data/server.csr" -CA "$data/ca.pem" -CAkey "$data/ca.key" \
    -CAcreateserial -days 2 -extfile "$data/san.ext" -out "$data/server.pem" >/dev/null 2>&1
  args+=(--tls-cert "$data/server.pem" --tls-key "$data/server.key")
  echo "DRAVIK_TEST_CA=$data/ca.pem"
fi
args+=(--public-url "$scheme://localhost:$port")
echo "DRAVIK_API_BASE=$scheme://localhost:$port"
echo "DRAVIK_MAILBOX=$data/mailbox.txt"
exec "$service" "${args[@]}" "$@"
