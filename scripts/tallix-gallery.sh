#!/usr/bin/env bash
# The screen each of tallix's thirty-three tests leaves, one PNG per test:
# runs build/bin/tallix headless, turns Display Results off in Modify
# Options (the options start at their defaults every run: Multiplier 1),
# chooses every test from its menu in Run All Tests order and takes a
# screenshot when the program is idle again.
#   scripts/tallix-gallery.sh OUTDIR [extra machine options...]
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:?usage: tallix-gallery.sh OUTDIR [options]}"
shift
mkdir -p "$out"
out="$(cd "$out" && pwd)"
bin="${TALLIX_BIN:-$PWD/build/bin/tallix}"

tests=(
  "BitBlt|Alignment" "BitBlt|Overlap" "BitBlt|ROP's" "BitBlt|Screen/Memory"
  "Curves|Partial Arcs" "Curves|Full Arcs" "Curves|PolySplines" "Curves|PolyFillet"
  "Lines|Single Lines" "Lines|PolyLines" "Lines|All Directions" "Lines|Wide Lines"
  "Polygons|Alternate Fill" "Polygons|Winding Fill"
  "Rectangles|Boxes" "Rectangles|Random" "Rectangles|Patterns"
  "Text|Image Fonts" "Text|Mixed Fonts" "Text|Greyed Text" "Text|Background Mix" "Text|Extended Text"
  "Misc|Set/Query Current Position" "Misc|Markers" "Misc|Stretch" "Misc|Image Data"
  "User Interface|Menus" "User Interface|Dialogue Boxes" "User Interface|Rubber Banding"
  "User Interface|Scroll Window" "User Interface|Clear Window"
  "Clipping|Complex Clipping" "Clipping|Region Clipping"
)
script="$out/gallery.script"
{
  echo "wait idle"
  echo "# Display Results: No"
  echo "key Ctrl+M"
  echo "wait dialog \"#41\""
  echo "click \"#263\""
  echo "click \"OK\""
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

(cd "$out" && "$bin" --headless --display=vga --auto-dismiss --screenshots="$out" --script="$script" "$@")
shots=$(ls "$out" | grep -c '^[0-9][0-9]-.*\.png$' || true)
echo "gallery: $shots screenshots in $out" >&2
[ "$shots" -eq ${#tests[@]} ]
