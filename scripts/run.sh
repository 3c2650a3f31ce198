#!/usr/bin/env bash
# Installs what is missing, builds, prepares a root folder and starts the program on the
# simulated motion board.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh"
build_dir=${BUILD_DIR:-$here/build}
root=${PRINTER_ROOT:-$here/run-root}
mkdir -p "$root"
export PRINTER_ROOT=$root

echo "simulated board: $root/dev/ttyS2 (frames logged to $root/sim/frames.log); Ctrl-C stops it"
exec "$build_dir/simulator/printer-sim" --root "$root"
