#!/usr/bin/env bash
# Starts or stops a private MariaDB server for the tests: its own data folder,
# socket and loopback port; no system service is used or changed.
# usage: mariadb.sh start|stop DIR     (port and password land in DIR/port, DIR/password)
set -euo pipefail
cmd=$1
dir=$2
sock=$dir/mysqld.sock
pidfile=$dir/mysqld.pid

stop() {
  if [ -f "$pidfile" ]; then
    pid=$(cat "$pidfile")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  fi
  rm -rf "$dir"
}

case "$cmd" in
start)
  stop
  mkdir -p "$dir/data"
  userarg=()
  if [ "$(id -u)" = 0 ]; then userarg=(--user=root); fi
  mariadb-install-db --no-defaults --datadir="$dir/data" "${userarg[@]}" \
      --auth-root-authentication-method=normal --skip-test-db >"$dir/install.log" 2>&1
  port=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
  /usr/sbin/mariadbd --no-defaults --datadir="$dir/data" --socket="$sock" --port="$port" \
      --bind-address=127.0.0.1 --pid-file="$pidfile" --skip-name-resolve --skip-log-bin \
      --innodb-buffer-pool-size=64M --log-error="$dir/error.log" "${userarg[@]}" >/dev/null 2>&1 &
  for _ in $(seq 1 300); do
    mariadb-admin --no-defaults --socket="$sock" -uroot ping >/dev/null 2>&1 && break
    sleep 0.1
  done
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
