#!/usr/bin/env bash
# Installs what the program needs, builds it without tests and benchmarks in its own build
# folder and starts rack_qx_standalone, the editor in a window of its own. KRQX_BUILD_DIR names
# another build folder; arguments (a document to open) go to the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build=${KRQX_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRQX_TESTS=OFF \
    -DKRQX_BENCH=OFF -DKRQX_SANITIZE=OFF -DKRQX_WERROR=OFF

# The program finds the bundle it built in $build/vst3/ (its install root); one linked into
# ~/.vst3, /usr/local/lib/vst3 or /usr/lib/vst3 comes first.
program="$build/bin/rack_qx_standalone"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Built $program; it needs a desktop (no DISPLAY or WAYLAND_DISPLAY is set)." >&2
    exit 1
fi
exec "$program" "$@"
