#!/usr/bin/env bash
# Builds the rule tests under AddressSanitizer and UndefinedBehaviorSanitizer
# (the asan preset: clang, which compiles these about twice as fast as g++;
# folder build/asan) and runs them. Only what the rule tests link is built:
# the rules, the save-file JSON and the test program; no Qt, no benchmarks.
# Any sanitizer report fails the step.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
cmake --preset asan >/dev/null
cmake --build build/asan --target rules_tests -j "$(nproc)"
built=$SECONDS
# UBSan only reports and goes on by default: halt, so a finding fails.
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=strict_string_checks=1:detect_stack_use_after_return=1
build/asan/tests/rules_tests --gtest_brief=1
echo "asan: rule tests built in $((built - start)) s, ran in $((SECONDS - built)) s"
