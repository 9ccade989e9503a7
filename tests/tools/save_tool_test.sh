#!/usr/bin/env bash
# rallymoor-save end to end: dump then pack gives back the same bytes, check
# exits 1 only on findings, pack writes into devices and through links without
# replacing them, refuses a slot the game refuses (unless forced) and the Data
# folder of a running game, and every error is one line on stderr, a non-zero
# exit and no file written.
set -uo pipefail
tool=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }
size() { stat -c %s "$1"; }

# A named game a week into its first season.
cat > game.json <<'JSON'
{
  "TeamName": "テニス部", "YourName": "監督", "Shikin": 2500, "Level": 1,
  "Items": [0, 3, 4, 0, 0, 0, 0],
  "Players": [
    {"NameNum": [1, 2], "Point": [200, 100, 90, 80, 70, 60, 50, 0, 40], "Skill": [200], "Age": -25, "PaySlary": 400, "Regular": 1},
    {"NameNum": [3, 4], "Point": [150, 60, 70, 80, 90, 100, 110, 1, 0], "Skill": [200, 12], "Age": -21, "PaySlary": 350, "Regular": 2, "PracMenu": 3},
    {"NameNum": [45, 9], "Point": [200, 40, 40, 40, 40, 40, 40, 0, 100], "Skill": [200], "Age": -29, "PaySlary": 300, "Regular": 3},
    {"NameNum": [50, 66], "Point": [180, 150, 150, 150, 150, 150, 150, 0, 7], "Skill": [200], "Age": -20, "PaySlary": 500, "Regular": 4, "Trouble": 2},
    {"NameNum": [7, 8], "Point": [200, 120, 110, 100, 90, 80, 70, 0, 60], "Skill": [200], "Age": -24, "PaySlary": 420, "Regular": 5, "Breaking": -1},
    {"NameNum": [9, 10], "Point": [200, 41, 42, 43, 44, 45, 46, 1, 55], "Skill": [200], "Age": -22, "PaySlary": 310}
  ],
  "Coaches": [{},
    {"NameNum": [3, 4], "Point": [0, 30, 0], "PaySlary": 450, "Elects": -1},
    {"NameNum": [5, 6], "Point": [0, 60, 0], "PaySlary": 800},
    {"NameNum": [7, 8], "Point": [0, 80, 0], "PaySlary": 1000},
    {"NameNum": [9, 10], "Point": [0, 100, 0], "PaySlary": 3000},
    {"NameNum": [11, 12], "Point": [0, 125, 0], "PaySlary": 5000},
    {"NameNum": [13, 14], "Point": [0, 145, 0], "PaySlary": 8000},
    {"NameNum": [15, 16], "Point": [0, 170, 0], "PaySlary": 10000},
    {"NameNum": [17, 18], "Point": [0, 200, 0], "PaySlary": 15000},
    {"NameNum": [19, 20], "Point": [0, 230, 0], "PaySlary": 30000},
    {"NameNum": [21, 22], "Point": [0, 252, 0], "PaySlary": 100000}
  ],
  "Games": [{"Wins": 1, "Shokin": 30}, {"Matchble": -1, "Always": -1}, {}, {}, {}, {"Wins": 1, "Shokin": 30}],
  "CoatData": [
    {"CoatKind": 8, "CoatCondi": 1000}, {"CoatKind": 8, "CoatCondi": 1000}, {"CoatKind": 1, "CoatCondi": 960},
    {"CoatKind": 11, "CoatCondi": 25}, {"CoatKind": 8, "CoatCondi": 1000}, {"CoatKind": 6, "CoatCondi": 1000},
    {"CoatKind": 8, "CoatCondi": 1000}, {"CoatKind": 8, "CoatCondi": 1000}, {"CoatKind": 8, "CoatCondi": 1000}
  ],
  "Diary": [{"week": 14, "column": 0, "Kind": 1, "Activates": 6}, {"week": 57, "Kind": 10}, {"week": 84, "Kind": 15}],
  "Wilds": {"Tenant": [2, 0, 0], "DateData": 15, "WeatherData": 2, "TimesDate": 6, "CoachPoint": 120, "TennantYuchi": 15000},
  "Lasts": {"LastY": 3000, "LastM": 3000},
  "CommentData": ["山田(3)　", "", ""]
}
JSON

"$tool" pack slot game.json Save0.Vexo || fail "pack of a good game"
# 30,678 + テニス部 (8) + 監督 (4) + 山田(3)　 (9)
[ "$(size Save0.Vexo)" -eq 30699 ] || fail "slot size $(size Save0.Vexo)"
out=$("$tool" check slot Save0.Vexo) || fail "check of a good game: $out"
[ -z "$out" ] || fail "check printed for a good game: $out"

"$tool" dump slot Save0.Vexo > dump.json || fail "dump slot"
grep -q '"TeamName": "テニス部"' dump.json || fail "dump lacks the team name"
"$tool" pack slot dump.json again.Vexo || fail "pack of a dump"
cmp Save0.Vexo again.Vexo || fail "dump then pack changed the slot bytes"
"$tool" dump slot again.Vexo | cmp - dump.json || fail "second dump differs"

cat > settings.json <<'JSON'
{"Versions": 1.14, "GameNumber": 2, "GameSpeed": 20, "FormPosition": [[1500, 1200], [0, -30]],
 "FormVisible": [0, -1, -1], "FormSize": [9600, 7200, 2], "ChangeNum": "Vexo"}
JSON
"$tool" pack settings settings.json SaveData.Vexo || fail "pack settings"
[ "$(size SaveData.Vexo)" -eq 1386 ] || fail "settings size $(size SaveData.Vexo)"
"$tool" dump settings SaveData.Vexo > settings-dump.json || fail "dump settings"
grep -q '"Versions": 1.14,' settings-dump.json || fail "settings version not shown as 1.14"
"$tool" pack settings settings-dump.json SaveData2.Vexo || fail "pack settings dump"
cmp SaveData.Vexo SaveData2.Vexo || fail "dump then pack changed the settings bytes"

# The file the game creates empty is a free slot: it dumps, and checks clean.
: > Save1.Vexo
"$tool" dump slot Save1.Vexo > /dev/null || fail "dump of an empty file"
"$tool" check slot Save1.Vexo > /dev/null || fail "check of an empty file"

# A damaged game, written only when forced: findings on stdout, exit 1.
sed 's/"DateData": 15/"DateData": 5000/' game.json > damaged.json
"$tool" pack slot --force damaged.json Save2.Vexo || fail "forced pack of a damaged game"
out=$("$tool" check slot Save2.Vexo); rc=$?
[ $rc -eq 1 ] || fail "check of a damaged game exited $rc"
grep -q '^Wilds.DateData = 5000: ' <<<"$out" || fail "check missed the week: $out"

# Errors: exit 2, exactly one line on stderr, nothing written.
cp Save0.Vexo before.Vexo
expect_error() {  # description, then the command
    local what=$1; shift
    "$@" > out.txt 2> err.txt; local rc=$?
    [ $rc -eq 2 ] || fail "$what: exit $rc"
    [ "$(wc -l < err.txt)" -eq 1 ] || fail "$what: stderr is not one line: $(cat err.txt)"
    grep -q '^rallymoor-save: ' err.txt || fail "$what: $(cat err.txt)"
    cmp -s Save0.Vexo before.Vexo || fail "$what: the slot changed"
}
printf '{"TeamName": "テニス部",' > broken.json
printf '{"TeamName": "😀 club"}' > emoji.json
printf '{"Level": 300}' > wide.json
printf '{"Players": [{"Age": "old"}]}' > type.json
expect_error "missing file" "$tool" dump slot missing.Vexo
expect_error "directory" "$tool" dump slot .
expect_error "check missing" "$tool" check slot missing.Vexo
expect_error "missing JSON" "$tool" pack slot missing.json Save0.Vexo
expect_error "bad JSON" "$tool" pack slot broken.json Save0.Vexo
expect_error "no CP932" "$tool" pack slot emoji.json Save0.Vexo
grep -q 'TeamName: CP932 cannot hold U+1F600' err.txt || fail "emoji message: $(cat err.txt)"
expect_error "too wide" "$tool" pack slot wide.json Save0.Vexo
grep -q 'Level: 300 does not fit' err.txt || fail "width message: $(cat err.txt)"
expect_error "wrong type" "$tool" pack slot type.json Save0.Vexo
grep -q 'Players\[0\].Age: expected a whole number' err.txt || fail "type message: $(cat err.txt)"
# Hostile input: a number no double holds, arrays nested 100,000 deep, a
# character CP932 would give back as another, files that are not files.
printf '{"Shikin": 1e400}' > huge.json
python3 -c "print('{\"TeamName\": ' + '['*100000 + ']'*100000 + '}')" > deep.json
printf '{"TeamName": "¥100"}' > yen.json
mkfifo pipe.Vexo
ln -s /dev/zero zero.Vexo
head -c 1048577 /dev/zero > large.Vexo
expect_error "number overflow" "$tool" pack slot huge.json Save0.Vexo
expect_error "deep arrays" "$tool" pack slot deep.json Save0.Vexo
grep -q 'TeamName: expected a text, found \[\[\[' err.txt || fail "deep message: $(cat err.txt)"
expect_error "deep arrays on stdin" "$tool" pack slot - Save0.Vexo < deep.json
expect_error "one-way character" "$tool" pack slot yen.json Save0.Vexo
grep -q 'TeamName: CP932 cannot hold U+00A5 (¥), which would read back as U+005C (\\)' err.txt ||
    fail "one-way message: $(cat err.txt)"
for odd in pipe.Vexo zero.Vexo large.Vexo; do
    expect_error "dump $odd" timeout 10 "$tool" dump slot $odd
    expect_error "check $odd" timeout 10 "$tool" check slot $odd
    expect_error "pack from $odd" timeout 10 "$tool" pack slot $odd Save0.Vexo
done
rm pipe.Vexo zero.Vexo large.Vexo
expect_error "no folder" "$tool" pack slot game.json nowhere/Save0.Vexo

# Records the game refuses are not written, and the reasons are the check's.
sed 's/"Level": 1,/"Level": 200,/' game.json > level.json
sed 's/"Shikin": 2500,/"Shikin": 2000000000,/' game.json > rich.json
sed 's/"DateData": 15,/"DateData": 4765,/' game.json > late.json
expect_error "Level 200" "$tool" pack slot level.json Save0.Vexo
grep -q 'refuses this slot (--force writes it all the same): Level = 200: team level outside 1..5$' err.txt ||
    fail "Level message: $(cat err.txt)"
expect_error "money 2,000,000,000" "$tool" pack slot rich.json Save0.Vexo
grep -q 'Shikin = 2000000000: money above 1,000,000,000$' err.txt || fail "money message: $(cat err.txt)"
expect_error "after the last week" "$tool" pack slot late.json Save0.Vexo
grep -q 'Wilds.DateData = 4765: week of a game outside 13..4764$' err.txt || fail "week message: $(cat err.txt)"
"$tool" pack --force slot level.json forced.Vexo || fail "--force before the kind"
"$tool" check slot forced.Vexo > /dev/null; [ $? -eq 1 ] || fail "the forced slot checks clean"

# A running game holds its Data folder: nothing is written there, forced or not,
# also through a link; with the game gone, the lock file no longer stands in the way.
mkdir Data
cp Save0.Vexo Data/Save0.Vexo
: > Data/Rallymoor.lock
ln -s Data/Save0.Vexo linked.Vexo
ln -s Data/Save2.Vexo dangling.Vexo  # the write would make the file it leads to
for target in Data/Save0.Vexo linked.Vexo dangling.Vexo Data/Save1.Vexo; do
    flock Data/Rallymoor.lock "$tool" pack --force slot rich.json $target 2> err.txt; rc=$?
    [ $rc -eq 2 ] || fail "pack into a running game's $target: exit $rc"
    grep -q '^rallymoor-save: .*: a running game uses .*Data (.*Data/Rallymoor.lock is locked); quit the game first$' err.txt ||
        fail "running game message: $(cat err.txt)"
done
cmp -s Data/Save0.Vexo Save0.Vexo || fail "a running game's slot changed"
[ ! -e Data/Save1.Vexo ] && [ ! -e Data/Save2.Vexo ] || fail "a slot was made in a running game's folder"
"$tool" pack slot game.json Data/Save1.Vexo || fail "pack once the game has quit"

# Devices, pipes and links are written into, never replaced by a file.
"$tool" pack slot game.json /dev/stdout | cmp -s - Save0.Vexo || fail "pack onto /dev/stdout, a pipe"
"$tool" pack slot game.json /dev/stdout > stdout.Vexo || fail "pack onto /dev/stdout, a file"
cmp -s stdout.Vexo Save0.Vexo || fail "pack onto /dev/stdout wrote other bytes into the file"
"$tool" pack slot game.json linked.Vexo || fail "pack through a link"
[ -L linked.Vexo ] || fail "pack replaced the link"
mkfifo unread.Vexo
expect_error "pipe nobody reads" timeout 10 "$tool" pack slot game.json unread.Vexo
grep -q 'a pipe that nothing reads' err.txt || fail "pipe message: $(cat err.txt)"
[ -p unread.Vexo ] || fail "pack replaced the pipe"
rm unread.Vexo
# As root, a null device of our own: a write that replaced it harms nothing else.
if mknod null c 1 3 2> /dev/null; then
    "$tool" pack slot game.json null || fail "pack onto a null device"
    [ -c null ] || fail "pack replaced the null device"
    rm null
fi
expect_error "bad JSON, new file" "$tool" pack settings broken.json New.Vexo
[ ! -e New.Vexo ] || fail "a refused pack created its file"
ls | grep -q '\.Vexo\.' && fail "a temporary file was left: $(ls)"

"$tool" > /dev/null 2>&1; [ $? -eq 2 ] || fail "no arguments"
"$tool" check settings SaveData.Vexo > /dev/null 2>&1; [ $? -eq 2 ] || fail "check settings"
"$tool" dump game Save0.Vexo > /dev/null 2>&1; [ $? -eq 2 ] || fail "unknown record"
echo "rallymoor-save: all end-to-end checks passed"
