#!/bin/sh
# Runs a command on an X display with a window manager, as Wine's windows need: on the caller's
# display when DISPLAY is set, else on a private Xvfb with openbox, which end with the command.
# Wine is asked to finish first (wineserver -w), so that no Wine process outlives its display.
# Usage: wine-desktop.sh PREFIX WINE COMMAND [ARGUMENT...]
set -eu
prefix=$1
wineserver=$(dirname "$2")/wineserver
shift 2
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
fifo=$(mktemp -u)
mkfifo "$fifo"
# Xvfb writes its display number once it accepts connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$fifo" > /dev/null 2>&1 &
xvfb=$!
read -r number < "$fifo"
rm -f "$fifo"
DISPLAY=:$number
export DISPLAY
openbox > /dev/null 2>&1 &
openbox=$!
status=0
"$@" || status=$?
WINEPREFIX=$prefix "$wineserver" -w 2> /dev/null || true
kill "$openbox" "$xvfb" 2> /dev/null || true
wait 2> /dev/null || true
exit "$status"
