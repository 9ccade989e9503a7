#!/usr/bin/env bash
# Every text the player reads is in the English catalogue and translated,
# and no Japanese reaches the screen from outside a marker. Each subject
# folder (with its windows/) has its catalogue translations/en/<folder>.ts.
#
#   check_texts.sh [FOLDER...]            both checks (default: every folder)
#   check_texts.sh catalogue [FOLDER...]  lupdate reads the code into a copy of
#                                         the committed catalogue: fails on a text
#                                         missing from it, an unfinished or Japanese
#                                         translation, an entry the code no longer
#                                         has, places (%1 …) that differ
#   check_texts.sh literals [FOLDER...]   fails on a Japanese string literal outside
#                                         RM_TEXT/tr()/translate() and not kept in
#                                         translations/kept/<folder>.txt (a folder in
#                                         translations/pending.txt is only listed)
#   check_texts.sh terms                  fails on a translation (or a line of the
#                                         English help page) using a form the terms
#                                         table translations/en/terms.tsv forbids
#                                         (one English name per thing)
#   check_texts.sh terms-self-test        plants each forbidden form of the table in
#                                         a catalogue of its own and expects the
#                                         terms check to fail on it
#   check_texts.sh update FOLDER...       writes the code's texts into the committed
#                                         catalogues (new ones unfinished, gone ones
#                                         dropped), to be translated next
#
# The checking program is built with the tests: TEXT_CHECK names it, else
# build/dev/tests/text_check. LUPDATE names lupdate, else the one on the PATH
# or Qt 6's in /usr/lib/qt6/bin.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
all=(core grounds players office matches season game ui shell)

mode=both
case ${1:-} in
    catalogue | literals | update | terms | terms-self-test) mode=$1; shift ;;
esac
folders=("$@")
[ ${#folders[@]} -gt 0 ] || folders=("${all[@]}")
for f in "${folders[@]}"; do
    [ -d "$repo/$f" ] || { echo "no such folder: $f" >&2; exit 2; }
done
if [ "$mode" = update ] && [ $# -eq 0 ]; then
    echo "$mode: name the folders" >&2
    exit 2
fi

lupdate=${LUPDATE:-$(command -v lupdate || true)}
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
tool=${TEXT_CHECK:-$repo/build/dev/tests/text_check}

# The marker of the rules is lupdate's QT_TRANSLATE_NOOP under another name.
# Headers first, and the repository on the include path: a window's class
# must be known (with its namespace) before its member functions are read,
# or their tr() would be filed under the wrong context.
lupdate_into() {  # folder ts-file [extra options]
    local folder=$1 ts=$2 file
    shift 2
    local files=()
    for file in "$repo/$folder"/*.h "$repo/$folder"/windows/*.h "$repo/$folder"/*.cpp "$repo/$folder"/windows/*.cpp; do
        [ -f "$file" ] && files+=("$file")
    done
    "$lupdate" -silent -locations none -no-ui-lines -source-language ja -target-language en -I "$repo" \
        -tr-function-alias QT_TRANSLATE_NOOP+=RM_TEXT,QT_TRANSLATE_NOOP3+=RM_TEXT_NOTE \
        "$@" "${files[@]}" -ts "$ts"
}

status=0
if [ "$mode" = update ]; then
    mkdir -p "$repo/translations/en"
    for folder in "${folders[@]}"; do
        lupdate_into "$folder" "$repo/translations/en/$folder.ts" -no-obsolete
        echo "translations/en/$folder.ts: $(grep -c 'type="unfinished"' "$repo/translations/en/$folder.ts" || true) to translate"
    done
    exit 0
fi

[ -x "$tool" ] || { echo "build the checking program first: cmake --build build/dev --target text_check" >&2; exit 2; }

terms=$repo/translations/en/terms.tsv
help_en=$repo/docs/help/index.en.html
if [ "$mode" = terms ]; then
    "$tool" terms "$terms" "$repo"/translations/en/*.ts "$help_en"
    exit $?
fi
if [ "$mode" = terms-self-test ]; then
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    catalogue() {  # translation → a catalogue of one message
        local t=${1//&/&amp;}
        t=${t//</&lt;}
        printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="en" sourcelanguage="ja">\n<context>\n    <name>planted</name>\n    <message>\n        <source>試し</source>\n        <translation>%s</translation>\n    </message>\n</context>\n</TS>\n' "$t" >"$tmp/planted.ts"
    }
    planted=0
    while IFS= read -r forbidden; do
        [ -n "$forbidden" ] || continue
        while IFS= read -r form; do
            [ -n "$form" ] || continue
            catalogue "Before $form after"
            if "$tool" terms "$terms" "$tmp/planted.ts" >/dev/null; then
                echo "terms check passed a planted \"$form\""
                status=1
            fi
            planted=$((planted + 1))
        done < <(printf '%s\n' "$forbidden" | sed 's/ | /\n/g')
    done < <(grep -v '^#' "$terms" | tail -n +2 | cut -f5)
    # Words that only hold a forbidden form inside them, and every English and
    # short form the table gives, pass.
    given=$(grep -v '^#' "$terms" | tail -n +2 | cut -f3,4 | tr '\t\n' '  ')
    catalogue "Basement Finest Types Ageing Nationals' $given"
    "$tool" terms "$terms" "$tmp/planted.ts" || { echo "terms check failed a catalogue it should pass"; status=1; }
    [ $planted -gt 0 ] || { echo "no forbidden form planted"; status=1; }
    [ $status -ne 0 ] || echo "terms check: caught all $planted planted forms"
    exit $status
fi

if [ "$mode" != literals ]; then
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    for folder in "${folders[@]}"; do
        committed=$repo/translations/en/$folder.ts
        if [ -f "$committed" ]; then cp "$committed" "$tmp/$folder.ts"; fi
        lupdate_into "$folder" "$tmp/$folder.ts"
        "$tool" catalogue "$committed" "$tmp/$folder.ts" || status=1
    done
    [ $status -eq 0 ] || echo "The catalogue differs from the code: run scripts/check_texts.sh update FOLDER, then translate what is unfinished."
fi
if [ "$mode" != catalogue ]; then
    "$tool" literals "$repo" "${folders[@]}" || status=1
fi
if [ "$mode" = both ] && [ $# -eq 0 ]; then
    "$tool" terms "$terms" "$repo"/translations/en/*.ts "$help_en" || status=1
fi
exit $status
