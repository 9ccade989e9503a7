#!/usr/bin/env bash
# Makes the Debian packages in a built folder (build/release) and checks what
# they ship: the launcher with desktop-file-validate, the AppStream metainfo
# with appstreamcli validate, and both packages with lintian, where any error
# or warning fails. A checker that is not installed is skipped with a note;
# the test command's install step installs all three.
#   check_package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build/release}
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

rm -f "$dir"/rallymoor*.deb
if ! (cd "$dir" && cpack -G DEB > "$tree/cpack.log" 2>&1); then
    cat "$tree/cpack.log"
    echo "package: cpack failed" >&2
    exit 1
fi
debs=("$dir"/rallymoor*.deb)
echo "package: ${debs[*]}"
dpkg-deb -x "$dir"/rallymoor_*.deb "$tree/game"

present() {  # tool: true when it is installed, otherwise says it is skipped
    command -v "$1" > /dev/null && return 0
    echo "package: $1 is not installed, its check is skipped"
    return 1
}
# The icon at each size the theme looks for, and as one scalable drawing.
icons="$tree/game/usr/share/icons/hicolor"
for size in 16 22 24 32 48 64 128 256; do
    [ -s "$icons/${size}x${size}/apps/rallymoor.png" ] || { echo "package: no ${size}x${size} icon" >&2; exit 1; }
done
grep -q '<svg' "$icons/scalable/apps/rallymoor.svg" 2> /dev/null || { echo "package: no scalable icon" >&2; exit 1; }
echo "package: the icon at every size of the theme and scalable"
if present desktop-file-validate; then
    desktop-file-validate "$tree"/game/usr/share/applications/*.desktop
    echo "package: the launcher is valid"
fi
if present appstreamcli; then
    appstreamcli validate --no-net "$tree"/game/usr/share/metainfo/*.metainfo.xml
fi
if present lintian; then
    # Run as root (as the test command is) lintian says it would rather not.
    lintian --fail-on error,warning "${debs[@]}" 2> >(grep -v 'running with root privileges' >&2)
    echo "package: lintian found no error and no warning"
    # Its hardening notes are only informational, so they are asked for by name.
    hardening=$(lintian --tags hardening-no-bindnow,hardening-no-fortify-functions,hardening-no-pie,hardening-no-relro \
                "${debs[@]}" 2> /dev/null || true)
    if [ -n "$hardening" ]; then
        echo "$hardening"
        echo "package: a program is built without Debian's hardening" >&2
        exit 1
    fi
    echo "package: lintian finds every program hardened (FORTIFY, relro, bind now, PIE)"
fi
# lintian has no word on the stack protector: each program calls its check.
dpkg-deb -x "$dir"/rallymoor-tools_*.deb "$tree/tools"
for program in "$tree"/game/usr/games/rallymoor "$tree"/tools/usr/bin/rallymoor-save "$tree"/tools/usr/bin/rallymoor-sim; do
    readelf --dyn-syms --wide "$program" > "$tree/symbols"
    if ! grep -q '__stack_chk_fail' "$tree/symbols"; then
        echo "package: $(basename "$program") is built without a stack protector" >&2
        exit 1
    fi
done
echo "package: every program is built with a stack protector"
