#!/usr/bin/env bash
# Kills the game at random moments while it plays and saves at every change of
# week. Each round continues slot 0 from where the last one left it (a new game
# when the slot is free), plays with a fast clock, and is killed with SIGKILL
# after 0 to KILL_MS milliseconds. Then:
# - the slot and its backup must read whole and pass `rallymoor-save check`;
# - the slot must hold the last week whose save had finished, or the week whose
#   save was being written at the kill: an older save landing after a newer
#   one fails, and so does a slot that no save explains;
# - the slot should be at the last week the clock reached or the one before
#   (that week's save not yet done). It can be further behind only while the
#   writer is behind: a save still waiting or being written when the clock
#   changed the week again, which happens when the machine or the disk holds
#   the writer up for a whole week of this fast clock. Such rounds are counted;
#   more than a tenth of them means the saves do not keep up (or do not
#   happen) and fails.
#   bench/kill_week_saves.sh [BUILD_DIR] [ROUNDS] [HOUR_US] [KILL_MS]
#   defaults: build/dev 300 5000 1000 (a week of 120 ms; the game's fastest is 7.2 s)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
rounds=${2:-300}
hour_us=${3:-5000}
kill_ms=${4:-1000}
run=$(realpath "$build/bench/week_saves_run")
check=$(realpath "$build/tools/rallymoor-save")

# On the disk, not in memory: the flushes are part of what a kill interrupts.
work=$(mktemp -d -p "$(realpath "$build")" kill-week-saves.XXXXXX)
data=$work/Data
pid=0
cleanup() {
    [ "$pid" -gt 0 ] && kill -9 "$pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() { failed=$((failed + 1)); echo "round $r: $*; the game said: $(tail -n 6 "$work/out.txt" | tr '\n' '|')"; }

failed=0 broken=0 broken_backups=0 behind0=0 behind1=0 further=0 writer_behind=0 unsaved_new=0
during_write=0 ended=0 weeks=0 strays=0
: > "$work/took.txt"
for ((r = 0; r < rounds; r++)); do
    [ -d "$data" ] && strays=$((strays + $(find "$data" -name '*.tmp*' | wc -l)))
    before=$("$run" show "$data" 2>/dev/null || echo free)
    "$run" play "$data" "$hour_us" > "$work/out.txt" &
    pid=$!
    sleep "$(awk -v ms=$((RANDOM % kill_ms)) 'BEGIN { printf "%.3f", ms / 1000 }')"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=0

    # From the game's own lines: the week it opened at, the week reached, the
    # last save finished, the save being written at the kill (- for none), and
    # whether the writer fell behind (a week changed again while the last
    # week's save had not finished).
    read -r start reached saved open behind game_ended damaged < <(awk -v before="$before" '
        BEGIN { saved = (before ~ /^used / ? substr(before, 6) : "free"); start = reached = "-"; open = "-" }
        /^start /  { start = reached = $2 }
        /^week /   { if (handed != "" && done != handed) behind = 1; reached = handed = $2 }
        /^write /  { open = $2 }
        /^wrote /  { open = "-"; done = $2; if ($3 == "ok") saved = $2 }
        /^ending/  { ended = 1 }
        /^damaged/ { damaged = 1 }
        END { printf "%s %s %s %s %d %d %d\n", start, reached, saved, open, behind, ended, damaged }
    ' "$work/out.txt")
    weeks=$((weeks + $(grep -c '^week ' "$work/out.txt" || true)))
    awk '/^wrote / { print $4 }' "$work/out.txt" >> "$work/took.txt"
    [ "$open" != - ] && during_write=$((during_write + 1))
    writer_behind=$((writer_behind + behind))

    slot=$("$run" show "$data" || true)
    sound=1
    [ "$damaged" -eq 1 ] && sound=0
    case "$slot" in damaged | "") sound=0 ;; esac
    "$check" check slot "$data/Save0.Vexo" > /dev/null 2>&1 || sound=0
    if [ -f "$data/Save0.Vexo.bak" ] && ! "$check" check slot "$data/Save0.Vexo.bak" > /dev/null 2>&1; then
        broken_backups=$((broken_backups + 1))
        fail "the backup is broken"
    fi
    if [ "$sound" -eq 0 ]; then
        broken=$((broken + 1))
        fail "slot broken ($slot)"
        continue
    fi
    if [ "$game_ended" -eq 1 ] && [ "$slot" = free ]; then
        ended=$((ended + 1))  # the close saved it free; killed before, it holds a week as below
        continue
    fi

    week=${slot#used }
    [ "$slot" = free ] && week=free
    if [ "$week" != "$saved" ] && [ "$week" != "$open" ]; then
        fail "slot at $week, but the last save finished was $saved and the one being written $open"
        continue
    fi
    [ "$reached" = - ] && continue  # killed before the game opened: nothing to reach
    # A free slot holds a new game that no save has reached yet.
    base=$week
    [ "$week" = free ] && base=$start
    case $((reached - base)) in
        0) if [ "$week" = free ]; then unsaved_new=$((unsaved_new + 1)); else behind0=$((behind0 + 1)); fi ;;
        1) behind1=$((behind1 + 1)) ;;
        *) if [ "$behind" -eq 1 ]; then
               further=$((further + 1))
               echo "round $r: reached week $reached, slot at $week, the writer behind"
           else
               fail "reached week $reached, slot at $week, and the writer was not behind"
           fi ;;
    esac
done
if [ $((writer_behind * 10)) -gt "$rounds" ]; then
    failed=$((failed + 1))
    echo "the writer fell behind the clock in $writer_behind of $rounds rounds"
fi

read -r saves median longest < <(sort -n "$work/took.txt" | awk '{ t[NR] = $1 } END { printf "%d %.1f %.1f\n", NR, t[int((NR + 1) / 2)], t[NR] }')
echo "rounds: $rounds (an hour every $hour_us us, killed after 0-$kill_ms ms), changes of week: $weeks, saves finished: $saves (median $median ms, longest $longest ms)"
echo "kills while a save was being written: $during_write; games that ended: $ended; new games killed before their first change of week: $unsaved_new"
echo "slot at the week reached: $behind0, one behind: $behind1, further behind: $further (rounds in which the writer fell behind the clock: $writer_behind)"
echo "broken slots: $broken, broken backups: $broken_backups, failures in all: $failed; temporaries left by kills and cleared at the next start: $strays"
[ "$failed" -eq 0 ]
