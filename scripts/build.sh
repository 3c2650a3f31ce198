#!/usr/bin/env bash
# Configures and builds everything (program, simulator, tests, benchmarks) into build/.
# BUILD_DIR, BUILD_TYPE and PRINTER_JOBS (parallel jobs, default: every core) may be set; extra
# arguments go to cmake's configure step.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$here/build}
build_type=${BUILD_TYPE:-RelWithDebInfo}

cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" "$@" >/dev/null
cmake --build "$build_dir" -j "${PRINTER_JOBS:-$(nproc)}"
