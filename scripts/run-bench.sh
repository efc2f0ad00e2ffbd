#!/usr/bin/env bash
# The bench suite, unattended: a profile with file output on (Text flavour,
# the results file in OUT, the other options at their defaults) and a
# script that runs all tests, then shows the options dialog, help, System
# Information and the About box once each. Leaves the results file and one
# screenshot per dialog in OUT and prints OUT last.
#   scripts/run-bench.sh OUT [machine options...]
#   scripts/run-bench.sh OUT --window      bench in a real window, for a person
set -euo pipefail
out="${1:?usage: run-bench.sh OUT [options]}"; shift
mkdir -p "$out"
out="$(cd "$out" && pwd)"
cd "$(dirname "$0")/.."
bin=build/bin/bench

window=0
args=()
for a in "$@"; do
    if [ "$a" = "--window" ]; then window=1; else args+=("$a"); fi
done

# The help file is read from the current directory, which is OUT.
[ -f "$out/bench.hlp" ] || cp bench/resources/bench.hlp "$out/bench.hlp"

profile="$out/win.ini"
if [ ! -f "$profile" ]; then
    cat > "$profile" <<INI
[Bench]
SpreadSheet=1
OutputFile=$out/ravix.txt
INI
fi

if [ "$window" = 1 ]; then
    # A person drives it; the results file goes to OUT all the same.
    (cd "$out" && "$OLDPWD/$bin" --window --profile="$profile" --screenshots="$out" "${args[@]}") >&2
    echo "$out"
    exit 0
fi

script="$out/script.txt"
cat > "$script" <<'SCRIPT'
# The start-up box is closed by the dialog robot while the script waits.
wait idle
# Run All Tests (its accelerator, Ctrl+R); every timing dialog is captured
# and closed by the robot.
key Ctrl+R
wait idle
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

(cd "$out" && "$OLDPWD/$bin" --headless --auto-dismiss --screenshots="$out" --profile="$profile" \
    --script="$script" "${args[@]}") >&2
# The screen each test leaves, one PNG per test, in OUT/gallery.
scripts/bench-gallery.sh "$out/gallery" "${args[@]}" >&2
echo "$out"
