#!/usr/bin/env bash
# Installs what is needed, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh build/release
exec build/release/rallymoor
