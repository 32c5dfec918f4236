#!/usr/bin/env bash
# The CPU time (all threads) a start of the real window takes up to its first picture: from exec
# to main, from main to the start-up step, and from the step to the next paint of the picture.
# Each start runs in a display of its own under Xvfb with uprobes on main, the step and the
# picture's paint, and CPU clock samples every 0.1 ms; the figure is the count up to that paint.
# The program runs as a copy in a folder of its own, so every start finds no settings file and
# the build's own is left alone.
#   bench/window/startup-cpu.sh [PROGRAM] [STARTS] [VAR=VALUE ...]   (as root: perf probe, tracefs)
# Needs: linux-perf xvfb. Prints each start and the medians; note the load (uptime) beside them.
set -euo pipefail
source=$(readlink -f "${1:-build/virelon}"); starts=${2:-11}; shift $(( $# >= 2 ? 2 : $# ))
[ "$(id -u)" -eq 0 ] || { echo "startup-cpu.sh: uprobes need root" >&2; exit 2; }
mountpoint -q /sys/kernel/tracing || mount -t tracefs nodev /sys/kernel/tracing
work=$(mktemp -d)
prog="$work/virelon"
trap 'rm -rf "$work"' EXIT
cp "$source" "$prog"
symbol() { nm "$prog" | awk -v s="$1" '$2 == "T" && $3 == s { print $1 }'; }
paint=$(symbol _ZN7virelon9ImageView10paintEventEP11QPaintEvent)
step=$(symbol _ZN7virelon16TVirelonMainForm11Timer1TimerEv)
[ -n "$paint" ] && [ -n "$step" ] || { echo "startup-cpu.sh: $prog has no symbols to probe" >&2; exit 2; }
perf probe -q -d 'probe_virelon:*' 2>/dev/null || true
perf probe -q -x "$prog" -a "paint=0x$paint" -a "step=0x$step" -a main
n=$(( 200 + RANDOM % 500 ))
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done   # never share a display
Xvfb ":$n" -screen 0 1280x1024x24 -noreset -nolisten tcp >/dev/null 2>&1 &
xpid=$!
trap 'kill $xpid 2>/dev/null || true; perf probe -q -d "probe_virelon:*" 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 0.7
uptime
for _ in $(seq "$starts"); do
  env DISPLAY=":$n" "$@" perf record -q -o "$work/perf.data" -e task-clock -c 100000 -e 'probe_virelon:*' \
    -- "$prog" >/dev/null 2>&1 &
  ppid=$!
  sleep 1.3
  pkill -TERM -f "^$prog" || true
  rm -f "$work/virelon.ini"
  wait $ppid || true
  perf script -i "$work/perf.data" -F event 2>/dev/null | awk '
    /task-clock/ { n++; if (!main) pre++; next }
    /probe_virelon:main/ { main = 1 }
    /probe_virelon:step/ { if (!step) { step = 1; atstep = n } }
    /probe_virelon:paint/ { if (step && !done) { done = 1; total = n } }
    END { printf "%.1f %.1f %.1f %.1f\n", pre / 10, (atstep - pre) / 10, (total - atstep) / 10, total / 10 }'
done | python3 -c '
import statistics, sys
rows = [list(map(float, l.split())) for l in sys.stdin if l.strip()]
for r in rows:
    print("exec to main %5.1f  main to step %5.1f  step to picture %5.1f  total %5.1f ms" % tuple(r))
print("median: exec to main %.1f, main to step %.1f, step to picture %.1f, total %.1f ms"
      % tuple(statistics.median(c) for c in zip(*rows)))'
