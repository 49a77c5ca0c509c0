#!/usr/bin/env bash
# Installs the dependencies, builds Vantrell and starts it (needs a display).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVANTRELL_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)"
exec ./build/app/vantrell "$@"
