#!/bin/sh
# Takes the bench's figures of another SDL program, to set the game's beside them:
#   bench/peer/measure.sh [-c] PROGRAM ARGUMENTS...
# -c starts it with an empty shader cache, as on a first launch. Run it on the display and processors that the
# bench runs on, e.g. LP_NUM_THREADS=4 taskset -c 0-3 bench/peer/measure.sh ...; SWAP_LOG_SETTLE and
# SWAP_LOG_FRAMES say how long to wait before measuring, and for how many frames. It is not part of the build.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/swap_log.so" "$here/swap_log.c" -ldl
if [ "${1:-}" = -c ]; then
  shift
  export MESA_SHADER_CACHE_DIR="$work/cache" XDG_CACHE_HOME="$work/cache"
fi
export SWAP_LOG_REPORT="$work/report.json"
SWAP_LOG_LAUNCHED_AT=$(date +%s.%N) LD_PRELOAD="$work/swap_log.so" "$@" >/dev/null 2>&1 || true
cat "$work/report.json"
