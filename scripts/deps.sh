#!/usr/bin/env bash
# What Rallymoor needs on a fresh Debian 12, as root:
#   deps.sh           building and playing the game (what scripts/play.sh
#                     needs; the test and benchmark libraries too, as the
#                     build folder is configured with them)
#   deps.sh test      also what the test command builds with: Qt Charts for
#                     the simulator's picture, clang for the fuzzers and the
#                     sanitizer build
#   deps.sh checkers  also the package's checkers (desktop-file-validate,
#                     appstreamcli, lintian), which the test command installs
#                     while it builds
#   deps.sh bench     also a display and its tools for the benchmarks that
#                     need one (xvfb-run, xdotool, import)
# Several may be given.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
pkgs=(build-essential cmake ninja-build pkg-config help2man
      qt6-base-dev qt6-charts-dev qt6-multimedia-dev qt6-svg-dev libqt6opengl6-dev qt6-translations-l10n libgl-dev fonts-noto-cjk
      qt6-tools-dev qt6-l10n-tools
      libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev)
for group in "$@"; do
  case $group in
    test) pkgs+=(clang libclang-rt-14-dev) ;;
    checkers) pkgs+=(desktop-file-utils appstream lintian) ;;
    bench) pkgs+=(xvfb xauth xdotool imagemagick x11-xserver-utils) ;;
    *) echo "usage: deps.sh [test] [checkers] [bench]" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
