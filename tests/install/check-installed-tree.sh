#!/bin/sh
# Checks an installed tree: the programs and their data together in lib/resultor, bin holding
# only relative links to them, the desktop files, icons, metainfo and manual pages where
# freedesktop and man look, the stop-word list in etc/resultor with a link to it in
# lib/resultor, and resultor-report, started through its link from another folder, using that
# list and the side list that lies beside its real file. The package's tree (PREFIX ending in
# /usr, unpacked into a scratch root) links to /etc/resultor/stopwords.dat of the system it is
# installed on; its own copy is then checked in the scratch root's etc/resultor.
# Usage: check-installed-tree.sh PREFIX [dialog]   (dialog: the tree holds the dialog program)
set -eu
prefix=$(cd "$1" && pwd)
fail() {
  echo "check-installed-tree.sh: $prefix: $*" >&2
  exit 1
}

programs=resultor-report
files="lib/resultor/resultor-report lib/resultor/sides.dat share/man/man1/resultor-report.1.gz"
if [ "${2:-}" = dialog ]; then
  programs="resultor $programs"
  files="$files lib/resultor/resultor lib/resultor/resultor.html share/man/man1/resultor.1.gz
         share/applications/resultor.desktop share/metainfo/org.example.Resultor.metainfo.xml
         share/icons/hicolor/scalable/apps/resultor.svg"
  for size in 16 32 48 64 128 256; do
    files="$files share/icons/hicolor/${size}x$size/apps/resultor.png"
  done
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

[ -L "$prefix/lib/resultor/stopwords.dat" ] || fail "lib/resultor/stopwords.dat is not a link"
list_link=$(readlink "$prefix/lib/resultor/stopwords.dat")
case $list_link in
  /etc/resultor/stopwords.dat) list="${prefix%/usr}/etc/resultor/stopwords.dat" ;;
  ../../etc/resultor/stopwords.dat) list="$prefix/etc/resultor/stopwords.dat" ;;
  *) fail "lib/resultor/stopwords.dat links to $list_link" ;;
esac
[ -f "$list" ] || fail "$list is missing"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# The delivered list cuts "Six Nations" out; without it the competition passes for a team.
printf 'Leeds beat the Six Nations side Hull 2-0 at home.\n' > document.txt
: > empty.dat
# An empty list in the current folder, which hides nothing unless it is wrongly looked for here.
: > stopwords.dat
report="$prefix/bin/resultor-report"
delivered=$("$report" --stopwords "$list" document.txt)
without_list=$("$report" --stopwords empty.dat document.txt)
case $delivered in
  *"Teams: Leeds vs Hull"*) ;;
  *) fail "the delivered list gives: $delivered" ;;
esac
[ "$without_list" != "$delivered" ] || fail "the report is the same without the list"
# The package's link leads out of the scratch root, to a list that need not be there.
if [ "$list" = "$prefix/etc/resultor/stopwords.dat" ]; then
  through_link=$("$report" document.txt)
  [ "$through_link" = "$delivered" ] ||
    fail "bin/resultor-report did not use lib/resultor/stopwords.dat: $through_link"
fi
# The side list makes the listed Leeds, not the unknown name before it, the side of "their".
printf 'Carter Smith and the Leeds fans cheered their side'"'"'s 2-0 win over Hull.\n' > fans.txt
: > sides.dat
context=$("$report" --analysis context fans.txt)
case $context in
  *"Teams: Leeds vs Hull"*) ;;
  *) fail "bin/resultor-report did not use lib/resultor/sides.dat: $context" ;;
esac
echo "check-installed-tree.sh: $prefix: layout, stop-word list and side list as expected"
