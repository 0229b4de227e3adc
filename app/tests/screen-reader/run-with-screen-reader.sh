#!/bin/sh
# Runs the dialog as a screen reader meets it and runs CLIENT against it from another process: a
# private Xvfb display with openbox (when installed), a private session bus with the
# accessibility bus and its registry, and the program on Qt's xcb platform with its
# accessibility bridge on. Everything started here ends with the client. Exits 77 (skip) when a
# tool is missing.
# Usage: run-with-screen-reader.sh RESULTOR CLIENT [ARGUMENT...]
set -eu
program=$1
shift
python=/usr/bin/python3
for tool in Xvfb dbus-launch /usr/libexec/at-spi-bus-launcher /usr/libexec/at-spi2-registryd \
            "$python"; do
  if ! command -v "$tool" > /dev/null 2>&1; then
    echo "skip: $tool is not installed (Debian: xvfb, dbus-x11, at-spi2-core, python3)"
    exit 77
  fi
done
if ! "$python" -c 'import pyatspi' 2> /dev/null; then
  echo "skip: pyatspi is not installed (Debian: python3-pyatspi)"
  exit 77
fi

scratch=$(mktemp -d)
pids=""
cleanup() {
  for pid in $pids; do kill "$pid" 2> /dev/null || true; done
  wait 2> /dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$scratch/display" > /dev/null 2>&1 &
pids="$!"
read -r number < "$scratch/display"
DISPLAY=:$number
XDG_RUNTIME_DIR=$scratch
export DISPLAY XDG_RUNTIME_DIR
if command -v openbox > /dev/null 2>&1; then
  openbox > /dev/null 2>&1 &
  pids="$! $pids"
fi
eval "$(dbus-launch --sh-syntax)"
pids="$DBUS_SESSION_BUS_PID $pids"
/usr/libexec/at-spi-bus-launcher --launch-immediately > /dev/null 2>&1 &
pids="$! $pids"
sleep 0.5
/usr/libexec/at-spi2-registryd > /dev/null 2>&1 &
pids="$! $pids"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" > "$scratch/program.log" 2>&1 &
pids="$! $pids"
status=0
"$python" "$@" || status=$?
if [ "$status" -ne 0 ]; then cat "$scratch/program.log"; fi
exit "$status"
