#!/usr/bin/env bash
# Without a display the play command says so in one line that names --autoplay, and fails; it does
# not crash or hang.
#   tests/window/no_display_test.sh BINARY WORK_DIR
set -uo pipefail
binary=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy timeout 20 "$binary" --data-dir "$work/data" \
  >"$work/out.log" 2>"$work/err.log"
status=$?
if [[ $status -eq 0 || $status -ge 124 ]]; then
  echo "FAILED: exit status $status without a display"
  cat "$work/err.log"
  exit 1
fi
lines=$(grep -c -- "--autoplay" "$work/err.log")
if [[ $lines -ne 1 ]]; then
  echo "FAILED: expected one line naming --autoplay, got:"
  cat "$work/err.log"
  exit 1
fi
echo "PASSED: exit status $status: $(grep -- --autoplay "$work/err.log")"
