#!/usr/bin/env bash
# The fuzzers for minutes rather than the test command's fixed number of
# inputs: each of the two runs this long; the corpora start afresh each time.
#   FUZZ_SECONDS  how long each fuzzer runs (300)
set -euo pipefail
cd "$(dirname "$0")/.."
FUZZ_SECONDS=${FUZZ_SECONDS:-300} exec bash scripts/fuzz.sh
