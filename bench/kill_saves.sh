#!/usr/bin/env bash
# Kills save writers at random moments while a reader watches the files.
# Two writers save slot 0 and the settings of one data folder as fast as they
# can (which only a tool, or a game started before the folder lock, could do);
# a third process reads the slot, its backup and the settings all the while.
# Every read must find a whole record; afterwards the temporaries the kills
# left are counted and cleared.
#   bench/kill_saves.sh [BUILD_DIR] [KILLS]      defaults: build/dev 1000
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
kills=${2:-1000}
torture=$(realpath "$build/bench/save_torture")

work=$(mktemp -d)
data=$work/Data
mkdir -p "$data"
pids=(0 0)
reader=0
cleanup() {
    for p in "${pids[@]}" "$reader"; do [ "$p" -gt 0 ] && kill -9 "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_writer() { "$torture" write "$data" "$1" & pids[$1]=$!; }

# One whole save first, so the reader never meets the empty folder.
start_writer 0
until "$torture" check "$data" > /dev/null 2>&1; do sleep 0.01; done
"$torture" read "$data" > "$work/reader.txt" &
reader=$!
start_writer 1

started=$(date +%s.%N)
for ((k = 0; k < kills; k++)); do
    # A pause of 0 to 20 ms, then one of the two writers dies mid-save.
    sleep "0.0$(printf '%02d' $((RANDOM % 21)))"
    w=$((RANDOM % 2))
    kill -9 "${pids[$w]}"
    wait "${pids[$w]}" 2>/dev/null || true
    start_writer "$w"
done
for w in 0 1; do kill -9 "${pids[$w]}"; wait "${pids[$w]}" 2>/dev/null || true; pids[$w]=0; done
ended=$(date +%s.%N)
kill -TERM "$reader"
wait "$reader" || true
reader=0

strays=$(find "$data" -name '*.tmp*' | wc -l)
final=$("$torture" check "$data" || true)
cleared=$("$torture" clean "$data")
left=$(find "$data" -name '*.tmp*' | wc -l)

echo "kills: $((kills + 2)) in $(awk -v a="$started" -v b="$ended" 'BEGIN { printf "%.1f", b - a }') s"
echo "reader: $(cat "$work/reader.txt")"
echo "after the last kill: files $final; stray temporaries $strays, cleared $cleared, left $left"
echo "files in the folder: $(cd "$data" && ls | tr '\n' ' ')"
grep -q 'broken-slots 0 broken-backups 0 broken-settings 0' "$work/reader.txt" && [ "$final" = whole ] && [ "$left" -eq 0 ]
