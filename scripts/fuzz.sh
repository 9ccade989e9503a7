#!/usr/bin/env bash
# Builds the two fuzzers (libFuzzer with ASan and UBSan, clang) from the few
# sources they need and runs each briefly on a small corpus made on the spot:
#   load_fuzz  any bytes as a slot or settings file (the loader and the check)
#   json_fuzz  any text as the JSON rallymoor-save pack reads, with a
#              dictionary of JSON's tokens and the records' field names
# Any crash, leak, undefined behaviour or broken invariant fails the script;
# the input that caused it is kept in build/fuzz. The test command runs a
# fixed number of inputs, so it takes the same work on every machine;
# scripts/fuzz_long.sh runs for minutes instead.
#   FUZZ_RUNS     how many inputs each fuzzer runs (4000)
#   FUZZ_SECONDS  run each for this long instead of a number of inputs
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/fuzz
runs=${FUZZ_RUNS:-4000}
seconds=${FUZZ_SECONDS:-}
cxx=${FUZZ_CXX:-clang++}
mkdir -p "$out/obj"

sources=(core/save_codec.cpp core/cp932.cpp core/text.cpp core/money.cpp game/save_check.cpp players/team_queries.cpp
         core/calendar.cpp grounds/ground_queries.cpp players/name_catalogue.cpp
         matches/match_codes.cpp grounds/court_catalogue.cpp tools/save_json.cpp)
flags=(-std=c++20 -g -O1 -I. -fno-omit-frame-pointer
       -fsanitize=address,undefined -fno-sanitize-recover=all)

stale() {  # object, source: rebuild when the source or any header it may read is newer
    [ ! -e "$1" ] || [ "$2" -nt "$1" ] ||
        [ -n "$(find core players grounds matches game tools -name '*.h' -newer "$1" -print -quit)" ]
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
for program in load_fuzz json_fuzz; do
    "$cxx" "${flags[@]}" -fsanitize=fuzzer "tests/fuzz/$program.cpp" "${objects[@]}" -o "$out/$program" &
done
"$cxx" "${flags[@]}" tests/fuzz/make_seeds.cpp "${objects[@]}" -o "$out/make_seeds"
wait -n && wait -n

rm -rf "$out/corpus" "$out/json_corpus"
mkdir -p "$out/corpus" "$out/json_corpus"
"$out/make_seeds" "$out/corpus" "$out/json_corpus" "$out/json.dict"

export UBSAN_OPTIONS=print_stacktrace=1
fuzz() {  # program, corpus, then its own options
    local program=$1 corpus=$2 amount
    shift 2
    if [ -n "$seconds" ]; then
        amount=(-max_total_time="$seconds")
        echo "fuzz: running $program for ${seconds}s"
    else
        amount=(-runs="$runs")
        echo "fuzz: running $program on $runs inputs"
    fi
    if ! "$out/$program" "${amount[@]}" "$@" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$out/$program-" \
            -print_final_stats=1 "$corpus" > "$out/$program.log" 2>&1; then
        tail -n 60 "$out/$program.log"
        echo "fuzz: FINDING, see $out/$program.log and the $program-crash-* file in $out" >&2
        exit 1
    fi
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$out/$program.log" | sed "s/^/$program: /" || true
}
# Side by side: each runs on one core.
fuzz load_fuzz "$out/corpus" -max_len=40000 &
loads=$!
fuzz json_fuzz "$out/json_corpus" -max_len=65536 -dict="$out/json.dict" &
json=$!
failed=0
wait "$loads" || failed=1
wait "$json" || failed=1
[ "$failed" -eq 0 ] || exit 1
echo "fuzz: no finding"
