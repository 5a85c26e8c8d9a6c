#!/bin/sh
# Runs a command with DISPLAY on a private Xvfb server that picks a free display itself
# (-displayfd), so parallel tests never race for a display number. The server goes with the
# command.
set -u
fifo_dir=$(mktemp -d)
# Xvfb ends at once on SIGTERM; one that does not must not hold the test: after 5 s it is killed.
stop_server() {
  kill "$server" 2>/dev/null
  waited=0
  while kill -0 "$server" 2>/dev/null && [ $waited -lt 50 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  kill -9 "$server" 2>/dev/null
  wait "$server" 2>/dev/null
}
trap 'stop_server; rm -rf "$fifo_dir"' EXIT INT TERM
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo_dir/display" >/dev/null 2>&1 &
server=$!
number=""
tries=0
while [ -z "$number" ] && [ $tries -lt 100 ]; do
  sleep 0.1
  number=$(head -n 1 "$fifo_dir/display" 2>/dev/null)
  tries=$((tries + 1))
done
if [ -z "$number" ]; then
  echo "Xvfb could not be started (Debian package xvfb)" >&2
  exit 1
fi
DISPLAY=":$number" "$@"
