#!/bin/sh
# Runs a command with DISPLAY on a private Xvfb server that picks a free display itself
# (-displayfd), so parallel tests never race for a display number. The server goes with the
# command.
set -u
fifo_dir=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$fifo_dir"' EXIT INT TERM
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
