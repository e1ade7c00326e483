#!/bin/sh
# The start benchmarks on a real X server with a window manager: starts Xvfb
# (1024 x 768) and openbox on the given display, runs bench_startup there
# through Qt's xcb platform and stops both again.
#
#   bench/startup/auf_Xvfb.sh <bench_startup> <Anzeige, z. B. :26> [Benchmark-Argumente]
set -eu
if [ $# -lt 2 ]; then
  echo "Aufruf: $0 <bench_startup> <Anzeige> [Benchmark-Argumente]" >&2
  exit 2
fi
bench=$1
display=$2
shift 2

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wm=
stop() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap stop EXIT INT TERM

# The server is ready once a client can ask it for its screen.
tries=0
until DISPLAY=$display xdpyinfo >/dev/null 2>&1; do
  tries=$((tries + 1))
  if [ $tries -gt 100 ]; then
    echo "Xvfb auf $display startet nicht." >&2
    exit 1
  fi
  sleep 0.05
done
DISPLAY=$display openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5  # openbox takes over the screen before the first window maps

DISPLAY=$display QT_QPA_PLATFORM=xcb "$bench" "$@"
