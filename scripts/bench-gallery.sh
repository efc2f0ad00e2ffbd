#!/usr/bin/env bash
# The screen each of bench's twenty-seven tests leaves, one PNG per test:
# runs build/bin/bench headless at Multiplier 1 without timing dialogs,
# chooses every test from its menu in suite order and takes a screenshot
# when the program is idle again.
#   scripts/bench-gallery.sh OUTDIR [extra machine options...]
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:?usage: bench-gallery.sh OUTDIR [options]}"
shift
mkdir -p "$out"
out="$(cd "$out" && pwd)"
bin="${BENCH_BIN:-build/bin/bench}"

cat > "$out/gallery.ini" <<INI
[Bench]
Multiplier=1
Dialogs=0
SpreadSheet=1
OutputFile=$out/gallery-results.txt
Header=Gallery run
INI

tests=(
  "BitBlt|Alignment" "BitBlt|Overlap" "BitBlt|ROP's" "BitBlt|Screen/Memory"
  "Curves|Partial Arcs" "Curves|Full Arcs"
  "Lines|Single Lines" "Lines|PolyLines" "Lines|All Directions" "Lines|Wide Lines"
  "Polygons|Alternate Fill" "Polygons|Winding Fill"
  "Rectangles|Boxes" "Rectangles|Random" "Rectangles|Patterns"
  "Text|Image Fonts" "Text|Background Mix" "Text|Greyed Text" "Text|Mixed Fonts"
  "Misc|Set/Query Current Position" "Misc|Stretch" "Misc|Image Data"
  "User Interface|Dialogue Boxes" "User Interface|Rubber Banding"
  "User Interface|Scroll Window" "User Interface|Clear Window"
  "Clipping|Region Clipping"
)
script="$out/gallery.script"
{
  echo "wait idle"
  n=1
  for t in "${tests[@]}"; do
    menu="${t%%|*}"
    item="${t#*|}"
    file=$(printf '%02d-%s' "$n" "$(echo "$item" | tr 'A-Z' 'a-z' | tr -c 'a-z0-9\n' '-')")
    echo "menu \"$menu\" \"$item\""
    echo "wait idle"
    echo "screenshot \"${file%-}.png\""
    n=$((n + 1))
  done
  echo "quit"
} > "$script"

"$bin" --headless --display=vga --auto-dismiss --profile="$out/gallery.ini" \
  --screenshots="$out" --script="$script" "$@"
shots=$(ls "$out" | grep -c '^[0-9][0-9]-.*\.png$' || true)
# A value line whose result text was never filled ends in its tab (as do
# the headings written with a tab, which are left out).
empty=$(grep $'\t\r$' "$out/gallery-results.txt" | grep -v -x -F \
  -e $'BITBLT ROP\'S (average time per call)\t\r' -e $'Screen to Screen:\t\r' \
  -e $'Memory to Screen:\t\r' -e $'Memory to Memory:\t\r' \
  -e $'SCREEN/MEMORY BITBLT (64x64 mono)\t\r' -e $'PARTIAL ARCS\t\r' \
  -e $'LINES ALL DIRECTIONS\t\r' -e $'RECTANGLE BOUNDRY & INTERIOR\t\r' \
  -e $'PATTERNS\t\r' -e $'SET/QUERY CURRENT POSITION\t\r' -e $'STRETCH BLT\t\r' \
  -e $'SCROLL WINDOW\t\r' -e $'RECTANGULAR CLIPPING\t\r' | wc -l || true)
echo "gallery: $shots screenshots in $out, $empty empty results" >&2
[ "$shots" -eq ${#tests[@]} ] && [ "$empty" -eq 0 ]
