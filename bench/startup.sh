#!/usr/bin/env bash
# Time from starting the program to its title window being mapped, under a
# display (run with xvfb-run -a). Usage: bench/startup.sh build/release/rallymoor [runs]
set -euo pipefail
prog=${1:-build/release/rallymoor}
runs=${2:-10}
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$prog" >/dev/null 2>&1 &
  pid=$!
  # Poll often: xdotool's own --sync waits half a second between looks.
  until xdotool search --onlyvisible --name 'Rallymoor！！' >/dev/null 2>&1; do sleep 0.01; done
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000000 )) ms"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
done
