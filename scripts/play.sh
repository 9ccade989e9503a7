#!/usr/bin/env bash
# Installs what is needed, builds the game (nothing else) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh game
exec build/release/rallymoor
