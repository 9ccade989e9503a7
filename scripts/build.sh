#!/usr/bin/env bash
# Configures build/release and builds in it; play.sh, the test command and the
# install share the folder, so what one built the next does not build again.
#   build.sh game   the game, its launcher icons and its help page
#   build.sh        everything: also the tools, tests, benchmarks, manual pages
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build/release
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
case ${1:-} in
  "") cmake --build "$dir" -j "$(nproc)" ;;
  game) cmake --build "$dir" --target game -j "$(nproc)" ;;
  *) echo "usage: build.sh [game]" >&2; exit 2 ;;
esac
