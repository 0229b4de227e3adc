#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when any is missing.
# Usage: tools/install-deps.sh [--windows] [PACKAGE...]
set -euo pipefail

packages=(cmake make g++ clang-format git libboost-regex1.81-dev libboost1.81-dev libgtest-dev qt6-base-dev
          nlohmann-json3-dev python3
          fonts-dejavu-core appstream)
# The Windows build: MinGW-w64, Wine to run its tests, GoogleTest's sources to build for it, a
# display with a window manager and Wine's fonts for the dialog's tests, NSIS and zip (with
# unzip to check it) for its packages.
windows=(g++-mingw-w64-x86-64-posix wine64 googletest xvfb openbox fonts-wine nsis zip unzip)
for argument in "$@"; do
  if [ "$argument" = --windows ]; then packages+=("${windows[@]}"); else packages+=("$argument"); fi
done

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
