#!/usr/bin/env bash
# Starts or stops a private MariaDB server for the tests: its own data folder,
# socket and loopback port; no system service is used or changed.
# usage: mariadb.sh start|stop DIR     (port and password land in DIR/port, DIR/password)
set -euo pipefail
cmd=${1:-}
[ $# -eq 2 ] || { echo "usage: $0 start|stop DIR" >&2; exit 2; }
# MariaDB takes a relative folder against its own base: always an absolute one
dir=$(realpath -m -- "$2")
sock=$dir/mysqld.sock
pidfile=$dir/mysqld.pid

# the folder is removed only when this script made it (a typed "." or "~" stays)
marker=$dir/.test-mariadb

stop() {
  # (or an older run's: its data and port)
  if [ -e "$dir" ] && [ ! -e "$marker" ] && ! { [ -d "$dir/data" ] && [ -f "$dir/port" ]; }; then
    if [ -n "$(ls -A "$dir" 2>/dev/null)" ]; then
      echo "$dir was not made by $0: left as it is" >&2
      exit 1
    fi
  fi
  if [ -f "$pidfile" ]; then
    pid=$(cat "$pidfile")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  fi
  rm -rf "$dir"
}

# says why MariaDB did not start, with the last lines of its log, and gives up
failed() {
  [ -n "${server:-}" ] && kill "$server" 2>/dev/null || true
  echo "MariaDB in $dir: $1; the end of $2:" >&2
  tail -n 20 "$2" >&2 2>/dev/null || echo "(no log)" >&2
  exit 1
}

case "$cmd" in
start)
  stop
  mkdir -p "$dir/data"
  touch "$marker"
  userarg=()
  if [ "$(id -u)" = 0 ]; then userarg=(--user=root); fi
  if ! mariadb-install-db --no-defaults --datadir="$dir/data" "${userarg[@]}" \
      --auth-root-authentication-method=normal --skip-test-db >"$dir/install.log" 2>&1; then
    failed "the data folder could not be made" "$dir/install.log"
  fi
  port=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
  /usr/sbin/mariadbd --no-defaults --datadir="$dir/data" --socket="$sock" --port="$port" \
      --bind-address=127.0.0.1 --pid-file="$pidfile" --skip-name-resolve --skip-log-bin \
      --innodb-buffer-pool-size=64M --log-error="$dir/error.log" "${userarg[@]}" >/dev/null 2>&1 &
  server=$!
  up=
  for _ in $(seq 1 300); do
    if mariadb-admin --no-defaults --socket="$sock" -uroot ping >/dev/null 2>&1; then up=1; break; fi
    sleep 0.1
  done
  [ -n "$up" ] || failed "the server did not start within 30 s" "$dir/error.log"
  password=test-$(date +%s%N)
  mariadb --no-defaults --socket="$sock" -uroot <<SQL
CREATE DATABASE IF NOT EXISTS sintor CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;
CREATE USER IF NOT EXISTS 'root'@'%' IDENTIFIED BY '$password';
GRANT ALL PRIVILEGES ON *.* TO 'root'@'%' WITH GRANT OPTION;
ALTER USER 'root'@'localhost' IDENTIFIED BY '$password';
ALTER USER IF EXISTS 'root'@'127.0.0.1' IDENTIFIED BY '$password';
ALTER USER IF EXISTS 'root'@'::1' IDENTIFIED BY '$password';
FLUSH PRIVILEGES;
SQL
  echo "$port" >"$dir/port"
  echo "$password" >"$dir/password"
  echo "MariaDB on 127.0.0.1:$port"
  ;;
stop)
  stop
  ;;
*)
  echo "usage: $0 start|stop DIR" >&2
  exit 2
  ;;
esac
