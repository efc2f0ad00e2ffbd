#!/usr/bin/env bash
# The bench suite, unattended, RUNS times into OUT. Each run is a fresh
# start of the program with a profile that turns file output on (Text
# flavour, the other options at their defaults) and a script that runs all
# tests; the first run also shows the options dialog, help, System
# Information and the About box once each, and takes the pictures.
#   OUT/ravix.txt, win.ini, script.txt   the first run's results file, profile and script
#   OUT/NNN-<caption>.png                its dialogs, each captured once; after-run.png,
#                                        system-information.png
#   OUT/gallery/NN-<test>-RR.png         the screen at the end of each timed loop (row RR)
#   OUT/repeat-K/measurements.csv, .json every run's precise measurements
#   OUT/repeat-K/ravix.txt, win.ini      the results file and profile of run K > 1
#
#   scripts/run-bench.sh OUT RUNS [machine options...]
#   RAVIX_ONLY=LINES scripts/run-bench.sh ...   only the tests these script lines choose
#   scripts/run-bench.sh OUT --window [machine options...]   bench in a real window, for a person
set -euo pipefail
out="${1:?usage: run-bench.sh OUT RUNS|--window [options]}"; shift
runs="${1:?usage: run-bench.sh OUT RUNS|--window [options]}"; shift
mkdir -p "$out"
out="$(cd "$out" && pwd)"
cd "$(dirname "$0")/.."
bin="${BENCH_BIN:-$PWD/build/bin/bench}"

# The help file is read from the current directory, which is OUT.
[ -f "$out/bench.hlp" ] || cp bench/resources/bench.hlp "$out/bench.hlp"

profile() {  # DIR: a profile whose results file is DIR/ravix.txt
    [ -f "$1/win.ini" ] || printf '[Bench]\nSpreadSheet=1\nOutputFile=%s/ravix.txt\n' "$1" > "$1/win.ini"
}

if [ "$runs" = "--window" ]; then
    # A person drives it; the results file goes to OUT all the same.
    profile "$out"
    (cd "$out" && "$bin" --window --profile="$out/win.ini" --screenshots="$out" "$@") >&2
    exit 0
fi
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "run-bench.sh: RUNS must be a number, not '$runs'" >&2; exit 2; }

# The tests: Run All Tests (its accelerator, Ctrl+R), or with RAVIX_ONLY
# the menu commands it holds (menu "Lines" "All" and wait idle, a line
# each); every timing dialog is captured and closed by the robot.
run_tests() {
    if [ -n "${RAVIX_ONLY:-}" ]; then
        printf '%s\n' "$RAVIX_ONLY"
    else
        printf 'key Ctrl+R\nwait idle\n'
    fi
}

first_script() {
    cat <<'SCRIPT'
# The start-up box is closed by the dialog robot while the script waits.
wait idle
SCRIPT
    run_tests
    cat <<'SCRIPT'
screenshot "after-run.png"
# Modify Options, left with Cancel.
menu "Options" "Modify Options"
wait dialog "Modify Options"
click "ESC=Cancel"
wait idle
# Help: bench.hlp from this folder.
menu "Help=F1"
wait dialog "HELP"
click "OK"
wait idle
# System Information draws into the main window.
menu "Options" "System Information"
wait idle
screenshot "system-information.png"
# The About box, from the system menu; the robot closes it.
menu "System" "About Bench..."
wait idle
quit
SCRIPT
}

later_script() {
    # The start-up box is closed by the dialog robot; the tests, then quit.
    echo "wait idle"
    run_tests
    echo "quit"
}

for k in $(seq 1 "$runs"); do
    raw="$out/repeat-$k"
    mkdir -p "$raw"
    if [ "$k" = 1 ]; then
        dir="$out"
        first_script > "$dir/script.txt"
        extra=(--screenshots="$out" --measure-pictures="$out/gallery")
    else
        dir="$raw"
        later_script > "$dir/script.txt"
        extra=()
    fi
    profile "$dir"
    (cd "$dir" && "$bin" --headless --auto-dismiss --profile="$dir/win.ini" --script="$dir/script.txt" \
        --measure="$raw" --measure-repeat="$k/$runs" "${extra[@]}" "$@")
done
