#!/bin/sh
# Checks an installed tree: the programs and their data together in lib/resultor, bin holding
# only relative links to them, the desktop files and the manual page where freedesktop and man
# look, and resultor-report, started through its link from another folder, using the
# stop-word list and the side list that lie beside its real file.
# Usage: check-installed-tree.sh PREFIX [dialog]   (dialog: the tree holds the dialog program)
set -eu
prefix=$(cd "$1" && pwd)
fail() {
  echo "check-installed-tree.sh: $prefix: $*" >&2
  exit 1
}

programs=resultor-report
files="lib/resultor/resultor-report lib/resultor/stopwords.dat lib/resultor/sides.dat share/man/man1/resultor-report.1.gz"
if [ "${2:-}" = dialog ]; then
  programs="resultor $programs"
  files="$files lib/resultor/resultor lib/resultor/resultor.html share/man/man1/resultor.1.gz
         share/applications/resultor.desktop
         share/icons/hicolor/16x16/apps/resultor.png share/icons/hicolor/32x32/apps/resultor.png"
fi
for file in $files; do
  [ -f "$prefix/$file" ] || fail "$file is missing"
done
[ "$(ls "$prefix/bin" | tr '\n' ' ')" = "$programs " ] ||
  fail "bin holds $(ls "$prefix/bin" | tr '\n' ' ')instead of $programs"
for program in $programs; do
  [ -L "$prefix/bin/$program" ] || fail "bin/$program is not a link"
  target=$(readlink "$prefix/bin/$program")
  [ "$target" = "../lib/resultor/$program" ] || fail "bin/$program links to $target"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# The delivered list cuts "Six Nations" out; without it the competition passes for a team.
printf 'Leeds beat the Six Nations side Hull 2-0 at home.\n' > document.txt
: > empty.dat
# An empty list in the current folder, which hides nothing unless it is wrongly looked for here.
: > stopwords.dat
report="$prefix/bin/resultor-report"
delivered=$("$report" --stopwords "$prefix/lib/resultor/stopwords.dat" document.txt)
through_link=$("$report" document.txt)
without_list=$("$report" --stopwords empty.dat document.txt)
case $delivered in
  *"Teams: Leeds vs Hull"*) ;;
  *) fail "the delivered list gives: $delivered" ;;
esac
[ "$through_link" = "$delivered" ] ||
  fail "bin/resultor-report did not use lib/resultor/stopwords.dat: $through_link"
[ "$without_list" != "$delivered" ] || fail "the report is the same without the list"
# The side list makes the listed Leeds, not the unknown name before it, the side of "their".
printf 'Carter Smith and the Leeds fans cheered their side'"'"'s 2-0 win over Hull.\n' > fans.txt
: > sides.dat
context=$("$report" --analysis context fans.txt)
case $context in
  *"Teams: Leeds vs Hull"*) ;;
  *) fail "bin/resultor-report did not use lib/resultor/sides.dat: $context" ;;
esac
echo "check-installed-tree.sh: $prefix: layout, stop-word list and side list as expected"
