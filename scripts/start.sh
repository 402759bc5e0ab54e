#!/usr/bin/env bash
# Installs what the program needs, builds it without tests and benchmarks in its own build
# folder and starts it. KRQX_BUILD_DIR names another build folder; arguments go to the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build=${KRQX_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRQX_TESTS=OFF \
    -DKRQX_BENCH=OFF -DKRQX_SANITIZE=OFF -DKRQX_WERROR=OFF

program="$build/bin/rack_qx_standalone"
if [ -x "$program" ]; then
    exec "$program" "$@"
fi
echo "Built the libraries in $build/lib:"
for library in "$build"/lib/lib*.so.*; do
    echo "  $(basename "$library")"
done
echo "There is no program to start yet: rack_qx_standalone, the editor's window, is not written."
