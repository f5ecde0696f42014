#!/bin/sh
# Takes the bench's figures of the peer, Neverball, or of another SDL program, to set the game's beside them:
#   bench/peer/measure.sh [-c] [-p] [-s FILE] PROGRAM ARGUMENTS...
# -c starts it with an empty shader cache, as on a first launch; -p plays (bench/peer/swap_log.c: a click to
# begin the level, then the mouse going round); -s, with -p, plays on to the end of the level, so that its
# replay is complete, quits and saves the replay as FILE. Run it on the display and processors that the bench
# runs on, e.g. LP_NUM_THREADS=4 taskset -c 0-3 bench/peer/measure.sh ...; SWAP_LOG_SETTLE and SWAP_LOG_FRAMES
# say how long to wait before measuring, and for how many frames. It prints one line of JSON.
#
# Each run starts in a home of its own, so that no setting or replay of another run counts. Its configuration
# is the peer's own as it writes it on a first start, but for the window, 960x540 (the game's 540x960 on its
# side), and two settings, like for like with the game: no anisotropic filtering, which the game does not use
# and which takes most of the peer's frame under a software rasteriser, and no vertical sync, which the game's
# window does not ask for either. The shader cache stays the caller's, unless -c.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/swap_log.so" "$here/swap_log.c" -ldl -lm

export XDG_CACHE_HOME="${XDG_CACHE_HOME:-$HOME/.cache}"
cold=false play=false save=
while getopts cps: option; do
  case $option in
    c) cold=true ;;
    p) play=true ;;
    s) save=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if $cold; then export MESA_SHADER_CACHE_DIR="$work/cache" XDG_CACHE_HOME="$work/cache"; fi
if $play; then export SWAP_LOG_TILT=1; fi
# The level lasts 90 seconds from the click, after a second and some 3 of its count-down.
if [ -n "$save" ]; then export SWAP_LOG_QUIT_AT=105; fi

export HOME="$work/home"
mkdir -p "$HOME/.neverball"
printf '%s\n' 'width 960' 'height 540' 'aniso 0' 'vsync 0' >"$HOME/.neverball/neverballrc"

export SWAP_LOG_REPORT="$work/report.json" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
SWAP_LOG_LAUNCHED_AT=$(date +%s.%N) LD_PRELOAD="$work/swap_log.so" "$@" >/dev/null 2>&1 || true
cat "$work/report.json"
if [ -n "$save" ]; then cp "$HOME/.neverball/Replays/Last.nbr" "$save"; fi
