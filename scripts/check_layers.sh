#!/usr/bin/env bash
# Fails when a source file includes a header it may not reach (the graph is
# drawn in docs/architecture.md), or when a rules folder includes Qt.
#   check_layers.sh [ROOT]      check the tree at ROOT (default: the repository)
#   check_layers.sh --self-test plant a wrong include in a copy and expect a failure
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)

# Rules folders, lowest first: each may include itself and those before it.
rules=(core grounds players office matches season game)

allowed_for() {  # folder of a file -> space-separated folders it may include
    local dir=$1 r out=""
    for r in "${rules[@]}"; do
        out+="$r "
        if [ "$r" = "$dir" ]; then echo "$out"; return; fi
    done
    case $dir in
        sound) echo "core sound" ;;
        ui) echo "${rules[*]} sound ui" ;;
        */windows) echo "${rules[*]} ui $dir" ;;
        shell) echo "${rules[*]} sound ui shell ${rules[*]/%//windows}" ;;
        tools) echo "${rules[*]} sound tools" ;;
        *) echo "" ;;
    esac
}

# sound is plain C++ too, over core alone, beside the rules rather than in them.
is_rules() { local r; for r in "${rules[@]}" sound; do [ "$r" = "$1" ] && return 0; done; return 1; }

check() {
    local root=$1 bad=0 file dir target tdir allowed
    cd "$root"
    while IFS= read -r file; do
        dir=$(dirname "$file")
        allowed=$(allowed_for "$dir")
        if [ -z "$allowed" ]; then
            echo "layers: $file lies in a folder the graph does not know ($dir)"
            bad=1
            continue
        fi
        while IFS= read -r target; do
            tdir=$(dirname "$target")
            [ "$tdir" = "." ] && continue  # a generated or same-folder file
            if [[ " $allowed " != *" $tdir "* ]]; then
                echo "layers: $file includes $target ($dir may not reach $tdir)"
                bad=1
            fi
        done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
        # The frame is reached through ChildHost: neither the window framework
        # nor a subject's window includes it.
        case $file in
            */windows/* | ui/child_window.* | ui/window_registry.* | ui/placed_dialog.* | ui/window_places.*)
                if grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*"ui/main_window.h"' "$file"; then
                    echo "layers: $file includes the frame (ui/main_window.h); ask ChildHost instead"
                    bad=1
                fi ;;
        esac
        if is_rules "$dir" && grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
            echo "layers: $file is a rules file and includes Qt"
            bad=1
        fi
    done < <(find core grounds players office matches season game sound ui shell tools \
                  -name '*.h' -o -name '*.cpp' | sort)
    return $bad
}

if [ "${1:-}" = "--self-test" ]; then
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    cp -r "$here"/{core,grounds,players,office,matches,season,game,sound,ui,shell,tools} "$tmp"/
    check "$tmp" >/dev/null || { echo "layers: self-test: the clean tree already fails"; exit 1; }
    echo '#include "season/clock.h"' >> "$tmp/core/calendar.cpp"
    if check "$tmp" >/dev/null; then echo "layers: self-test: a core file reaching up went unnoticed"; exit 1; fi
    sed -i '$d' "$tmp/core/calendar.cpp"
    echo '#include <QString>' >> "$tmp/players/team_queries.cpp"
    if check "$tmp" >/dev/null; then echo "layers: self-test: Qt in a rules file went unnoticed"; exit 1; fi
    sed -i '$d' "$tmp/players/team_queries.cpp"
    echo '#include "players/windows/player_details_window.h"' >> "$tmp/ui/fonts.cpp"
    if check "$tmp" >/dev/null; then echo "layers: self-test: ui reaching a subject's window went unnoticed"; exit 1; fi
    sed -i '$d' "$tmp/ui/fonts.cpp"
    echo '#include "sound/sound_mixer.h"' >> "$tmp/season/clock.cpp"
    if check "$tmp" >/dev/null; then echo "layers: self-test: a rule reaching the sound went unnoticed"; exit 1; fi
    sed -i '$d' "$tmp/season/clock.cpp"
    echo '#include "ui/fonts.h"' >> "$tmp/ui/window_registry.cpp"
    echo '#include "ui/main_window.h"' >> "$tmp/ui/window_registry.cpp"
    if check "$tmp" >/dev/null; then echo "layers: self-test: the window framework reaching the frame went unnoticed"; exit 1; fi
    echo "layers: self-test passed"
    exit 0
fi

check "${1:-$here}" && echo "layers: every include follows the graph"
