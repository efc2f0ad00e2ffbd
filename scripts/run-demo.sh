#!/usr/bin/env bash
# The host demo: a test pattern on the emulated screen, saved as PNG.
set -euo pipefail
out="$1"; shift
build/bin/host_demo --screenshots="$out" "$@" >&2
echo "$out/demo.png"
