#!/usr/bin/env bash
# Configures and builds the tree. Usage: build.sh <build folder> [cmake options...]
# KRQX_JOBS limits the parallel jobs (default: every core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift
CC=${CC:-clang} CXX=${CXX:-clang++} cmake -S "$root" -B "$build" -G Ninja "$@"
cmake --build "$build" -j "${KRQX_JOBS:-$(nproc)}"
