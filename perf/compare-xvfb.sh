#!/usr/bin/env bash
# compare-xvfb.sh - the engine against its limit and every peer, in one session.
#
# Starts private Xvfb servers (640x480x8, 1024x768x8 for the big objects
# x11perf's 600x600 window would have clipped on the small screen, and
# 1024x768x24 for the 32-bit figures), then, for each of ROUNDS rounds: runs
# x11perf on the tests engine_perf names as anchors, the xprobe program
# (perf/x11/xprobe.c, the benchmark's own shapes through Xlib), and
# engine_perf with those figures as its anchors (RAVIX_ANCHORS); engine_perf
# itself measures the limits (memset, memcpy, bare loops storing the same
# pixels), pixman, cairo (antialiasing off) and the same pels through the
# other interface, interleaved with our own figures. At the end it prints one
# table: for every figure and each thing it is held against (limit, X server,
# pixman, cairo, GDI twin), our time, theirs and the ratio ours / theirs as
# the median over the rounds with the smallest and largest.
#
# Usage: perf/compare-xvfb.sh            (from the top of the tree)
# Env:   ROUNDS (3), FILTER (engine_perf --benchmark_filter, default all),
#        REPS (engine_perf repetitions per round, 3), MIN_TIME (seconds each, 0.2),
#        TIME (x11perf seconds per test, a whole number, 1),
#        ANCHORS (extended regex: only the anchor keys it matches are measured,
#        e.g. 'seg|line600'; default all),
#        DEPTH24=0 leaves out the 1024x768x24 server of the ".24" anchors,
#        OUT (/tmp/ravix-compare-xvfb), BIN (engine_perf; default: build it
#        in build/perf, Release).
# Only the Xvfb servers this script started are stopped (by process id).
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
ROUNDS=${ROUNDS:-3}
FILTER=${FILTER:-.}
REPS=${REPS:-3}
MIN_TIME=${MIN_TIME:-0.2}
TIME=${TIME:-1}
DEPTH24=${DEPTH24:-1}
OUT=${OUT:-/tmp/ravix-compare-xvfb}
mkdir -p "$OUT/raw"

for c in Xvfb x11perf xdpyinfo cc; do
    command -v "$c" >/dev/null || { echo "compare-xvfb: $c is missing (scripts/deps.sh lists the packages)" >&2; exit 1; }
done

# ------------------------------------------------------------------ build
if [ -z "${BIN:-}" ]; then
    cmake -S "$ROOT" -B "$ROOT/build/perf" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTS=OFF >/dev/null
    cmake --build "$ROOT/build/perf" -j"${RAVIX_JOBS:-4}" --target engine_perf >/dev/null
    BIN=$ROOT/build/perf/bin/engine_perf
fi
cc -O2 -Wall -o "$OUT/xprobe" "$ROOT/perf/x11/xprobe.c" -lX11 -lm

# -------------------------------------------------- what engine_perf names
# Anchor keys in the benchmark sources: x11perf.<test>[.xor|.invert].<depth>[.full]
KEYS=$(grep -ho '"x11perf\.[A-Za-z0-9.]*"' "$ROOT"/perf/*.cpp | tr -d '"' | sort -u | grep -E "${ANCHORS:-.}" || true)
want() { # want DEPTH ROP SUFFIX -> x11perf options for keys of that depth/rop/suffix
    local depth=$1 rop=$2 suffix=$3
    printf '%s\n' $KEYS | awk -F. -v d="$depth" -v r="$rop" -v s="$suffix" '
        { n = NF; full = ($n == "full"); if (full) n--; if ($n != d || (s == "full") != full) next
          t = $2; rp = (n == 4) ? $3 : ""; if (rp != r) next; print "-" t }' | sort -u | tr '\n' ' '
}

# ------------------------------------------------------------------ Xvfb
XVFB_WHO=compare-xvfb
. "$ROOT/perf/xvfb.sh"
start_xvfb 640x480x8 D8
start_xvfb 1024x768x8 D8FULL
[ "$DEPTH24" = 1 ] && start_xvfb 1024x768x24 D24
x11perf -display "$D8" -help >"$OUT/raw/x11perf-help.txt" 2>&1 || true

# x11perf FILE KEYDEPTH SUFFIX DISPLAY [options]: run, then append "key us" lines to FILE
X11() {
    local file=$1 depth=$2 suffix=$3 dpy=$4
    shift 4
    [ $# -gt 0 ] || return 0
    local raw="$OUT/raw/x11perf-$depth$suffix-$RANDOM.txt"
    x11perf -display "$dpy" -repeat 1 -time "$TIME" -pause 0 "$@" >"$raw" 2>&1 || true
    awk -v help="$OUT/raw/x11perf-help.txt" -v d="$depth" -v s="$suffix" '
        BEGIN { while ((getline l < help) > 0) if (l ~ /^    -[A-Za-z0-9]+ +[^ ]/) {
                    o = l; sub(/^    -/, "", o); sub(/ .*/, "", o)
                    b = l; sub(/^    -[A-Za-z0-9]+ +/, "", b); opt[b] = o } }
        /\/sec\): / {
            i = index($0, "/sec): "); lab = substr($0, i + 7)
            r = $0; sub(/\/sec\): .*/, "", r); sub(/.*\( */, "", r); r += 0
            rop = ""
            if (lab ~ /^\([a-zA-Z]+\) /) { rop = lab; sub(/\).*/, "", rop); sub(/^\(GX/, "", rop); sub(/^\(/, "", rop)
                                           sub(/^\([a-zA-Z]+\) /, "", lab) }
            if (!(lab in opt) || r <= 0) next
            print "x11perf." opt[lab] (rop != "" && rop != "copy" ? "." rop : "") "." d s, 1e6 / r }' "$raw" >>"$file"
}

# ------------------------------------------------------------------ rounds
rm -f "$OUT"/round-*.txt "$OUT"/anchors-*.txt
for k in $(seq "$ROUNDS"); do
    A="$OUT/anchors-$k.txt"
    : >"$A"
    echo "== round $k/$ROUNDS: x11perf and xprobe on $D8 (640x480x8)" >&2
    # shellcheck disable=SC2046
    X11 "$A" 8 "" "$D8" $(want 8 "" "")
    # shellcheck disable=SC2046
    X11 "$A" 8 "" "$D8" -rop GXxor $(want 8 xor "")
    # shellcheck disable=SC2046
    X11 "$A" 8 "" "$D8" -rop GXinvert $(want 8 invert "")
    # shellcheck disable=SC2046
    X11 "$A" 8 .full "$D8FULL" $(want 8 "" full)
    # shellcheck disable=SC2046
    X11 "$A" 8 .full "$D8FULL" -rop GXxor $(want 8 xor full)
    if [ "$DEPTH24" = 1 ]; then
        # shellcheck disable=SC2046
        X11 "$A" 24 "" "$D24" $(want 24 "" "")
        # shellcheck disable=SC2046
        X11 "$A" 24 "" "$D24" -rop GXxor $(want 24 xor "")
    fi
    DISPLAY=$D8 "$OUT/xprobe" 3 >"$OUT/raw/xprobe8-$k.txt" 2>&1 || true
    awk '!/^#/ && NF > 3 && $3 + 0 > 0 { print "xprobe." $1 ".8", $3 }' "$OUT/raw/xprobe8-$k.txt" >>"$A"
    if [ "$DEPTH24" = 1 ]; then
        DISPLAY=$D24 "$OUT/xprobe" 3 >"$OUT/raw/xprobe24-$k.txt" 2>&1 || true
        awk '!/^#/ && NF > 3 && $3 + 0 > 0 { print "xprobe." $1 ".24", $3 }' "$OUT/raw/xprobe24-$k.txt" >>"$A"
    fi
    echo "== round $k/$ROUNDS: engine_perf (${REPS} repetitions, interleaved)" >&2
    RAVIX_ANCHORS=$A "$BIN" --benchmark_filter="$FILTER" --benchmark_repetitions="$REPS" --benchmark_min_time="$MIN_TIME" \
        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
        >"$OUT/raw/engine_perf-$k.txt" 2>&1
    # The ratio table: rows whose reference was measured this round, by the X
    # server or by engine_perf itself ("run:").
    awk 'NR == FNR { m[$1] = 1; next } /^figure/ { t = 1; next }
         t && NF == 5 && (($3 in m) || $3 ~ /^run:/) && $5 + 0 > 0' "$A" \
        "$OUT/raw/engine_perf-$k.txt" >"$OUT/round-$k.txt"
done

# ------------------------------------------------------------------ summary
echo
echo "# engine_perf against its limits and peers in this session: $(date -u '+%Y-%m-%d %H:%M UTC'), $ROUNDS rounds"
echo "# load average at the end: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc --all) cores (this script on $(nproc))"
echo "# ratio = our time / the reference's time (median over rounds; min-max beside it)"
echo "# references: x11perf./xprobe. the X server; run:BM_limit_* bare loops, run:BM_memset/memcpy"
echo "# the limit; run:BM_pixman_* pixman; run:BM_cairo_* cairo; run:BM_pair/gdi_* the GDI twin"
printf '%-40s %-38s %9s %9s %6s %12s\n' figure reference "ours us" "ref us" ratio "min-max"
cat "$OUT"/round-*.txt | awk '
    { k = $1 " " $3; if (!(k in n)) ord[++c] = k; n[k]++; r[k, n[k]] = $5; o[k, n[k]] = $2; x[k, n[k]] = $4 }
    function med(a, k, cnt,   i, j, t, v) {
        for (i = 1; i <= cnt; i++) v[i] = a[k, i]
        for (i = 1; i <= cnt; i++) for (j = i + 1; j <= cnt; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
        lo = v[1]; hi = v[cnt]
        return cnt % 2 ? v[(cnt + 1) / 2] : (v[cnt / 2] + v[cnt / 2 + 1]) / 2 }
    END { for (i = 1; i <= c; i++) { k = ord[i]; split(k, f, " ")
            mo = med(o, k, n[k]); mx = med(x, k, n[k]); mr = med(r, k, n[k])
            printf "%-40s %-38s %9.3f %9.3f %6.2f %5.2f-%-5.2f\n", f[1], f[2], mo, mx, mr, lo, hi } }'
echo "# raw logs and per-round anchors: $OUT"
