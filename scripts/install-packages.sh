#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and only those that are
# missing, so a second run does nothing. Uses sudo when not run as root.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev            # Qt 6 Core, Gui, Widgets and Test, with the xcb, offscreen and JPEG plugins
  qt6-svg-dev             # the SVG writer of the report figures, and the renderer their tests read them with
  libgtest-dev libbenchmark-dev
  libgsl-dev              # the nonlinear least squares of the area-summation fit
  fonts-dejavu-core       # picture labels need a real font, also headless
  clang libclang-rt-14-dev  # the libFuzzer targets of fuzz/ (scripts/fuzz.sh)
  locales                 # a comma-decimal locale for the number-text test
  libcli11-dev            # the companion's command line
  qt6-multimedia-dev      # the spikes' clicks through the desktop's sound system
  pulseaudio pulseaudio-utils  # a real sound server with a null sink for the sound tests, and parec
  pybind11-dev python3-dev python3-numpy  # the Python module
  python3-pytest python3-dask python3-distributed  # its tests and the parameter studies
  python3-pandas          # the studies' tables as DataFrames (tested with it and as without it)
  qt6-l10n-tools qt6-translations-l10n  # lupdate/lrelease for the catalogues, Qt's own dialogs translated
  gnumeric                # ssconvert: a real spreadsheet importer reads the CSV in the tests
  libreoffice-calc-nogui  # a second one, told the separator: reads the decimal-comma CSV under a German locale (~80 MB)
  python3-xlib            # bench/window: XTest clicks and screen reads of the real window under Xvfb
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
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The number text must not follow the user's locale; the test needs one with a decimal comma.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
  echo "Generating the locale de_DE.UTF-8"
  "${sudo_cmd[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen
fi
