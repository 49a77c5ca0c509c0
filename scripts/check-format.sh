#!/usr/bin/env bash
# Checks that every C++ source is laid out as .clang-format says, so the
# style stays the one the whole tree was formatted to. Fix with:
#   git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "sources formatted as .clang-format says"
