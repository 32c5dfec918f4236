#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and only those that are
# missing, so a second run does nothing. Uses sudo when not run as root.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev            # Qt 6 Core, Gui, Widgets and Test, with the xcb, offscreen and JPEG plugins
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core       # picture labels need a real font, also headless
  clang libclang-rt-14-dev  # the libFuzzer targets of fuzz/ (scripts/fuzz.sh)
)
# Building and checking the Debian package (scripts/build-package.sh, CI) needs Debian's tools.
if [ "${1:-}" = "--packaging" ]; then
  packages+=(dpkg-dev lintian desktop-file-utils appstream)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
