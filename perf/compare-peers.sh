#!/usr/bin/env bash
# compare-peers.sh - the engine against the machine's limit and every peer, in one session.
#
# For each of ROUNDS rounds, in an order that turns from round to round (so
# no source always runs first or last), it runs:
#   - engine_perf on the figures of the table, the GPI/GDI pairs and its own
#     in-process limits (JSON and console output kept in OUT/raw);
#   - peer_probe (perf/peers/): bare loops for the limits, cairo's image
#     backend with antialiasing off and pixman, the same figures with their
#     pixel counts;
#   - the X server: x11perf and perf/x11/xprobe.c on private Xvfb servers
#     (640x480x8, 1024x768x8 for the big objects x11perf's 600x600 window
#     clips on the small screen, and 1024x768x24; Xvfb has no 1-bit screen,
#     so 1-bit lines are held against its 8-bit ones).
# Then it prints one table (perf/peers/table.py): figure, ours, limit, each
# peer, ours/limit and ours/best peer as the median with min-max over the
# rounds, the pixel counts, then the GPI/GDI pairs, the missing pairs named.
# Every ratio comes from sources measured in this run.
#
# Usage: perf/compare-peers.sh            (from the top of the tree)
# Env:   ROUNDS (3), REPS (engine_perf repetitions per round, 3), MIN_TIME
#        (seconds per repetition, engine_perf and peer_probe, 0.2), TIME
#        (x11perf seconds per test, whole, 1), CPU_DRAW / CPU_CLIENT (the CPUs
#        the drawing processes - engine_perf, peer_probe, Xvfb - and the X
#        clients are pinned to; default the last two), FILTER (extra
#        engine_perf regex, added to the table's figures), OUT
#        (/tmp/ravix-compare-peers), BIN_DIR (where engine_perf and peer_probe
#        are; default: build them in build/perf, Release), NO_X=1 (skip the
#        X server), SMOKE=1 (one tiny round without engine_perf or X: checks
#        that the probes run and the table is made).
# Only the Xvfb servers this script started are stopped (by process id).
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
SMOKE=${SMOKE:-0}
ROUNDS=${ROUNDS:-3}
REPS=${REPS:-3}
MIN_TIME=${MIN_TIME:-0.2}
TIME=${TIME:-1}
NO_X=${NO_X:-0}
OUT=${OUT:-/tmp/ravix-compare-peers}
NCPU=$(nproc)
CPU_DRAW=${CPU_DRAW:-$((NCPU - 1))}
CPU_CLIENT=${CPU_CLIENT:-$((NCPU > 1 ? NCPU - 2 : 0))}
if [ "$SMOKE" = 1 ]; then ROUNDS=1 REPS=1 MIN_TIME=0.002 NO_X=1; fi
rm -rf "$OUT/raw"
mkdir -p "$OUT/raw"

need() { command -v "$1" >/dev/null || { echo "compare-peers: $1 is missing ($2)" >&2; exit 1; }; }
need python3 "apt-get install python3"
need taskset "apt-get install util-linux"
if [ "$NO_X" != 1 ]; then
    for c in Xvfb x11perf xdpyinfo cc; do need "$c" "scripts/deps.sh lists the packages"; done
fi

# ------------------------------------------------------------------ build
if [ -z "${BIN_DIR:-}" ]; then
    pkg-config --exists cairo || { echo "compare-peers: cairo is missing: apt-get install libcairo2-dev" >&2; exit 1; }
    cmake -S "$ROOT" -B "$ROOT/build/perf" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTS=OFF >/dev/null
    targets="--target peer_probe"
    [ "$SMOKE" = 1 ] || targets="$targets --target engine_perf"
    # shellcheck disable=SC2086
    cmake --build "$ROOT/build/perf" -j"${RAVIX_JOBS:-4}" $targets >/dev/null
    BIN_DIR=$ROOT/build/perf/bin
fi
[ "$NO_X" = 1 ] || cc -O2 -Wall -o "$OUT/xprobe" "$ROOT/perf/x11/xprobe.c" -lX11 -lm

# engine_perf: the table's figures, its in-process limits and the API pairs.
FIGS='BM_fill/solid_(i8|x32)_500$|BM_fill_screen/solid_(i8|x32)$|BM_copy/(i8|x32)_500$|BM_scroll/(i8|x32)_500_by1$'
FIGS+='|BM_seg/seg(100|500)_(i8|x32|mono)$|BM_circle/circle100_(i8|x32)$|BM_fellipse/fellipse100_(i8|x32)$'
FIGS+='|BM_gdi_ellipse200x120|BM_gdi_star_polygon|BM_pair/|BM_uneven/|BM_gpi_|BM_raster_|BM_gdi_(lineto600|bitblt_mono64|bitblt_screen64|textout80)'
FIGS+='|BM_memset/(i8|x32)_500|BM_memset_screen|BM_memcpy/(i8|x32)_500|BM_memmove_scroll/(i8|x32)_500|BM_limit_'
[ -n "${FILTER:-}" ] && FIGS+="|$FILTER"

# ------------------------------------------------------------------ Xvfb
XVFB_PIN=$CPU_DRAW
XVFB_WHO=compare-peers
. "$ROOT/perf/xvfb.sh"
if [ "$NO_X" != 1 ]; then
    start_xvfb 640x480x8 D8
    start_xvfb 1024x768x8 D8FULL
    start_xvfb 1024x768x24 D24
    x11perf -display "$D8" -help >"$OUT/raw/x11perf-help.txt" 2>&1 || true
fi

# x11perf FILE KEYSUFFIX DISPLAY TESTS...: appends "x11perf.<test>.<suffix> us" lines to FILE.
X11() {
    local file=$1 suffix=$2 dpy=$3
    shift 3
    local raw="$OUT/raw/x11perf-$suffix-$k.txt"
    taskset -c "$CPU_CLIENT" x11perf -display "$dpy" -repeat 1 -time "$TIME" -pause 0 "$@" >"$raw" 2>&1 || true
    awk -v help="$OUT/raw/x11perf-help.txt" -v s="$suffix" '
        BEGIN { while ((getline l < help) > 0) if (l ~ /^    -[A-Za-z0-9]+ +[^ ]/) {
                    o = l; sub(/^    -/, "", o); sub(/ .*/, "", o)
                    b = l; sub(/^    -[A-Za-z0-9]+ +/, "", b); opt[b] = o } }
        /\/sec\): / {
            i = index($0, "/sec): "); lab = substr($0, i + 7)
            r = $0; sub(/\/sec\): .*/, "", r); sub(/.*\( */, "", r); r += 0
            if (!(lab in opt) || r <= 0) next
            print "x11perf." opt[lab] "." s, 1e6 / r }' "$raw" >>"$file"
}
XPROBE() { # XPROBE FILE SUFFIX DISPLAY
    taskset -c "$CPU_CLIENT" env DISPLAY="$3" "$OUT/xprobe" 3 >"$OUT/raw/xprobe$2-$k.txt" 2>&1 || true
    awk -v s="$2" '!/^#/ && NF > 3 && $3 + 0 > 0 { print "xprobe." $1 "." s, $3 }' "$OUT/raw/xprobe$2-$k.txt" >>"$1"
}

run_x() {
    [ "$NO_X" = 1 ] && return 0
    local A="$OUT/raw/x-$k.txt" big="-rect500 -copywinwin500 -scroll500 -seg100 -seg500 -circle100 -fellipse100"
    : >"$A"
    # shellcheck disable=SC2086
    X11 "$A" 8.full "$D8FULL" $big
    # shellcheck disable=SC2086
    X11 "$A" 24 "$D24" $big
    XPROBE "$A" 8 "$D8"
    XPROBE "$A" 24 "$D24"
}
run_probe() {
    taskset -c "$CPU_DRAW" "$BIN_DIR/peer_probe" --time="$MIN_TIME" --reps="$REPS" >"$OUT/raw/probe-$k.txt"
}
run_engine() {
    [ "$SMOKE" = 1 ] && return 0
    local anchors="$OUT/raw/x-$k.txt"
    [ -f "$anchors" ] || anchors=/dev/null
    RAVIX_ANCHORS=$anchors taskset -c "$CPU_DRAW" "$BIN_DIR/engine_perf" --benchmark_filter="$FIGS" \
        --benchmark_repetitions="$REPS" --benchmark_min_time="$MIN_TIME" \
        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
        --benchmark_out="$OUT/raw/engine-$k.json" --benchmark_out_format=json >"$OUT/raw/engine-$k.txt" 2>&1
}

# ------------------------------------------------------------------ rounds
STEPS=(run_engine run_probe run_x)
for k in $(seq "$ROUNDS"); do
    echo "== round $k/$ROUNDS (load $(cut -d' ' -f1-3 /proc/loadavg))" >&2
    echo "$k start $(cut -d' ' -f1-3 /proc/loadavg)" >>"$OUT/raw/load.txt"
    for i in 0 1 2; do
        step=${STEPS[$(((i + k - 1) % 3))]}
        echo "   $step" >&2
        $step
    done
    echo "$k end $(cut -d' ' -f1-3 /proc/loadavg)" >>"$OUT/raw/load.txt"
done

echo "# $(date -u '+%Y-%m-%d %H:%M UTC'), $ROUNDS rounds on $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), $NCPU CPUs;" \
    "drawing pinned to CPU $CPU_DRAW, X clients to CPU $CPU_CLIENT"
python3 "$ROOT/perf/peers/table.py" "$OUT/raw" "$ROUNDS"
echo "# raw logs: $OUT/raw"
