#!/usr/bin/env bash
# Configures and builds into build/release (or the folder given as $1).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build/release}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" -j "$(nproc)"
