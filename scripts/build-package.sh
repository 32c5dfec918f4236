#!/usr/bin/env bash
# Builds the Debian package build-deb/virelon_<version>_<arch>.deb: the program alone, with
# Debian's hardening flags, its library dependencies computed by dpkg-shlibdeps.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh --packaging

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DVIRELON_TESTS=OFF -DVIRELON_BENCH=OFF >/dev/null
ninja -C build-deb
(cd build-deb && cpack -G DEB)
