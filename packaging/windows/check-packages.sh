#!/bin/bash
# Makes the Windows packages of a build folder and checks them under Wine: the zip holds the two
# programs, the data, the readme and the licence (the project's LICENSE); the readme gives the
# command's own usage line; the installer carries the program's icon and a version, shows the
# licence, installs silently into a scratch folder (with its Start-menu entry and its
# uninstaller registered) and writes nothing into the host's desktop menus (wine-run.sh turns
# Wine's menu builder off), registers its uninstaller with the publisher, version and size, and
# "Open with" for .txt for this user alone, every text file it ships has CR LF line ends, the
# installed resultor-report.exe gives the reference command's report of DOCUMENT byte for byte,
# and the uninstaller removes all of it and leaves the user's own .txt key. The installer is
# DPI-aware and shows the program's name at its foot (windows_metadata_tests).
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
unzip -q "$zip" -d "$scratch/unpacked"
unpacked=$scratch/unpacked/$name
cmp "$here/../../LICENSE" <(tr -d '\r' < "$unpacked/LICENSE.txt") ||
  fail "LICENSE.txt is not the project's licence"
# Every text file ends each line with CR LF, which every Notepad shows as lines: no LF alone.
texts=(stopwords.dat sides.dat resultor.html README.txt LICENSE.txt)
crlf_only() {
  local file lines ended
  for file in "${texts[@]}"; do
    lines=$(tr -cd '\n' < "$1/$file" | wc -c)
    ended=$(grep -c $'\r$' "$1/$file" || true)
    [ "$lines" -gt 0 ] && [ "$lines" -eq "$ended" ] ||
      fail "$1/$file: $((lines - ended)) of its $lines lines end in LF alone"
  done
}
crlf_only "$unpacked"
# The readme names the options the command takes, from the command's own usage line.
usage=$(run "$unpacked/resultor-report.exe" --help | head -n 1 | tr -d '\r')
grep -qF -- "${usage#usage: }" "$unpacked/README.txt" || fail "README.txt does not give: $usage"
grep -q sides.dat "$unpacked/README.txt" || fail "README.txt does not tell of sides.dat"
# On Windows the dialog's menu is the system menu; its background has none.
grep -q "system menu" "$unpacked/resultor.html" || fail "the help page does not name the system menu"
if grep -qi "right-click the dialog's background" "$unpacked/resultor.html"; then
  fail "the help page sends the user to a background menu that Windows does not have"
fi

# Its icon, its version and its licence page.
RESULTOR_INSTALLER="Z:${installer//\//\\}" run "$build/bin/windows_metadata_tests.exe" \
  --gtest_filter='ProgramResources.TheInstaller*:Installer.*' > "$scratch/installer.log" &&
  grep -q 'PASSED.*2 tests' "$scratch/installer.log" ||
  fail "the installer: $(cat "$scratch/installer.log")"

# The user's own key for .txt, which installing and uninstalling leave as it is.
run reg add 'HKCU\Software\Classes\.txt' /v PerceivedType /d text /f > /dev/null
# NSIS takes /D= to the end of the line and wants no quotes in it, so the folder has no space.
target=$scratch/installed
host=$scratch/host
mkdir -p "$host/config" "$host/data"
XDG_CONFIG_HOME=$host/config XDG_DATA_HOME=$host/data run "$installer" /S "/D=Z:${target//\//\\}"
settle
[ -z "$(find "$host" -type f)" ] || fail "the install wrote into the host's desktop: $(find "$host" -type f)"
for file in "${files[@]}" Uninstall.exe; do
  [ -f "$target/$file" ] || fail "$file is not installed"
done
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Resultor'
run reg query "$key" /v UninstallString > /dev/null 2>&1 || fail "no uninstaller registered"
# A registry value's data as reg shows it.
value() { run reg query "$1" /v "$2" 2> /dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"; }
[ "$(value "$key" Publisher)" = "The Resultor authors" ] || fail "publisher: $(value "$key" Publisher)"
version=${name#resultor-}
version=${version%-win64}
[ "$(value "$key" DisplayVersion)" = "$version" ] || fail "version: $(value "$key" DisplayVersion)"
# The installed size in KiB, as Windows lists it, within 5 % of what the folder holds.
size=$(($(value "$key" EstimatedSize)))
held=$(($(find "$target" -type f -printf '%s+')0))
[ $((size * 1024 * 20)) -ge $((held * 19)) ] && [ $((size * 1024 * 20)) -le $((held * 21)) ] ||
  fail "installed size: $size KiB for $held bytes"
crlf_only "$target"
# "Open with" for .txt, for this user: the program and its command, listed for .txt, and not
# made the default, which the user's own .txt key keeps as it was.
classes='HKCU\Software\Classes'
command=$(run reg query "$classes\Applications\resultor.exe\shell\open\command" /ve 2> /dev/null |
  tr -d '\r' | sed -n 's/^ *(Default) *REG_SZ *//p')
[ "$command" = "\"Z:${target//\//\\}\\resultor.exe\" \"%1\"" ] || fail "the open command: $command"
[ "$(value "$classes\Applications\resultor.exe\SupportedTypes" .txt)" = "" ] &&
  run reg query "$classes\Applications\resultor.exe\SupportedTypes" /v .txt > /dev/null 2>&1 ||
  fail "the program does not say it opens .txt"
run reg query "$classes\.txt\OpenWithList\resultor.exe" > /dev/null 2>&1 ||
  fail "not in the Open-with list of .txt"
[ "$(value "$classes\.txt" PerceivedType)" = text ] || fail "the user's own .txt key changed"
if run reg query "$classes\.txt" /ve 2> /dev/null | grep -qi resultor; then
  fail "made the default for .txt"
fi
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
for left in "$classes\Applications\resultor.exe" "$classes\.txt\OpenWithList\resultor.exe"; do
  if run reg query "$left" > /dev/null 2>&1; then fail "$left is left behind"; fi
done
[ "$(value "$classes\.txt" PerceivedType)" = text ] || fail "the uninstaller took the user's .txt key"
run reg delete "$classes\.txt" /v PerceivedType /f > /dev/null
echo "check-packages.sh: $name.zip and $name.exe installed, ran and uninstalled under Wine"
