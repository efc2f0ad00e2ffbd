#!/usr/bin/env bash
# One page of the results tools in a real headless Chromium, made from the
# folder run_suite_test.sh left in WORK_DIR/results.
#   page_test.sh SOURCE_DIR WORK_DIR report|compare|history
set -euo pipefail
src="$1"; work="$2"; page="$3"
folder="$work/results"
case "$page" in
    report) html="$folder/report.html" ;;
    compare | history)
        out="$work/$page-page"
        rm -rf "$out"
        mkdir -p "$out"
        if [ "$page" = compare ]; then
            python3 "$src/scripts/results.py" compare "$folder" "$folder" --out="$out" >/dev/null
        else
            python3 "$src/scripts/results.py" history --out="$out" "$folder" >/dev/null
        fi
        html=$(ls "$out"/*/"$page.html") ;;
    *) echo "page_test.sh: no page '$page'" >&2; exit 2 ;;
esac
python3 "$src/tests/scripts/page_check.py" "$html" "$work/$page.png"
