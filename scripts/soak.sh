#!/usr/bin/env bash
# The soak: whole games of up to 99 seasons played by the simulator built with
# AddressSanitizer and UndefinedBehaviorSanitizer (the asan preset, in
# build/asan), two at a time, checking the record's invariants and the save
# check after every week. Every other club starts with 1,000,000 万円 under the
# hasty manager for 99 seasons, so the later levels, buildings, tenants and
# items are played too; the others start as designed under the careful
# manager for 20 seasons. Seeds are played
# in turn until the time is up (at least SOAK_MIN_SEEDS of them). Any
# sanitizer report, broken invariant or crash fails the script; the failing
# seed's output is kept in build/asan/soak.
#   SOAK_SECONDS    time after which no new seed starts (45)
#   SOAK_MIN_SEEDS  seeds played whatever the time (14)
#   SOAK_FIRST_SEED the first seed (1); a longer soak elsewhere starts further on
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${SOAK_SECONDS:-45}
min_seeds=${SOAK_MIN_SEEDS:-14}
first=${SOAK_FIRST_SEED:-1}
out=build/asan/soak
start=$(date +%s)

cmake --preset asan > /dev/null
cmake --build build/asan --target rallymoor-sim -j 2
sim=build/asan/tools/rallymoor-sim
built=$(date +%s)
echo "soak: built in $((built - start)) s"

rm -rf "$out"
mkdir -p "$out"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

play() {  # seed: plays it, keeps its output only when it failed
    local seed=$1 style=(--seasons 20)
    # Every other club starts rich and is played by the hasty manager for 99
    # seasons, so the later seasons' rules (buildings, tenants, items, the
    # higher levels) are soaked too; the others start as designed and are
    # played by the careful manager, whose choices cost many times more under
    # the sanitizers, for 20 seasons.
    [ $((seed % 2)) -eq 0 ] && style=(--seasons 99 --money 1000000 --naive)
    if "$sim" --seed "$seed" --check "${style[@]}" > "$out/$seed.out" 2> "$out/$seed.err" &&
            ! grep -Eq 'runtime error|Sanitizer' "$out/$seed.err"; then
        tail -n 1 "$out/$seed.out" > "$out/$seed.total"
        rm -f "$out/$seed.out" "$out/$seed.err"
        return 0
    fi
    echo "soak: seed $seed FAILED" >&2
    cat "$out/$seed.err" >&2
    touch "$out/$seed.failed"
    return 1
}

# A failure is told by its file: a game that ends between two waits is not
# waited for by number.
any_failed() { compgen -G "$out/*.failed" > /dev/null; }

seed=$((first - 1))
played=0
while true; do
    # Two games at a time: the machine is shared.
    while [ "$(jobs -rp | wc -l)" -ge 2 ]; do wait -n || true; done
    any_failed && break
    [ "$played" -ge "$min_seeds" ] && [ $(($(date +%s) - built)) -ge "$seconds" ] && break
    seed=$((seed + 1))
    played=$((played + 1))
    play "$seed" &
done
wait || true

seasons=$(cat "$out"/*.total 2>/dev/null | awk '{ s += $2 } END { print s + 0 }')
end=$(date +%s)
if any_failed; then
    echo "soak: FAILED, see $out" >&2
    exit 1
fi
echo "soak: $played seeds ($first to $seed), $seasons seasons, no sanitizer report and no broken invariant ($((end - start)) s with the build)"
