#!/usr/bin/env bash
# The help pages as a build leaves them beside the program: the Japanese page
# and the English one, each showing pictures drawn in its own language, every
# picture it names there, and each page linking only to pages that exist.
#   help_pages_test.sh HELP_DIR
set -uo pipefail
help=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

for page in index.html index.en.html; do
    [[ -f $help/$page ]] || fail "$page is missing"
    pictures=$(grep -o '<img src="[^"]*"' "$help/$page" | sed 's/<img src="//; s/"$//')
    [[ $(wc -l <<< "$pictures") -ge 5 ]] || fail "$page shows fewer than five pictures"
    for src in $pictures; do
        [[ -s $help/$src ]] || fail "$page: $src is missing"
        case $page:$src in
            index.html:pictures/en/*) fail "the Japanese page shows the English $src" ;;
            index.en.html:pictures/en/*) ;;
            index.en.html:*) fail "the English page shows the Japanese $src" ;;
        esac
    done
    for link in $(grep -o 'href="[^"#:]*"' "$help/$page" | sed 's/href="//; s/"$//'); do
        [[ -f $help/$link ]] || fail "$page: the link to $link leads nowhere"
    done
done
echo "help pages: both pages and their pictures are there"
