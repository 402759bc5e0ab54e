#!/usr/bin/env bash
# Sets up the machine, builds everything and starts the editor program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build=${KRQX_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRQX_SANITIZE=OFF -DKRQX_WERROR=OFF

program="$build/bin/rack_qx_standalone"
if [ -x "$program" ]; then
    exec "$program" "$@"
fi
echo "Everything that exists so far is built in $build; the editor program is not built yet."
