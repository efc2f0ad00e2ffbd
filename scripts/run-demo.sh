#!/usr/bin/env bash
# The host demo: a test pattern on the emulated screen, saved as PNG in OUT;
# prints the PNG's path (the demo's own line, once).
#   scripts/run-demo.sh OUT [--window] [machine options...]
set -euo pipefail
out="${1:?usage: run-demo.sh OUT [options]}"; shift
cd "$(dirname "$0")/.."
build/bin/host_demo --screenshots="$out" "$@"
