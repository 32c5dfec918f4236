#!/usr/bin/env bash
# Starts a PulseAudio daemon for the sound tests, as the user this runs as (root in CI), with a
# null sink as its only output and its socket in a folder of its own, and prints the PULSE_SERVER
# value its clients take. The tests play to the null sink and record its monitor with parec.
#   export PULSE_SERVER=$(bash scripts/sound-server.sh)      # ... PULSE_SERVER=... pactl exit
set -euo pipefail
dir=$(mktemp -d /tmp/virelon-pulse-XXXXXX)
# Its own home and runtime folder: no desktop's daemon, cookie or configuration is touched.
HOME=$dir XDG_RUNTIME_DIR=$dir pulseaudio --daemonize=yes --exit-idle-time=-1 -n --use-pid-file=no \
  --load="module-null-sink sink_name=virelon_null" \
  --load="module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
  --log-target="file:$dir/log" >&2
for _ in $(seq 50); do
  PULSE_SERVER="unix:$dir/native" pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
PULSE_SERVER="unix:$dir/native" pactl info >/dev/null
echo "unix:$dir/native"
