#!/usr/bin/env bash
# Builds the Debian package and judges it with Debian's tools, then runs the packaged program as
# a lab machine's user would: unprivileged, from a root-owned folder, with a fresh home. The
# program must start, close on SIGTERM without an error, keep its settings in that home's
# configuration folder and leave its own folder untouched. Run as root (CI).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-package.sh

debs=(build-deb/virelon_*_"$(dpkg --print-architecture)".deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one package, found: ${debs[*]}"; exit 1; }
deb=${debs[0]}
echo "== $deb"

root=$(mktemp -d)
home=$(mktemp -d)
trap 'rm -rf "$root" "$home"' EXIT
chmod 755 "$root"
dpkg-deb -x "$deb" "$root"
for f in usr/bin/virelon usr/share/doc/virelon/README.md usr/share/doc/virelon/docs/model.md \
         usr/share/doc/virelon/copyright usr/share/icons/hicolor/scalable/apps/org.virelon.Virelon.svg; do
  [ -e "$root/$f" ] || { echo "missing from the package: $f"; exit 1; }
done

echo "== desktop-file-validate"
out=$(desktop-file-validate "$root"/usr/share/applications/*.desktop 2>&1) || { echo "$out"; exit 1; }
# Warnings do not change the exit status; they fail here too.
[ -z "$out" ] || { echo "$out"; exit 1; }
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
echo "== lintian"
lintian --fail-on error --display-info "$deb"

echo "== the packaged program, run by an unprivileged user"
user=nobody group=nogroup
chown "$user:$group" "$home"
install -d -m 700 -o "$user" -g "$group" "$home/runtime"
bin_before=$(ls -la --time-style=full-iso "$root/usr/bin")
setpriv --reuid="$user" --regid="$group" --clear-groups \
  env -i HOME="$home" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen \
  "$root/usr/bin/virelon" >"$home/log" 2>&1 &
pid=$!
sleep 5
if ! kill -0 "$pid" 2>/dev/null; then
  echo "the program did not stay up:"; cat "$home/log"; exit 1
fi
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
cat "$home/log"
[ "$status" -eq 0 ] || { echo "the program ended with status $status"; exit 1; }
settings="$home/.config/virelon/virelon.ini"
[ -s "$settings" ] || { echo "no settings in $settings"; ls -laR "$home"; exit 1; }
echo "settings kept in ~/.config/virelon/virelon.ini:"; cat "$settings"
[ "$(ls -la --time-style=full-iso "$root/usr/bin")" = "$bin_before" ] || { echo "the bin folder changed"; exit 1; }

# The Python module's package, where the build made one: lintian, then the module imported and
# computing from the unpacked package by the same unprivileged user, away from the build.
pydebs=(build-deb/python3-virelon_*_"$(dpkg --print-architecture)".deb)
if [ -e "${pydebs[0]}" ]; then
  echo "== ${pydebs[0]}"
  lintian --fail-on error --display-info "${pydebs[0]}"
  pyroot=$(mktemp -d)
  trap 'rm -rf "$root" "$home" "$pyroot"' EXIT
  chmod 755 "$pyroot"
  dpkg-deb -x "${pydebs[0]}" "$pyroot"
  [ -e "$pyroot/usr/share/doc/python3-virelon/copyright" ] || { echo "missing from the package: its copyright"; exit 1; }
  (cd "$home" && setpriv --reuid="$user" --regid="$group" --clear-groups \
    env -i HOME="$home" PATH=/usr/bin:/bin PYTHONPATH="$pyroot/usr/lib/python3/dist-packages" \
    /usr/bin/python3 -c 'import virelon, sys; assert virelon.__file__.startswith(sys.argv[1]); print("psth[6] =", virelon.Neuron().psth()[6])' \
    "$pyroot/") || { echo "the packaged Python module does not run"; exit 1; }
fi
echo "== package checks passed"
