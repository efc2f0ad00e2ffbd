# Sourced by ./run and ./test: makes sure the Debian packages the build and
# the tests need are installed, installing them when we are root.
RAVIX_PACKAGES="cmake g++ pkg-config libsdl2-dev libfreetype-dev zlib1g-dev libpng-dev \
libpixman-1-dev libcairo2-dev libgtest-dev libgmock-dev libbenchmark-dev xfonts-base xfonts-75dpi xfonts-100dpi \
xvfb xauth x11-apps x11-utils libx11-dev python3 chromium"
# What ./test needs besides: clang and its runtime libraries for the fuzzers.
RAVIX_TEST_PACKAGES="clang libclang-rt-dev"

ravix_missing_packages() {
    local missing="" p
    for p in $RAVIX_PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    echo "$missing"
}

ravix_ensure_packages() {
    local missing
    missing=$(ravix_missing_packages)
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "error: missing Debian packages:$missing" >&2
        echo "install them with:  sudo apt-get install -y$missing" >&2
        exit 1
    fi
    echo "installing:$missing" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >&2 || true
    # shellcheck disable=SC2086
    apt-get install -y -qq $missing >&2 || { echo "error: apt-get install failed" >&2; exit 1; }
}

ravix_jobs() { echo "${RAVIX_JOBS:-$(nproc 2>/dev/null || echo 2)}"; }
