#!/usr/bin/env bash
# The tallix suite, unattended, RUNS times into OUT. Its options start at
# their defaults every run, so each run's script opens Modify Options,
# turns file output on (Text flavour, tallix.txt in the run's folder) and
# runs all tests; the first run also shows System Information and the
# about box once each, and takes the pictures. The dialog robot closes
# every dialog the script does not wait for.
#   OUT/tallix.txt, script.txt           the first run's results file and script
#   OUT/NNN-<caption>.png                its dialogs, each captured once (untitled ones
#                                        by resource id); after-run.png, system-information.png
#   OUT/gallery/                         the screen at the end of each timed loop
#   OUT/screens/NN-<test>.png            the screen at the end of each of the 33 tests
#   OUT/repeat-K/measurements.csv, .json every run's precise measurements
#   OUT/repeat-K/tallix.txt              the results file of run K > 1
#
#   scripts/run-tallix.sh OUT RUNS [machine options...]
#   RAVIX_ONLY=LINES scripts/run-tallix.sh ...   only the tests these script lines choose
#   scripts/run-tallix.sh OUT --window [machine options...]   tallix in a real window, for a person
set -euo pipefail
out="${1:?usage: run-tallix.sh OUT RUNS|--window [options]}"; shift
runs="${1:?usage: run-tallix.sh OUT RUNS|--window [options]}"; shift
mkdir -p "$out"
out="$(cd "$out" && pwd)"
cd "$(dirname "$0")/.."
bin="${TALLIX_BIN:-$PWD/build/bin/tallix}"

if [ "$runs" = "--window" ]; then
    # A person drives it; a results file goes to OUT all the same.
    (cd "$out" && "$bin" --window --screenshots="$out" "$@") >&2
    exit 0
fi
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "run-tallix.sh: RUNS must be a number, not '$runs'" >&2; exit 2; }

run_all_with_file_output() {
    cat <<'SCRIPT'
# The start-up box is closed by the dialog robot while the script waits.
wait idle
# Modify Options (Ctrl+M, an untitled dialog named by its id): File Output
# Yes, which picks the Text flavour and tallix.txt; OK appends the header
# block at once.
key Ctrl+M
wait dialog "#41"
click "#264"
click "OK"
wait idle
SCRIPT
    # Run All Tests (Ctrl+R), or with RAVIX_ONLY the menu commands it holds
    # (a line each); the robot closes every result dialog.
    if [ -n "${RAVIX_ONLY:-}" ]; then
        printf '%s\n' "$RAVIX_ONLY"
    else
        printf 'key Ctrl+R\nwait idle\n'
    fi
}

first_script() {
    run_all_with_file_output
    cat <<'SCRIPT'
screenshot "after-run.png"
# System Information (Ctrl+I) draws into the main window.
key Ctrl+I
wait idle
screenshot "system-information.png"
# The about box, from the system menu (Alt+Space, then its mnemonic);
# the robot closes it.
key Alt+Space
key b
wait idle
quit
SCRIPT
}

later_script() {
    run_all_with_file_output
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
    (cd "$dir" && "$bin" --headless --auto-dismiss --script="$dir/script.txt" \
        --measure="$raw" --measure-repeat="$k/$runs" "${extra[@]}" "$@")
done

# The screen each test leaves, one PNG per test (of the whole suite only).
[ -n "${RAVIX_ONLY:-}" ] || TALLIX_BIN="$bin" scripts/tallix-gallery.sh "$out/screens" "$@" >&2
