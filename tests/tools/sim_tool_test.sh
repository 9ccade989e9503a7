#!/usr/bin/env bash
# rallymoor-sim end to end: a seed gives the same output and the same slot
# file byte for byte, the slot file passes rallymoor-save's check, the
# history file says what the season table says, the many-seed output does not
# depend on the number of jobs, the files it writes leave links, pipes and
# devices in place, a running game's Data folder is refused, and every bad argument gets one line on stderr and exit
# code 2.
set -uo pipefail
sim=$(realpath "$1")
save=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

"$sim" --seed 4 --seasons 2 --out a.vexo > a.txt 2> a.err || fail "seed 4 exited $?"
"$sim" --seed 4 --seasons 2 --out b.vexo > b.txt 2> b.err || fail "seed 4 again exited $?"
cmp -s a.txt b.txt || fail "the same seed printed differently"
cmp -s a.vexo b.vexo || fail "the same seed wrote different slot files"
[ "$(wc -l < a.txt)" -eq 4 ] || fail "expected a header, two seasons and the total: $(cat a.txt)"
grep -q '^total: 2 seasons' a.txt || fail "no total line"
grep -q '^time: ' a.err || fail "no time on standard error"
"$save" check slot a.vexo > check.txt || fail "rallymoor-save check found: $(cat check.txt)"
"$save" dump slot a.vexo > a.json || fail "rallymoor-save could not read the slot"
grep -q '"TeamName": "シム"' a.json || fail "the slot is not the team シム"
"$sim" --seed 5 --seasons 2 > c.txt 2>/dev/null
cmp -s a.txt c.txt && fail "seeds 4 and 5 printed the same game"

# --history: the game's history file, a row per season that says what the
# table says in the columns they share.
"$sim" --seed 4 --seasons 3 --money 1000000 --history h.csv > h.txt 2>/dev/null || fail "--history exited $?"
[ "$(head -c 3 h.csv | od -An -tx1 | tr -d ' ')" = "efbbbf" ] || fail "the history has no byte-order mark"
[ "$(wc -l < h.csv)" -eq 4 ] || fail "expected a header and three seasons in the history"
table=$(sed -n '2,4p' h.txt | awk '{print $1","$2","$3","$4","$5","$6","$7}')
rows=$(tail -n 3 h.csv | tr -d '\r' | cut -d, -f1-7)
[ "$table" = "$rows" ] || fail "the history and the table disagree: $table / $rows"

# A game at another difficulty names it at the end of its history.
"$sim" --seed 4 --seasons 1 --difficulty easy --history e.csv > /dev/null 2>&1 || fail "--difficulty exited $?"
[ "$(tail -n 1 e.csv | tr -d '\r')" = "難易度,やさしい" ] || fail "the easy history does not say so: $(tail -n 1 e.csv)"

# The survival table, and one seed's money by season.
"$sim" --seeds 1-2 --seasons 2 --jobs 1 --money-of 2 > m.txt 2>/dev/null || fail "--money-of exited $?"
grep -q '^played all 2 seasons: ' m.txt || fail "no survival table: $(cat m.txt)"
grep -q '^seed 2: season level money$' m.txt || fail "no money by season: $(cat m.txt)"

"$sim" --seeds 1-3 --seasons 1 --jobs 1 --csv one.csv > one.txt 2>/dev/null || fail "--seeds with one job"
"$sim" --seeds 1-3 --seasons 1 --jobs 2 --csv two.csv > two.txt 2>/dev/null || fail "--seeds with two jobs"
cmp -s one.txt two.txt || fail "one and two jobs printed differently"
cmp -s one.csv two.csv || fail "one and two jobs wrote different CSV"
[ "$(head -1 one.csv)" = "seed,season,level,money,players,wins,losses,prize" ] || fail "CSV header"
[ "$(wc -l < one.csv)" -eq 4 ] || fail "expected three season lines in the CSV"

# --out and --csv write through a link and into a pipe or a device, never
# replacing them; a pipe nobody reads is one line of error, not a wait.
ln -s seasons.csv link.csv
"$sim" --seeds 1-3 --seasons 1 --jobs 1 --csv link.csv > /dev/null 2>&1 || fail "--csv through a link"
[ -L link.csv ] && cmp -s seasons.csv one.csv || fail "--csv replaced the link or wrote elsewhere"
mkfifo pipe.csv
timeout 10 "$sim" --seeds 1-3 --seasons 1 --csv pipe.csv > /dev/null 2> err.txt; rc=$?
[ $rc -eq 1 ] || fail "--csv onto a pipe nobody reads exited $rc"
[ "$(grep -c 'rallymoor-sim: cannot write pipe.csv: a pipe that nothing reads' err.txt)" -eq 1 ] ||
    fail "--csv onto a pipe: $(cat err.txt)"
[ -p pipe.csv ] || fail "--csv replaced the pipe"
if mknod null c 1 3 2> /dev/null; then  # as root: a null device of our own
    "$sim" --seed 4 --seasons 1 --out null > /dev/null 2>&1 || fail "--out onto a null device"
    [ -c null ] || fail "--out replaced the null device"
fi

"$sim" match --code 3 --level 120 --quick-at 1 --count 10 > quick.json || fail "match --quick-at 1"
grep -q '"ticks_mean": 0' quick.json || fail "a quick result at bout 1 took ticks: $(cat quick.json)"

# A failure to write is one line on stderr saying what failed, and exit 1.
one_failure_line() {  # what the line must name, then the command
    local what=$1
    shift
    "$@" > /dev/null 2> err.txt
    rc=$?
    [ $rc -eq 1 ] || fail "'$*' exited $rc, not 1"
    [ "$(wc -l < err.txt)" -eq 1 ] || fail "'$*' wrote more than one line on stderr: $(cat err.txt)"
    grep -q "^rallymoor-sim: .*$what" err.txt || fail "'$*' did not name $what: $(cat err.txt)"
}
if [ -w /dev/full ]; then
    for args in "--seed 1 --seasons 1" "--seeds 1-2 --seasons 1" "match --code 1 --level 100 --count 2"; do
        # shellcheck disable=SC2086
        "$sim" $args > /dev/full 2> err.txt
        rc=$?
        [ $rc -eq 1 ] || fail "'$args' onto a full disk exited $rc, not 1"
        [ "$(cat err.txt)" = "rallymoor-sim: cannot write standard output: No space left on device" ] ||
            fail "'$args' onto a full disk said: $(cat err.txt)"
    done
fi
one_failure_line "missing/seeds.png" "$sim" --seeds 1-2 --seasons 1 --plot missing/seeds.png
one_failure_line "missing/seeds.csv" "$sim" --seeds 1-2 --seasons 1 --csv missing/seeds.csv
one_failure_line "missing/a.vexo" "$sim" --seed 1 --seasons 1 --out missing/a.vexo
one_failure_line "missing/h.csv" "$sim" --seed 1 --seasons 1 --history missing/h.csv

# A running game's Data folder is refused as rallymoor-save refuses it (its
# next save would keep the simulator's record as the slot's backup): by its
# name, through a link to a file in it and through a linked folder; one line,
# exit 2, nothing printed or written. With the game gone, both are written.
mkdir Data
: > Data/Rallymoor.lock
ln -s Data/Save0.Vexo linked.vexo
ln -s Data LinkedData
for args in "--out Data/Save0.Vexo" "--out linked.vexo" "--history LinkedData/Save0.history.csv" \
            "--out free.vexo --history Data/Save0.history.csv"; do
    # shellcheck disable=SC2086
    flock Data/Rallymoor.lock "$sim" --seed 4 --seasons 1 $args > out.txt 2> err.txt; rc=$?
    [ $rc -eq 2 ] || fail "'$args' into a running game's folder exited $rc, not 2"
    [ "$(wc -l < err.txt)" -eq 1 ] &&
        grep -q '^rallymoor-sim: .*: a running game uses .*Data (.*Data/Rallymoor.lock is locked); quit the game first$' err.txt ||
        fail "'$args' into a running game's folder said: $(cat err.txt)"
    [ -s out.txt ] && fail "'$args' played the game all the same"
done
[ "$(ls Data)" = "Rallymoor.lock" ] || fail "a file was written into a running game's folder: $(ls Data)"
[ ! -e free.vexo ] || fail "--out was written although --history was refused"
"$sim" --seed 4 --seasons 1 --out linked.vexo --history LinkedData/Save0.history.csv > /dev/null 2>&1 ||
    fail "--out and --history once the game has quit"
[ -L linked.vexo ] && [ -s Data/Save0.Vexo ] || fail "--out through the link wrote nothing"
[ -s Data/Save0.history.csv ] || fail "--history through the linked folder wrote nothing"

# The limit of --seeds is named.
"$sim" --seeds 0-1000000 > /dev/null 2> err.txt
grep -q 'at most 1000000 seeds' err.txt || fail "--seeds 0-1000000 did not name the limit: $(cat err.txt)"
"$sim" --seeds 1000-1000 --seasons 1 > /dev/null 2>&1 || fail "--seeds of one seed"

bad=(
    "--seed" "--seed -1" "--seed x" "--seasons 0" "--seasons 100" "--seasons 3x" "--out" "--history" "--frobnicate"
    "--seeds 5-4" "--seeds 0-1000000" "--seeds 1-2 --jobs 0" "--seeds 1-2 --seasons 0" "--seeds x"
    "match --code 99 --level 100" "match --code 14 --level 100" "match --code 1 --level 256"
    "match --code 1 --level -1" "match --code 1 --level 100 --count 0" "match --code 1 --level 100 --count -5"
    "match --level 100" "match --code 1" "match --code 1 --level 100 --position 2"
    "match --code 1 --level 100 --quick-at 6" "match --code 1 --level 100 --bogus"
    "--difficulty medium" "--difficulty" "--without" "--without nothing" "--seeds 1-3 --money-of 9"
)
for args in "${bad[@]}"; do
    # shellcheck disable=SC2086
    "$sim" $args > out.txt 2> err.txt
    rc=$?
    [ $rc -eq 2 ] || fail "'$args' exited $rc, not 2"
    [ "$(wc -l < err.txt)" -eq 1 ] && grep -q '^rallymoor-sim: .* (see rallymoor-sim --help)$' err.txt ||
        fail "'$args' did not say what was wrong in one line: $(cat err.txt)"
    [ -s out.txt ] && fail "'$args' printed on standard output"
done
echo "sim tool: all passed"
