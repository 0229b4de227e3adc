#!/bin/bash
# Makes the Windows packages of a build folder and checks them under Wine: the zip holds the two
# programs, the data, the readme and the licence; the installer installs silently into a scratch
# folder (with its Start-menu entry and its uninstaller registered), the installed
# resultor-report.exe gives the reference command's report of DOCUMENT byte for byte, and the
# uninstaller removes all of it.
# Usage: check-packages.sh BUILD-DIR WINE-PREFIX WINE DOCUMENT REFERENCE-COMMAND...
set -euo pipefail
build=$1 prefix=$2 wine=$3 document=$4
shift 4
here=$(cd "$(dirname "$0")" && pwd)
run() { "$here/../../cmake/wine-run.sh" "$prefix" "$wine" "$@"; }
settle() { WINEPREFIX=$prefix "$(dirname "$wine")/wineserver" -w; }
fail() { echo "check-packages.sh: $*" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$build" && cpack -B "$scratch/packages" > /dev/null)
zip=$(ls "$scratch"/packages/resultor-*-win64.zip)
installer=$(ls "$scratch"/packages/resultor-*-win64.exe)
name=$(basename "$zip" .zip)
files=(resultor.exe resultor-report.exe stopwords.dat sides.dat resultor.html README.txt LICENSE.txt)

listed=$(unzip -Z1 "$zip" | sort)
expected=$(printf "$name/%s\n" "${files[@]}" | sort)
[ "$listed" = "$expected" ] || fail "the zip holds: $listed"

# NSIS takes /D= to the end of the line and wants no quotes in it, so the folder has no space.
target=$scratch/installed
run "$installer" /S "/D=Z:${target//\//\\}"
settle
for file in "${files[@]}" Uninstall.exe; do
  [ -f "$target/$file" ] || fail "$file is not installed"
done
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Resultor'
run reg query "$key" /v UninstallString > /dev/null 2>&1 || fail "no uninstaller registered"
shortcut=$(find "$prefix/drive_c/users" -path '*Start Menu/Programs/Resultor.lnk')
[ -n "$shortcut" ] || fail "no Start-menu entry"

"$@" "$document" > "$scratch/reference.txt"
run "$target/resultor-report.exe" "$document" > "$scratch/installed.txt"
cmp "$scratch/reference.txt" "$scratch/installed.txt" || fail "the installed command reports otherwise"

# The uninstaller runs from a copy of itself, which the wait for Wine's processes covers.
run "$target/Uninstall.exe" /S
settle
[ ! -e "$target" ] || fail "left behind: $(find "$target")"
[ ! -e "$shortcut" ] || fail "the Start-menu entry is left behind"
if run reg query "$key" > /dev/null 2>&1; then fail "the uninstaller's registry key is left behind"; fi
echo "check-packages.sh: $name.zip and $name.exe installed, ran and uninstalled under Wine"
