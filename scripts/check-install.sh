#!/usr/bin/env bash
# Follows the README on a fresh clone of the committed state: its build step (./run.sh, with the
# program it starts kept off the screen and closed by SIGTERM), then its install line, with a
# scratch home as ~ so that ~/.local is a scratch prefix. Both programs, the desktop entry and the
# manual pages must arrive, and the installed companion and Python module must run.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
commit=$(git rev-parse HEAD)
[ -z "$(git status --porcelain)" ] || echo "note: uncommitted changes are not part of this check"

# The two commands as the README writes them, so that CI follows the text a reader follows.
build_line=$(grep -m1 -x '    ./run.sh' README.md | sed 's/^ *//') || { echo "README.md: no build step './run.sh'"; exit 1; }
install_lines=$(grep '^    cmake --install ' README.md | sed 's/^ *//') || true
[ "$(printf '%s' "$install_lines" | grep -c '^')" -eq 1 ] || { echo "README.md: expected one install line, found: $install_lines"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clone=$work/clone home=$work/home
mkdir "$home"
git clone -q "$source" "$clone"
git -C "$clone" checkout -q --detach "$commit"
echo "== clone of $commit in $clone"

# A clean clone recompiles everything; with ccache, paths relative to the clone give hits from
# earlier runs wherever their temporary folder was.
if command -v ccache >/dev/null; then
  export CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir)} CCACHE_BASEDIR=$work CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi

echo "== $build_line (headless)"
(cd "$clone" && HOME="$home" QT_QPA_PLATFORM=offscreen exec bash -c "$build_line") >"$work/run.log" 2>&1 &
pid=$!
# run.sh ends by becoming the program: wait for that, or for the build to fail.
program=$(realpath "$clone")/build/virelon
while [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" != "$program" ]; do
  if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    cat "$work/run.log"; echo "the build step ended (status $status) without starting the program"; exit 1
  fi
  sleep 1
done
sleep 5
kill -0 "$pid" 2>/dev/null || { cat "$work/run.log"; echo "the program did not stay up"; exit 1; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
tail -n 3 "$work/run.log"
[ "$status" -eq 0 ] || { cat "$work/run.log"; echo "the program ended with status $status"; exit 1; }

echo "== $install_lines (~ is $home)"
(cd "$clone" && HOME="$home" bash -c "$install_lines") >"$work/install.log" 2>&1 \
  || { cat "$work/install.log"; echo "the install line failed"; exit 1; }

prefix=$home/.local
for f in bin/virelon bin/virelon-batch; do
  [ -x "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
[ -f "$prefix/share/applications/org.virelon.Virelon.desktop" ] || { echo "no desktop entry"; exit 1; }
[ -f "$prefix/share/mime/packages/org.virelon.Virelon.xml" ] || { echo "no lesson file type"; exit 1; }
for page in virelon.1 virelon-batch.1; do
  installed=$prefix/share/man/man1/$page.gz
  [ -f "$installed" ] || { echo "no manual page: $page"; exit 1; }
  gzip -dc "$installed" | cmp -s - "$clone/packaging/$page" || { echo "$page.gz is not packaging/$page"; exit 1; }
done
"$prefix/bin/virelon-batch" --help >/dev/null || { echo "the installed virelon-batch does not run"; exit 1; }
# The Python module, where the build made it: the system's python3 finds it in the user's
# site-packages, from a folder away from the clone.
if [ -d "$clone/build/python/virelon" ]; then
  (cd "$home" && HOME="$home" PYTHONPATH= /usr/bin/python3 -c \
    'import virelon, sys; assert virelon.__file__.startswith(sys.argv[1]), virelon.__file__; virelon.Neuron().psth()' \
    "$prefix/lib/") || { echo "the installed Python module does not import"; exit 1; }
fi
echo "== install checks passed"
