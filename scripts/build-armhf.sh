#!/usr/bin/env bash
# Builds the program for the board (32-bit ARM, armhf) into build-armhf/: build-armhf/UI/printer-ui.
# Installs what is missing first (the cross compiler and the board's libraries from Debian's
# multiarch packages). The tools the build runs come from a build for this machine in
# build-armhf/host/. BUILD_DIR, BUILD_TYPE and PRINTER_JOBS (parallel jobs, default: every core)
# may be set; extra arguments name the targets to build (default: printer-ui).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$here/build-armhf}
build_type=${BUILD_TYPE:-RelWithDebInfo}
jobs=${PRINTER_JOBS:-$(nproc)}
targets=("${@:-printer-ui}")

"$here/scripts/install-deps.sh" --armhf
cmake -S "$here" -B "$build_dir/host" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
cmake --build "$build_dir/host" -j "$jobs" --target printer-icon-render printer-sim fake-wifi-tool
cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/armhf.cmake" -DPRINTER_HOST_TOOLS="$build_dir/host" >/dev/null
cmake --build "$build_dir" -j "$jobs" --target "${targets[@]}"
