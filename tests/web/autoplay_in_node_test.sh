#!/usr/bin/env bash
# The browser's build plays the same games as the native one: `--autoplay` under node prints, line for
# line, what the native binary prints, for a few seeds in both modes, with and without the house ads,
# with each move policy, and for a day's daily deal. The smart hint and the solver count their budget
# in work, not time, so they too find the same moves in every build.
#   tests/web/autoplay_in_node_test.sh NATIVE_BINARY WEB_DIR
# Exits 77 (skipped) only when node or the web build is missing (emscripten not installed).
set -euo pipefail

native=$1
web=$2
script="$web/twinpath-autoplay.js"
command -v node >/dev/null || { echo "SKIPPED: node is missing (scripts/install-deps.sh installs it)"; exit 77; }
if [[ ! -f $script ]]; then
  command -v emcc >/dev/null || { echo "SKIPPED: emscripten is missing (scripts/install-deps.sh installs it)"; exit 77; }
  echo "FAILED: $script was not built"
  exit 1
fi

failures=0
runs=0
check() {
  local expected actual
  expected=$("$native" --autoplay "$@")
  # The machine's node would otherwise fetch the wasm rather than read it.
  actual=$(node --no-experimental-fetch "$script" --autoplay "$@")
  runs=$((runs + 1))
  if [[ $expected != "$actual" ]]; then
    failures=$((failures + 1))
    echo "FAILED: --autoplay $* differs between native and wasm:"
    diff <(echo "$expected") <(echo "$actual") | head -n 20 || true
  elif [[ -z $expected ]]; then
    failures=$((failures + 1))
    echo "FAILED: --autoplay $* printed nothing"
  fi
}

for seed in 1 2 3 7 20; do check --seed "$seed"; done
check --seed 4 --mode timer
check --seed 5 --games 3
check --seed 8 --rescue
check --seed 5 --policy smart
check --seed 6 --policy solver
check --daily 2026-12-25

[[ $failures -eq 0 ]] || { echo "FAILED: $failures of $runs runs differ"; exit 1; }
echo "PASSED: $runs autoplay runs print the same lines in node as natively"
