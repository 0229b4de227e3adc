#!/usr/bin/env bash
# Builds the program and starts the dialog.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
# The dialog itself says in one line when there is no display to show it on.
exec build/bin/resultor
