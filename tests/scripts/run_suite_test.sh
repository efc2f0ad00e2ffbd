#!/usr/bin/env bash
# The unattended bench run end to end, on the virtual clock: two runs of the
# suite into a results folder, then what ./run does after them (merge,
# summary, report, the completeness and agreement checks) and a comparison;
# page_test.sh then opens the pages in a real browser.
#   run_suite_test.sh SOURCE_DIR BENCH_BINARY WORK_DIR
set -euo pipefail
src="$1"; bench="$2"; work="$3"
rm -rf "$work"
mkdir -p "$work"
folder="$work/results"

BENCH_BIN="$bench" "$src/scripts/run-bench.sh" "$folder/bench" 2 --clock=virtual
python3 "$src/scripts/results.py" finish "$folder" --repeats=2

# The virtual clock makes both runs measure alike, to the nanosecond.
strip_repeat() { sed 's/^\(bench,[a-z]*,[0-9]*\),[0-9]*,/\1,R,/' "$1"; }
if ! diff <(strip_repeat "$folder/bench/repeat-1/measurements.csv") \
          <(strip_repeat "$folder/bench/repeat-2/measurements.csv") >/dev/null; then
    echo "error: two runs on the virtual clock measured differently" >&2
    exit 1
fi
# And the results files alike, byte for byte but for the date of the header.
undated() { grep -av $'^\t[A-Z][a-z][a-z] [A-Z][a-z][a-z] [ 0-9][0-9] ' "$1"; }
if ! cmp -s <(undated "$folder/bench/ravix.txt") <(undated "$folder/bench/repeat-2/ravix.txt"); then
    echo "error: two runs on the virtual clock wrote different results files" >&2
    exit 1
fi
rows=$(($(wc -l < "$folder/bench/measurements.csv") - 1))
[ "$rows" -eq 250 ] || { echo "error: $rows measurements, expected 2 x 125" >&2; exit 1; }
pictures=$(ls "$folder/bench/gallery" | grep -c '^[0-9][0-9]-.*-[0-9][0-9]\.png$' || true)
[ "$pictures" -ge 27 ] || { echo "error: $pictures pictures in the gallery" >&2; exit 1; }
if ls "$folder/bench" | grep -q ' '; then
    echo "error: a file name with a space: $(ls "$folder/bench" | grep ' ' | head -1)" >&2
    exit 1
fi

python3 "$src/scripts/results.py" compare "$folder" "$folder" --out="$work" > "$work/compare.txt"
grep -A4 '^  Alignment: Source Not Aligned Destination Not Aligned$' "$work/compare.txt" |
    grep -q '^    256x256 .* 1\.00 ~$' ||
    { echo "error: the comparison of a folder with itself:" >&2; head -5 "$work/compare.txt" >&2; exit 1; }
grep -q '^bench: B / A = 1\.000 (geometric mean over 125 rows; alike); 0 rows faster' "$work/compare.txt" ||
    { echo "error: no summary line in the comparison" >&2; exit 1; }
echo "run_suite_test: $rows measurements, $pictures pictures, a comparison in $work"
