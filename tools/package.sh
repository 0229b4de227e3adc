#!/usr/bin/env bash
# Builds the release configuration (in build/, the release preset's folder), makes the Debian
# package from it with CPack and checks the package: unpacked into a scratch root, its tree is
# laid out as tests/install/check-installed-tree.sh expects, its copyright file carries the
# licence, lintian finds no error and appstreamcli passes its metainfo. Then the Windows packages (zip and installer) from the Windows
# build, copied into build/ beside the .deb. Prints the packages' paths last.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh dpkg-dev lintian appstream libglib2.0-bin
cmake --preset release > /dev/null
cmake --build --preset release -j"$(nproc)"
rm -f build/resultor_*.deb
(cd build && cpack -G DEB > /dev/null)
package=$(ls build/resultor_*.deb)

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root"
tests/install/check-installed-tree.sh "$root/usr" dialog
# dpkg keeps an edited list through upgrades only when it is a conffile.
conffiles=$(dpkg-deb --ctrl-tarfile "$package" | tar -xO ./conffiles)
[ "$conffiles" = /etc/resultor/stopwords.dat ] || {
  echo "package.sh: the conffiles are: $conffiles" >&2
  exit 1
}
# The project's licence, in Debian's machine-readable copyright format: its text that of LICENSE.
copyright=$root/usr/share/doc/resultor/copyright
grep -qx 'License: Expat' "$copyright" &&
  cmp <(sed -n '/^ Permission/,$p' "$copyright" | sed 's/^ //; s/^\.$//') \
      <(sed -n '/^Permission/,$p' LICENSE) || {
  echo "package.sh: $copyright does not carry LICENSE" >&2
  exit 1
}
# The Qt platform plugins are a dependency, not only a recommendation of Qt's GUI library.
depends=$(dpkg-deb --field "$package" Depends)
grep -qE '(^|, )qt6-qpa-plugins(,|$)' <<< "$depends" || {
  echo "package.sh: the Depends lack qt6-qpa-plugins: $depends" >&2
  exit 1
}
# Installed, the program is offered under "Open with" but is no default application: its entry
# claims no MIME type, so the desktop's trigger puts it in no MIME cache, and gio, asked as a
# desktop asks it, names no Resultor for plain text. The cache is written as that trigger
# (update-desktop-database) writes it.
desktop=$root/usr/share/applications/resultor.desktop
grep -q '^Exec=resultor %f$' "$desktop" || {
  echo "package.sh: $desktop does not take a file" >&2
  exit 1
}
{
  echo '[MIME Cache]'
  sed -n 's/^MimeType=//p' "$desktop" | tr ';' '\n' | sed -n 's/^\(..*\)$/\1=resultor.desktop;/p'
} > "$root/usr/share/applications/mimeinfo.cache"
mime=$(env -i PATH="$root/usr/bin:/usr/bin:/bin" HOME="$root/home" XDG_CONFIG_HOME="$root/config" \
           XDG_DATA_HOME="$root/data" XDG_DATA_DIRS="$root/usr/share" gio mime text/plain)
if grep -qi resultor <<< "$mime"; then
  echo "package.sh: installed, Resultor is an application for text/plain: $mime" >&2
  exit 1
fi
rm "$root/usr/share/applications/mimeinfo.cache"
# Errors fail the check; warnings are shown.
lintian --fail-on error "$package"
# What software centres read; --no-net: the check must not depend on the network.
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.Resultor.metainfo.xml"

# The Windows zip and installer, made with MinGW-w64 and NSIS, and put beside the .deb.
tools/install-deps.sh --windows
cmake --preset windows > /dev/null
cmake --build --preset windows -j"$(nproc)"
rm -f build-windows/resultor-*-win64.*
(cd build-windows && cpack > /dev/null)
cp build-windows/resultor-*-win64.zip build-windows/resultor-*-win64.exe build/
echo "$package"
ls build/resultor-*-win64.zip build/resultor-*-win64.exe
