#!/usr/bin/env bash
# The three programs' command line: --help and --version print on standard
# output and exit 0 without a display, a wrong argument is one line on
# standard error and exit 2, and the game without a display (none set, or
# one that cannot be reached) says so in one line and exits 1, not with a
# core dump.
#   command_line_test.sh VERSION GAME SAVE_TOOL SIMULATOR
set -uo pipefail
version=$1
game=$(realpath "$2") save=$(realpath "$3") sim=$(realpath "$4")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

# No display of any kind, whatever the test runner set.
headless=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE)

run() {  # expected exit, then the command; leaves out.txt and err.txt
    local want=$1
    shift
    "$@" > out.txt 2> err.txt
    local rc=$?
    [ $rc -eq "$want" ] || fail "'$*' exited $rc, not $want: $(cat err.txt)"
}
one_line() {  # pattern: err.txt is that one line and nothing is on standard output
    [ "$(wc -l < err.txt)" -eq 1 ] && grep -Eq "$1" err.txt || fail "stderr is not one line like '$1': $(cat err.txt)"
    [ -s out.txt ] && fail "printed on standard output: $(cat out.txt)"
    return 0
}

options() { grep -oE -- '--[a-z][a-z-]*' "$1" | sort -u; }
for program in "$game" "$save" "$sim"; do
    name=$(basename "$program")
    for help in --help -h; do
        run 0 "${headless[@]}" LC_ALL=C.UTF-8 "$program" "$help"
        head -n 1 out.txt | grep -q "^Usage: $name " || fail "$name $help: $(head -n 3 out.txt)"
        [ -s err.txt ] && fail "$name $help wrote on stderr: $(cat err.txt)"
    done
    # The user's language: Japanese under a Japanese locale, with the same options.
    mv out.txt english.txt
    run 0 "${headless[@]}" LC_ALL= LC_MESSAGES= LANG=ja_JP.UTF-8 "$program" --help
    head -n 1 out.txt | grep -q "^使い方: $name " || fail "$name --help under ja_JP: $(head -n 1 out.txt)"
    [ "$(options english.txt)" = "$(options out.txt)" ] ||
        fail "$name: the Japanese --help lists other options: $(diff <(options english.txt) <(options out.txt) | tr '\n' ' ')"
    # Each option in the English usage has a line of its own in the options
    # (so the manual page, made from it, lists it).
    for option in $(options english.txt); do
        grep -Eq -- "^ +(-[a-z], )?$option( |$)" english.txt || fail "$name --help does not describe $option"
    done
    run 0 "${headless[@]}" "$program" --version
    [ "$(cat out.txt)" = "$name $version" ] || fail "$name --version printed '$(cat out.txt)', not '$name $version'"
done

run 2 env QT_QPA_PLATFORM=offscreen "$game" --bogus
one_line '^rallymoor: unknown argument: --bogus \(see rallymoor --help\)$'
# The same refusal without any display, and Qt's own options still pass.
run 2 "${headless[@]}" "$game" --bogus
one_line '^rallymoor: unknown argument: --bogus \(see rallymoor --help\)$'
run 2 "${headless[@]}" "$game" -style fusion stray
one_line '^rallymoor: unknown argument: stray '
run 2 "$save" frobnicate slot x.Vexo
one_line '^rallymoor-save: unknown command: frobnicate'
run 2 "$save" dump slot
one_line '^rallymoor-save: dump takes '
run 2 "$sim" --bogus
one_line '^rallymoor-sim: .*--bogus'

# No display at all, and a display nobody serves.
run 1 "${headless[@]}" "$game"
one_line '^rallymoor: no display .*DISPLAY'
free=7919
while [ -e "/tmp/.X11-unix/X$free" ]; do free=$((free + 1)); done
run 1 "${headless[@]}" DISPLAY=":$free" "$game"
one_line "^rallymoor: cannot open the game's window: .*:$free"
# A Wayland socket nobody serves and no X display: the game tries Wayland,
# then X, and says so in one line all the same.
run 1 "${headless[@]}" WAYLAND_DISPLAY="rallymoor-nobody-$$" "$game"
one_line "^rallymoor: cannot open the game's window: "
[ -e Data ] && fail "a game that could not start made its data folder"
echo "command line: all passed"
