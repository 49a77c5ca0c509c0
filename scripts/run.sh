#!/usr/bin/env bash
# Installs what building and running need (not the test tools), builds
# Vantrell without its tests and starts it (needs a display).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build-app -DCMAKE_BUILD_TYPE=Release -DVANTRELL_BUILD_TESTS=OFF
cmake --build build-app -j"$(nproc)"
exec ./build-app/app/vantrell "$@"
