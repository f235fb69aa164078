#!/usr/bin/env bash
# Runs a program as a screen reader finds it: on an X display of its own
# (or READER_DISPLAY's), with a private session bus whose accessibility bus
# and registry D-Bus starts on demand, and Qt's accessibility bridge on.
set -euo pipefail
dir=$(mktemp -d)
cleanup() {
  [ -n "${xpid:-}" ] && kill "$xpid" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
if [ -n "${READER_DISPLAY:-}" ]; then
  export DISPLAY="$READER_DISPLAY"
else
  # Xvfb writes the free display it took, once it accepts clients
  Xvfb -displayfd 5 -screen 0 1600x1000x24 -nolisten tcp 5>"$dir/display" 2>"$dir/xvfb.log" &
  xpid=$!
  for _ in $(seq 200); do
    [ -s "$dir/display" ] && break
    kill -0 "$xpid" 2>/dev/null || { cat "$dir/xvfb.log" >&2; exit 1; }
    sleep 0.05
  done
  [ -s "$dir/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$dir/display")"
fi
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# the accessibility bus's socket goes under the runtime folder: one of its own
mkdir -m 700 "$dir/runtime"
export XDG_RUNTIME_DIR="$dir/runtime"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS NO_AT_BRIDGE
# Qt's bridge looks for a running accessibility bus when it starts: asking
# its address starts it, and answers once it is up
dbus-run-session -- bash -c '
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
  exec "$@"' reader "$@"
