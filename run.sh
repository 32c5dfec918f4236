#!/usr/bin/env bash
# Builds Virelon (installing missing Debian packages first) and starts it. It builds everything
# `cmake --install build` installs: both programs and the manual pages.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C build installable
exec build/virelon "$@"
