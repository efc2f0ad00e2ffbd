# Sourced by the perf comparison scripts: private Xvfb servers for the run,
# stopped again when the script exits. Before sourcing, set OUT (the raw logs
# go to OUT/raw), and optionally XVFB_PIN (a core for the servers) and
# XVFB_WHO (the script's name for messages).
FONTPATH=/usr/share/fonts/X11/misc,/usr/share/fonts/X11/75dpi,/usr/share/fonts/X11/100dpi
PIDS=()
cleanup() { for p in "${PIDS[@]:-}"; do [ -n "$p" ] && kill "$p" 2>/dev/null && wait "$p" 2>/dev/null; done; true; }
trap cleanup EXIT
start_xvfb() { # start_xvfb GEOMETRY VAR: a new server of that geometry; VAR gets its display
    local n=77 pin=()
    [ -n "${XVFB_PIN:-}" ] && pin=(taskset -c "$XVFB_PIN")
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    "${pin[@]}" Xvfb ":$n" -screen 0 "$1" -nolisten tcp -fp "$FONTPATH" >"$OUT/raw/xvfb-$1.log" 2>&1 &
    PIDS+=("$!")
    for _ in $(seq 50); do xdpyinfo -display ":$n" >/dev/null 2>&1 && break; sleep 0.2; done
    xdpyinfo -display ":$n" >/dev/null 2>&1 || { echo "${XVFB_WHO:-perf}: Xvfb :$n did not start" >&2; exit 1; }
    printf -v "$2" ':%s' "$n"
}
