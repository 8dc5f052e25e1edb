#!/usr/bin/env bash
# Whole-process figures of the game in a window, under Xvfb on SDL's software renderer without a GL
# driver (SDL_RENDER_DRIVER=software, SDL_FRAMEBUFFER_ACCELERATION=0), sound mixed by SDL's dummy device:
#   - start of the process to the first presented frame (median of several starts)
#   - frame time (update + draw) with a full board at 1280 x 720 (median, drawing every frame)
#   - frame time while pairs match on level 3, whose tiles slide right after each match (sparkles, the
#     shrink and the slide drawn as the loop draws them: only what changed)
#   - peak resident memory during a game (VmHWM)
#   - CPU while the main menu sits idle (share of one core over 10 s)
#   bench/window_bench.sh [BINARY]   (default: build-release/twinpath, else build/twinpath)
set -euo pipefail
cd "$(dirname "$0")/.."

binary=${1:-}
if [[ -z $binary ]]; then
  binary=build-release/twinpath
  [[ -x $binary ]] || binary=build/twinpath
fi
[[ -x $binary ]] || { echo "window_bench: no binary at $binary (build first)"; exit 1; }

if [[ ${BENCH_INSIDE:-} != 1 ]]; then
  for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "window_bench: $tool is missing (scripts/install-deps.sh)"; exit 1; }
  done
  BENCH_INSIDE=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$binary"
fi

export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
pid=""
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

median() { sort -g | awk '{v[NR]=$1} END {if (NR==0) print "nan"; else if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }
wait_line() {  # wait_line FILE PATTERN
  for _ in $(seq 1 200); do grep -Eq "$2" "$1" && return 0; sleep 0.05; done
  echo "window_bench: no '$2' in $1"; exit 1
}
start_game() {  # start_game LOG ARGS...: the binary in the background, its pid in $pid
  local log=$1; shift
  "$binary" --data-dir "$work/data" "$@" >"$log" 2>"$work/stderr.log" &
  pid=$!
}
stop_game() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; pid=""; }
click_button() {  # click_button LOG NAME
  local at window
  at=$(grep -E "^button $2 [0-9]" "$1" | tail -n 1 | cut -d' ' -f3-)
  window=$(xdotool search --sync --onlyvisible --name '^TwinPath$' | head -n 1)
  # shellcheck disable=SC2086
  xdotool mousemove --window "$window" $at click 1
}

# 1. Start to first presented frame.
for i in $(seq 1 9); do
  rm -rf "$work/data"
  t0=$(date +%s%N)
  start_game "$work/start.log" --debug-timing
  wait_line "$work/start.log" "^first-frame "
  t1=$(grep -E "^first-frame " "$work/start.log" | sed 's/.*unix-ns=\([0-9]*\).*/\1/')
  echo $(((t1 - t0) / 1000)) >>"$work/start.us"
  stop_game
done
start_ms=$(median <"$work/start.us" | awk '{printf "%.1f", $1 / 1000}')
renderer=$(grep -E "^first-frame " "$work/start.log" | sed 's/.*renderer=//')

# 2. Frame time with a full board: every frame drawn whole (--redraw-always), and a timer-mode game
#    as the loop runs it (its time bar moves; only the changed parts are drawn again).
frame_times() {  # frame_times BUTTON OUT ARGS...: update+draw of the drawn frames over 3 s of play
  local button=$1 result=$2 mark
  shift 2
  rm -rf "$work/data"
  start_game "$work/frames.log" --debug-timing --debug-objects "$@"
  wait_line "$work/frames.log" "^button PlayButton [0-9]"
  sleep 0.3
  click_button "$work/frames.log" "$button"
  wait_line "$work/frames.log" "^button PauseButton [0-9]"
  sleep 1
  mark=$(wc -l <"$work/frames.log")
  sleep 3
  stop_game
  tail -n +"$((mark + 1))" "$work/frames.log" | grep -E "^frame .* presented=1" |
    sed 's/.*update=\([0-9.e-]*\) draw=\([0-9.e-]*\).*/\1 \2/' | awk '{print $1 + $2}' >"$work/$result"
}
frame_times PlayButton full.ms --redraw-always
frame_times TimerButton timer.ms
full_ms=$(median <"$work/full.ms")
full_frames=$(wc -l <"$work/full.ms")
timer_ms=$(median <"$work/timer.ms")
timer_frames=$(wc -l <"$work/timer.ms")

# 2b. Frames while pairs match on level 3: a saved game that finished level 2 continues into it, and
#     the hint pair is tapped again and again; every presented frame of that play is counted.
rm -rf "$work/data"
mkdir -p "$work/data"
record='{"loadNextLevel":true,"level":2,"hintcount":3,"shufflecount":3,"score":0,"timeRemain":300.0,"isTimer":false,"rowCount":8,"collumCount":15,"boardData":[]}'
printf '{\n  "SavedGameState": "%s"\n}\n' "${record//\"/\\\"}" >"$work/data/prefs.json"
"$binary" --data-dir "$work/data" --debug-timing --debug-objects --debug-hint >"$work/slide.log" 2>"$work/stderr.log" &
pid=$!
wait_line "$work/slide.log" "^button ContinueButton [0-9]"
sleep 0.3
click_button "$work/slide.log" ContinueButton
wait_line "$work/slide.log" "^hint [0-9]"
sleep 2  # past the level's rule banner
window=$(xdotool search --sync --onlyvisible --name '^TwinPath$' | head -n 1)
mark=$(wc -l <"$work/slide.log")
for _ in $(seq 1 10); do
  read -r _ x1 y1 x2 y2 < <(grep -E "^hint [0-9]" "$work/slide.log" | tail -n 1)
  xdotool mousemove --window "$window" "$x1" "$y1" click 1
  sleep 0.1
  xdotool mousemove --window "$window" "$x2" "$y2" click 1
  sleep 0.6
done
stop_game
tail -n +"$((mark + 1))" "$work/slide.log" | grep -E "^frame .* presented=1" |
  sed 's/.*update=\([0-9.e-]*\) draw=\([0-9.e-]*\).*/\1 \2/' | awk '{print $1 + $2}' >"$work/slide.ms"
slide_ms=$(median <"$work/slide.ms")
slide_p95=$(sort -g "$work/slide.ms" | awk '{v[NR]=$1} END {i = int(NR * 0.95); if (i < 1) i = 1; print (NR ? v[i] : "nan")}')
slide_max=$(sort -g "$work/slide.ms" | tail -n 1)
slide_frames=$(wc -l <"$work/slide.ms")

# 3. Peak resident memory during a game: a new game, some matches, the pause popup.
rm -rf "$work/data"
start_game "$work/game.log" --debug-objects --debug-hint
wait_line "$work/game.log" "^button PlayButton [0-9]"
sleep 0.3
click_button "$work/game.log" PlayButton
wait_line "$work/game.log" "^hint [0-9]"
window=$(xdotool search --sync --onlyvisible --name '^TwinPath$' | head -n 1)
for _ in $(seq 1 8); do
  read -r _ x1 y1 x2 y2 < <(grep -E "^hint [0-9]" "$work/game.log" | tail -n 1)
  xdotool mousemove --window "$window" "$x1" "$y1" click 1
  sleep 0.15
  xdotool mousemove --window "$window" "$x2" "$y2" click 1
  sleep 0.7
done
click_button "$work/game.log" PauseButton
sleep 0.5
rss_kb=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
stop_game

# 4. CPU while the main menu sits idle.
rm -rf "$work/data"
start_game "$work/idle.log" --debug-objects
wait_line "$work/idle.log" "^button PlayButton [0-9]"
sleep 2
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
stop_game
hz=$(getconf CLK_TCK)
cpu=$(awk -v d=$((after - before)) -v hz="$hz" 'BEGIN {printf "%.1f", 100 * d / hz / 10}')

echo "window_bench: renderer=$renderer binary=$binary"
echo "start to first frame:     ${start_ms} ms (median of 9; target < 100)"
echo "frame, full board, whole: ${full_ms} ms update+draw (median of $full_frames frames drawn whole; target < 2)"
echo "frame, full board, timer: ${timer_ms} ms update+draw (median of $timer_frames drawn frames of a timer game)"
echo "frame, level 3 matches:   ${slide_ms} ms update+draw median, ${slide_p95} ms p95, ${slide_max} ms max ($slide_frames drawn frames of ten matches with sparkles and slides; target < 4)"
echo "peak resident in a game:  $((rss_kb / 1024)) MB (${rss_kb} kB; target < 40)"
echo "main menu idle CPU:       ${cpu} % of one core (10 s; target < 5)"
