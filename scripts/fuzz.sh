#!/usr/bin/env bash
# Builds the save-file fuzzer (libFuzzer with ASan and UBSan, clang) from the
# few sources the loader and the check need, and runs it briefly on a small
# corpus made on the spot. Any crash, leak, undefined behaviour or broken
# invariant fails the script; the input that caused it is kept in build/fuzz.
# The test command runs a fixed number of inputs, so it takes the same work
# on every machine; scripts/fuzz_long.sh runs for minutes instead.
#   FUZZ_RUNS     how many inputs to run (4000)
#   FUZZ_SECONDS  run for this long instead of a number of inputs
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/fuzz
runs=${FUZZ_RUNS:-4000}
seconds=${FUZZ_SECONDS:-}
cxx=${FUZZ_CXX:-clang++}
mkdir -p "$out/obj"

sources=(core/save_codec.cpp core/cp932.cpp game/save_check.cpp players/team_queries.cpp
         core/calendar.cpp grounds/ground_queries.cpp players/name_catalogue.cpp
         matches/match_codes.cpp grounds/court_catalogue.cpp)
flags=(-std=c++20 -g -O1 -I. -fno-omit-frame-pointer
       -fsanitize=address,undefined -fno-sanitize-recover=all)

stale() {  # object, source: rebuild when the source or any rules header is newer
    [ ! -e "$1" ] || [ "$2" -nt "$1" ] ||
        [ -n "$(find core players grounds -name '*.h' -newer "$1" -print -quit)" ]
}

objects=()
pids=()
for src in "${sources[@]}"; do
    obj="$out/obj/$(basename "${src%.cpp}").o"
    objects+=("$obj")
    if stale "$obj" "$src"; then
        echo "fuzz: compiling $src"
        rm -f "$obj"
        "$cxx" "${flags[@]}" -fsanitize=fuzzer-no-link -c "$src" -o "$obj" &
        pids+=($!)
    fi
    # Two at a time: the machine is shared.
    while [ "$(jobs -rp | wc -l)" -ge 2 ]; do wait -n || true; done
done
for pid in "${pids[@]}"; do wait "$pid"; done
"$cxx" "${flags[@]}" -fsanitize=fuzzer tests/fuzz/load_fuzz.cpp "${objects[@]}" -o "$out/load_fuzz"
"$cxx" "${flags[@]}" tests/fuzz/make_seeds.cpp "${objects[@]}" -o "$out/make_seeds"

corpus="$out/corpus"
rm -rf "$corpus"
mkdir -p "$corpus"
"$out/make_seeds" "$corpus"

if [ -n "$seconds" ]; then
    amount=(-max_total_time="$seconds")
    echo "fuzz: running load_fuzz for ${seconds}s"
else
    amount=(-runs="$runs")
    echo "fuzz: running load_fuzz on $runs inputs"
fi
export UBSAN_OPTIONS=print_stacktrace=1
if ! "$out/load_fuzz" "${amount[@]}" -max_len=40000 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$out/" -print_final_stats=1 "$corpus" > "$out/fuzz.log" 2>&1; then
    tail -n 60 "$out/fuzz.log"
    echo "fuzz: FINDING, see $out/fuzz.log and the crash-* file in $out" >&2
    exit 1
fi
grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$out/fuzz.log" || true
echo "fuzz: no finding"
