#!/usr/bin/env bash
# Builds the release configuration (in build/, the release preset's folder), makes the Debian
# package from it with CPack and checks the package: unpacked into a scratch root, its tree is
# laid out as tests/install/check-installed-tree.sh expects, lintian finds no error and
# appstreamcli passes its metainfo. Prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh dpkg-dev lintian appstream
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
# Errors fail the check; warnings are shown.
lintian --fail-on error "$package"
# What software centres read; --no-net: the check must not depend on the network.
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.Resultor.metainfo.xml"
echo "$package"
