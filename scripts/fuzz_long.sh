#!/usr/bin/env bash
# The save-loader fuzzer for minutes rather than the test command's fixed
# number of inputs; the corpus starts afresh each time.
#   FUZZ_SECONDS  how long to run (300)
set -euo pipefail
cd "$(dirname "$0")/.."
FUZZ_SECONDS=${FUZZ_SECONDS:-300} exec bash scripts/fuzz.sh
