#!/bin/sh
# Runs the dialog's layout tests with Wine's screen at 96, 144 and 192 dpi (100, 150 and 200 %),
# set as Windows keeps it, HKCU\Control Panel\Desktop LogPixels, in the prefix; the prefix's own
# setting is put back afterwards, also when a run fails.
# Usage: dpi-layouts.sh PREFIX WINE TEST-PROGRAM
set -eu
prefix=$1 wine=$2 program=$3
here=$(cd "$(dirname "$0")" && pwd)
run() { "$here/../../../cmake/wine-run.sh" "$prefix" "$wine" "$@"; }
key='HKCU\Control Panel\Desktop'
set_dpi() { run reg add "$key" /v LogPixels /t REG_DWORD /d "$1" /f > /dev/null 2>&1; }

before=$(run reg query "$key" /v LogPixels 2> /dev/null | tr -d '\r' |
  sed -n 's/.*REG_DWORD[[:space:]]*0x\([0-9a-fA-F]*\).*/\1/p')
restore() {
  if [ -n "$before" ]; then
    set_dpi "$((0x$before))"
  else
    run reg delete "$key" /v LogPixels /f > /dev/null 2>&1 || true
  fi
}
trap restore EXIT
for dpi in 96 144 192; do
  set_dpi "$dpi"
  echo "dpi-layouts.sh: the dialog at $dpi dpi"
  RESULTOR_EXPECTED_DPI=$dpi run "$program" \
    --gtest_filter='WindowsDialog.IconsFontAndDialogUnits:WindowsDialog.Layout*'
done
