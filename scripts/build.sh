#!/usr/bin/env bash
# Configures and builds the tree. Usage: build.sh [--configure-only] <build folder> [cmake options...]
# KRQX_JOBS limits the parallel jobs (default: every core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
configure_only=false
if [ "${1:-}" = --configure-only ]; then
    configure_only=true
    shift
fi
build=$1
shift
CC=${CC:-clang} CXX=${CXX:-clang++} cmake -S "$root" -B "$build" -G Ninja "$@"
if ! $configure_only; then
    cmake --build "$build" -j "${KRQX_JOBS:-$(nproc)}"
fi
