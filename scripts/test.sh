#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: unit, window and tool tests, a fixed fuzz run,
# the rule tests under the sanitizers and a soak of whole simulated games.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
ctest --test-dir build/release --output-on-failure -j "$(nproc)"
if [ -x scripts/fuzz.sh ]; then bash scripts/fuzz.sh; fi
# The rule tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
bash scripts/asan_rules.sh

# --- Soak: whole games of the simulator under ASan and UBSan (build/asan) ----
# At least twenty seeds of 99 seasons (about a minute and a half), the record checked every week.
bash scripts/soak.sh
