#!/usr/bin/env bash
# The test command: installs what is needed, builds, and runs every check,
# each step timed (wall and CPU seconds) with a summary at the end:
#   install  what the build needs (deps.sh test)
#   build    game, tools, tests, benchmarks, manual pages (build/release, shared with play.sh)
#   ctest    unit, window, tool and command-line tests
#   checkers the wait for the package's checkers, installed beside the build
#            (their CPU time shows in the step during which that install ended)
#   package  the Debian packages, checked by desktop-file-validate, appstreamcli and lintian
#   fuzz     the save loader's and the JSON import's fuzzers, a fixed number of inputs each
#   asan     the rule tests under AddressSanitizer and UndefinedBehaviorSanitizer (build/asan)
#   soak     at least fourteen whole simulated games under the same sanitizers (build/asan)
set -euo pipefail
cd "$(dirname "$0")/.."

times_file=$(mktemp)
export XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$times_file" "$XDG_RUNTIME_DIR"' EXIT

cpu=0
read_cpu() {  # cpu <- user + system seconds of every child that has ended
    times > "$times_file"
    cpu=$(awk 'NR == 2 { n = split($0, t, /[ms ]+/); print int(t[1] * 60 + t[2] + t[3] * 60 + t[4]) }' "$times_file")
}
summary=()
step() {  # name, then the command
    local name=$1 start=$SECONDS before
    shift
    echo "== $name"
    read_cpu
    before=$cpu
    "$@"
    read_cpu
    summary+=("$(printf '%-8s %4d s wall %5d s CPU' "$name" $((SECONDS - start)) $((cpu - before)))")
    echo "== ${summary[-1]}"
}

checkers_log=build/checkers-install.log
checkers_installed() {  # the install started beside the build, waited for
    if ! wait "$checkers"; then
        cat "$checkers_log"
        echo "installing the package's checkers failed" >&2
        return 1
    fi
}

step install bash scripts/deps.sh test
# The package's checkers are needed only at the package step: they install
# (mostly waiting on the network and the disk) while the build runs.
mkdir -p build
bash scripts/deps.sh checkers > "$checkers_log" 2>&1 &
checkers=$!
step build bash scripts/build.sh
step ctest env QT_QPA_PLATFORM=offscreen ctest --test-dir build/release --output-on-failure -j "$(nproc)"
step checkers checkers_installed
step package bash scripts/check_package.sh build/release
step fuzz bash scripts/fuzz.sh
step asan bash scripts/asan_rules.sh
step soak bash scripts/soak.sh

echo "== all passed"
printf '%s\n' "${summary[@]}"
