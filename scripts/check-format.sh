#!/usr/bin/env bash
# Fails when a C++ source (every tracked .cpp and .h) differs from what the repository's
# .clang-format makes of it, and names the lines. To mend: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
