#!/usr/bin/env bash
# Runs dravik-service on loopback on a free port with a fresh data folder, for local runs and
# end-to-end tests. Prints DRAVIK_API_BASE=... and the mailbox path, then waits (Ctrl-C ends).
#   scripts/run-service.sh [--tls | --nginx] [extra service arguments]
# With --tls a local CA and a server certificate for localhost are made with openssl; the CA's
# path is printed as DRAVIK_TEST_CA (add it to the trust of the client under test).
# With --nginx the service listens on plain HTTP on loopback behind nginx, which terminates
# TLS with such a certificate (server/deploy/nginx.conf, own prefix, pid and temporary
# folders in the data folder); DRAVIK_API_BASE is then nginx's address and
# DRAVIK_SERVICE_DIRECT the service's own. DRAVIK_NGINX_ANON_RATE (requests per second) and
# DRAVIK_NGINX_SIGNIN_RATE (per minute) change nginx's per-address limits.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${DRAVIK_BUILD_DIR:-$root/build}
service=$build/server/dravik-service
[ -x "$service" ] || { echo "build dravik-service first (scripts/build.sh dravik-service)" >&2; exit 1; }
tls=0
proxy=0
case "${1:-}" in
  --tls) tls=1; shift ;;
  --nginx) proxy=1; shift ;;
esac
umask 077
data=$(mktemp -d /tmp/dravik-service.XXXXXX)
free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
make_certificate() {
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj "/CN=Dravik test CA" \
    -keyout "$data/ca.key" -out "$data/ca.pem" >/dev/null 2>&1
  openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj "/CN=localhost" \
    -keyout "$data/server.key" -out "$data/server.csr" >/dev/null 2>&1
  printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\n' > "$data/san.ext"
  openssl x509 -req -in "$data/server.csr" -CA "$data/ca.pem" -CAkey "$data/ca.key" \
    -CAcreateserial -days 2 -extfile "$data/san.ext" -out "$data/server.pem" >/dev/null 2>&1
  echo "DRAVIK_TEST_CA=$data/ca.pem"
}
port=$(free_port)
args=(--data "$data/data" --port "$port" --mailbox "$data/mailbox.txt")
if [ $tls = 1 ]; then
  make_certificate
  args+=(--tls-cert "$data/server.pem" --tls-key "$data/server.key")
  base="https://localhost:$port"
elif [ $proxy = 1 ]; then
  nginx=$(command -v nginx || echo /usr/sbin/nginx)
  [ -x "$nginx" ] || { echo "nginx is not installed (scripts/setup.sh)" >&2; exit 1; }
  make_certificate
  proxy_port=$(free_port)
  prefix=$data/nginx
  mkdir -p "$prefix"
  # Started as root, nginx's workers run as nobody and must reach their temporary folders.
  chmod 711 "$data" "$prefix"
  sed -e "s|@LISTEN@|127.0.0.1:$proxy_port|" -e "s|@SERVER_NAME@|localhost|" \
    -e "s|@CERT@|$data/server.pem|" -e "s|@KEY@|$data/server.key|" \
    -e "s|@UPSTREAM@|127.0.0.1:$port|" -e "s|@ACCESS_LOG@|$prefix/access.log|" \
    -e "s|@ANON_RATE@|${DRAVIK_NGINX_ANON_RATE:-20}|" \
    -e "s|@SIGNIN_RATE@|${DRAVIK_NGINX_SIGNIN_RATE:-10}|" \
    "$root/server/deploy/nginx.conf" > "$prefix/dravik.conf"
  cat > "$prefix/nginx.conf" <<CONF
daemon off;
worker_processes 2;
pid $prefix/nginx.pid;
error_log $prefix/error.log warn;
events { worker_connections 1024; }
http {
  default_type application/octet-stream;
  client_body_temp_path $prefix/body;
  proxy_temp_path $prefix/proxy;
  fastcgi_temp_path $prefix/fastcgi;
  uwsgi_temp_path $prefix/uwsgi;
  scgi_temp_path $prefix/scgi;
  include $prefix/dravik.conf;
}
CONF
  "$nginx" -p "$prefix/" -c "$prefix/nginx.conf" -e "$prefix/error.log" &
  nginx_pid=$!
  args+=(--behind-proxy)
  base="https://localhost:$proxy_port"
  echo "DRAVIK_SERVICE_DIRECT=http://127.0.0.1:$port"
  echo "DRAVIK_NGINX_PID=$nginx_pid"
else
  base="http://localhost:$port"
fi
args+=(--public-url "$base")
echo "DRAVIK_API_BASE=$base"
echo "DRAVIK_MAILBOX=$data/mailbox.txt"
if [ $proxy = 0 ]; then exec "$service" "${args[@]}" "$@"; fi
"$service" "${args[@]}" "$@" &
service_pid=$!
echo "DRAVIK_SERVICE_PID=$service_pid"
stop() {
  kill "$service_pid" "$nginx_pid" 2>/dev/null || true
  wait "$service_pid" "$nginx_pid" 2>/dev/null || true
  rm -rf "$data"
}
trap 'stop; exit 0' INT TERM
trap stop EXIT
wait "$service_pid"
