#!/bin/sh
# Measures the game and the peer, Neverball, interleaved, for the figures of docs/performance.md "Beside the
# peer":
#   bench/peer/compare.sh [ROUNDS]
# ROUNDS is 5 unless given; a round takes some two minutes, and playing the peer's level once for its replay
# two more. Both programs run on the same processors (CORES, 0-3 unless set) with 4 rasteriser threads and a
# sound device open, under Xvfb unless there is a display. It prints medians, the least and the most of each
# figure in brackets, and the machine's load over the run. Build build/release (bench) first; it needs
# python3 and, without a display, xvfb-run.
set -eu
[ -n "${DISPLAY:-}" ] || exec xvfb-run -a -s '-screen 0 1920x1200x24' "$0" "$@"
rounds=${1:-5}
here=$(cd "$(dirname "$0")" && pwd)
bench="$here/../../build/release/bench"
peer=${PEER:-/usr/games/neverball}
level=map-easy/easy.sol
export LP_NUM_THREADS=4 ALSOFT_DRIVERS=null
pin="taskset -c ${CORES:-0-3}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

note_load() { cut -d' ' -f1 /proc/loadavg >>"$work/loads"; }
# ROW BENCHMARK: one measurement of the game, its figures as a line of JSON.
game() {
  note_load
  $pin "$bench" --benchmark_filter="^$2/iterations" --benchmark_format=json 2>/dev/null >"$work/game.json" || true
  printf '%s\t%s\n' "$1" "$(python3 -c 'import json, sys; print(json.dumps(json.load(sys.stdin)["benchmarks"][0]))' \
    <"$work/game.json" 2>/dev/null || echo '{}')" >>"$work/rows"
}
# ROW SETTLE FRAMES MEASURE-OPTIONS...: one of the peer.
peer() {
  note_load
  row=$1 settle=$2 frames=$3
  shift 3
  printf '%s\t%s\n' "$row" "$(SWAP_LOG_SETTLE=$settle SWAP_LOG_FRAMES=$frames $pin "$here/measure.sh" "$@" ||
    echo '{}')" >>"$work/rows"
}
# The seconds that a replay lasts, from its header (in hundredths).
replay_seconds() { echo $(($(od -An -t d4 -j 8 -N 4 "$1") / 100)); }

# The peer plays its first level to the end for the replay, up to three times until the replay lasts half a minute
# (a run that reaches the goal early ends it sooner). It fills the peer's shader cache, as a launch of the game
# fills the game's.
for try in 1 2 3; do
  $pin "$here/measure.sh" -p -s "$work/replay.nbr" "$peer" -l "$level" >/dev/null
  [ "$(replay_seconds "$work/replay.nbr")" -lt 30 ] || break
done
echo "The peer's replay: $(replay_seconds "$work/replay.nbr") s of its first level" >&2
game warmup Launch/warm
: >"$work/rows"
: >"$work/loads"

for round in $(seq "$rounds"); do
  echo "round $round of $rounds, load $(cut -d' ' -f1 /proc/loadavg)" >&2
  game launch_cold Launch/cold
  peer peer_launch_cold 0 1 -c "$peer"
  game launch_warm Launch/warm
  peer peer_launch_warm 0 1 "$peer"
  game play WindowFrames/play
  peer level 6 480 -p "$peer" -l "$level"
  game menu WindowFrames
  peer replay 5 480 "$peer" --replay "$work/replay.nbr"
done
note_load

python3 - "$work/rows" "$work/loads" "$(replay_seconds "$work/replay.nbr")" <<'EOF'
import json, statistics, sys

rows = {}
for line in open(sys.argv[1]):
    row, figures = line.rstrip("\n").split("\t", 1)
    rows.setdefault(row, []).append(json.loads(figures) if figures.strip() else {})
loads = [float(x) for x in open(sys.argv[2])]
replay = float(sys.argv[3])

def cell(row, name, digits):
    values = sorted(r[name] for r in rows.get(row, []) if name in r and not r.get("error_occurred"))
    if not values:
        return "-"
    f = lambda v: f"{v:,.{digits}f}"
    return f"{f(statistics.median(values))} ({f(values[0])}-{f(values[-1])})"

def table(title, columns, figures):
    print(f"\n| {title} | " + " | ".join(c[0] for c in columns) + " |")
    print("|---" * (len(columns) + 1) + "|")
    for label, name, digits in figures:
        cells = [cell(row, name, digits) for _, row in columns]
        print(f"| {label} | " + " | ".join(cells) + " |")

print(f"{len(rows.get('play', []))} rounds, the one-minute load {min(loads):.1f}-{max(loads):.1f} "
      f"(median {statistics.median(loads):.1f}); the peer's replay lasts {replay:.0f} s")
table("In play", [("The peer, its first level", "level"), ("The peer, its replay", "replay"),
                  ("The game in play", "play"), ("The game's menu", "menu")],
      [("Frames a second", "fps", 1),
       ("99th percentile frame, ms", "frame_p99_ms", 1),
       ("Processor time a frame, ms", "cpu_ms", 1),
       ("on the main thread, ms", "main_thread_ms", 1),
       ("Resident peak (VmHWM), MiB", "peak_MiB", 1),
       ("Anonymous (RssAnon), most, MiB", "anon_MiB", 1),
       ("Private_Dirty, most, MiB", "private_dirty_MiB", 1),
       ("Pss, most, MiB", "pss_MiB", 1),
       ("Minor page faults a second", "minor_faults_s", 0)])
print("\n| Launch | The peer's first frame, s | The game's menu taking input, s | its main thread, s |")
print("|---|---|---|---|")
for label, row in (("First launch, shader caches empty", "launch_cold"), ("Later launch", "launch_warm")):
    print(f"| {label} | {cell('peer_' + row, 'first_frame_s', 2)} | {cell(row, 'ready_s', 2)} | "
          f"{cell(row, 'main_thread_s', 2)} |")
if any(5 + 480 / r["fps"] > replay for r in rows.get("replay", []) if r.get("fps")):
    print("\nThe replay ended before some of its frames were counted: record a longer one.")
failed = {row: sum(1 for r in runs if not r or r.get("error_occurred")) for row, runs in rows.items()}
if any(failed.values()):
    print("\nFailed runs: " + ", ".join(f"{row} {n}" for row, n in failed.items() if n))
EOF
