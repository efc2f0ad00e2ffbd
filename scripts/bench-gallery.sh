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
# Every section and every value, or a clear word on what is not there (a
# results file that was never written counts as nothing, not as complete).
if ! python3 scripts/results.py check-file bench "$out/gallery-results.txt"; then
    echo "gallery: $out/gallery-results.txt is not complete" >&2
    exit 1
fi
echo "gallery: $shots screenshots in $out, every result filled" >&2
[ "$shots" -eq ${#tests[@]} ] || { echo "gallery: $shots screenshots, expected ${#tests[@]}" >&2; exit 1; }
