#!/usr/bin/env bash
# The tallix suite, unattended. Its options start at their defaults every
# run, so the script opens Modify Options, turns file output on (Text
# flavour, tallix.txt in OUT) and runs all tests; then it shows System
# Information and the about box once each. The dialog robot closes every
# dialog the script does not wait for, and every dialog is captured once.
# Leaves the results file, the captures and a gallery of the screen at the
# end of each test (OUT/gallery) in OUT and prints OUT last.
#   scripts/run-tallix.sh OUT [machine options...]
#   scripts/run-tallix.sh OUT --window      tallix in a real window, for a person
set -euo pipefail
out="${1:?usage: run-tallix.sh OUT [options]}"; shift
mkdir -p "$out"
out="$(cd "$out" && pwd)"
cd "$(dirname "$0")/.."
bin="$PWD/build/bin/tallix"

window=0
args=()
for a in "$@"; do
    if [ "$a" = "--window" ]; then window=1; else args+=("$a"); fi
done

if [ "$window" = 1 ]; then
    # A person drives it; a results file goes to OUT all the same.
    (cd "$out" && "$bin" --window --screenshots="$out" "${args[@]}") >&2
    echo "$out"
    exit 0
fi

script="$out/script.txt"
cat > "$script" <<'SCRIPT'
# The start-up box is closed by the dialog robot while the script waits.
wait idle
# Modify Options (Ctrl+M): File Output Yes, which picks the Text flavour
# and tallix.txt; OK appends the header block at once.
key Ctrl+M
wait dialog "#41"
click "#264"
click "OK"
wait idle
# Run All Tests (Ctrl+R); the robot closes every result dialog.
key Ctrl+R
wait idle
screenshot "after-run.png"
# System Information draws into the main window.
key Ctrl+I
wait idle
screenshot "system-information.png"
# The about box, from the system menu; the robot closes it.
menu "System" "About Bench..."
wait idle
quit
SCRIPT

# A script that stops early (a step the platform cannot do yet) still
# leaves what was written so far; the gallery is made all the same.
(cd "$out" && "$bin" --headless --auto-dismiss --screenshots="$out" --script="$script" "${args[@]}") >&2 ||
    echo "run-tallix: tallix ended with status $? before the end of its script" >&2
# The screen each test leaves, one PNG per test, in OUT/gallery.
scripts/tallix-gallery.sh "$out/gallery" "${args[@]}" >&2
echo "$out"
