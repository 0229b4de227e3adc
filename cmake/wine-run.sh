#!/bin/sh
# Runs a Windows program under Wine, quietly, in the given Wine prefix; the first use makes the
# prefix, and programs started meanwhile wait for it rather than make it a second time.
# Usage: wine-run.sh PREFIX WINE PROGRAM [ARGUMENT...]
set -eu
WINEPREFIX=$1
wine=$2
shift 2
export WINEPREFIX WINEDEBUG=-all
# Wine's menu builder would copy every Start-menu entry and file type that an installer (or the
# prefix's own set-up) registers into the host's desktop menus: off.
export WINEDLLOVERRIDES="winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  flock "$WINEPREFIX.lock" sh -c '
    [ -f "$WINEPREFIX/system.reg" ] && exit 0
    "$1" wineboot --init > /dev/null 2>&1
    "$(dirname "$1")/wineserver" -w' sh "$wine"
fi
exec "$wine" "$@"
