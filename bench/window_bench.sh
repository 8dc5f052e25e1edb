#!/usr/bin/env bash
# Whole-process figures of the game in a window, under Xvfb on SDL's software renderer without a GL
# driver (SDL_RENDER_DRIVER=software, SDL_FRAMEBUFFER_ACCELERATION=0), sound mixed by SDL's dummy device:
#   - one copy of a full-window texture on the same renderer (window_copy_bench), the yardstick of
#     the frame times below (a frame drawn from the board's cached picture costs about one copy)
#   - start of the process to the first presented frame (median of several starts)
#   - frame time (update + draw) with a full board at 1280 x 720 (median, drawing every frame)
#   - a deal's first frame (the frame after Play is clicked: the deal, then the new board drawn) and
#     the frames while a shuffle's tiles fly (three shuffles a game, drawn as the loop draws them)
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
  for _ in $(seq 1 200); do grep -Eq "$2" "$1" 2>/dev/null && return 0; sleep 0.05; done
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

# 0. One full-window texture copy, on the renderer the game gets here.
copy_bench=$(dirname "$binary")/window_copy_bench
copy_ms=nan
if [[ -x $copy_bench ]]; then
  copy_ms=$("$copy_bench" --benchmark_format=csv 2>/dev/null | awk -F, '/FullWindowTextureCopy/ {printf "%.3f", $3 + 0}')
  [[ -n $copy_ms ]] || copy_ms=nan
fi
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b + 0 > 0 && a == a + 0) printf "%.1f", a / b; else print "nan"}'; }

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

# 2c. A deal's first frame and a shuffle's frames: Play on a new game (the longest presented frame of
#     the 0.5 s after the click: the deal's, which is also the game screen's first, its labels and
#     pictures made), Shuffle three times (every presented frame of the 0.6 s after each click), then
#     a new deal in the running game (Pause, Restart, New Game: the longest frame after the last click).
presented_after() {  # presented_after LOG MARK: update+draw of the presented frames after line MARK
  tail -n +"$(($2 + 1))" "$1" | grep -E "^frame .* presented=1" |
    sed 's/.*update=\([0-9.e-]*\) draw=\([0-9.e-]*\).*/\1 \2/' | awk '{print $1 + $2}'
}
for _ in 1 2 3; do
  rm -rf "$work/data"
  start_game "$work/shuffle.log" --debug-timing --debug-objects
  wait_line "$work/shuffle.log" "^button PlayButton [0-9]"
  sleep 0.3
  mark=$(wc -l <"$work/shuffle.log")
  click_button "$work/shuffle.log" PlayButton
  wait_line "$work/shuffle.log" "^button ShuffleButton [0-9]"
  sleep 0.5
  presented_after "$work/shuffle.log" "$mark" | sort -g | tail -n 1 >>"$work/deal.ms"
  for _ in 1 2 3; do
    mark=$(wc -l <"$work/shuffle.log")
    click_button "$work/shuffle.log" ShuffleButton
    sleep 0.6
    presented_after "$work/shuffle.log" "$mark" >>"$work/shuffle.ms"
    sleep 0.4
  done
  click_button "$work/shuffle.log" PauseButton
  wait_line "$work/shuffle.log" "^button PopupPause/RestartButton [0-9]"
  sleep 0.4
  click_button "$work/shuffle.log" PopupPause/RestartButton
  wait_line "$work/shuffle.log" "^button PopupConfirm/NewGameButton [0-9]"
  sleep 0.4
  mark=$(wc -l <"$work/shuffle.log")
  click_button "$work/shuffle.log" PopupConfirm/NewGameButton
  sleep 0.5
  presented_after "$work/shuffle.log" "$mark" | sort -g | tail -n 1 >>"$work/redeal.ms"
  stop_game
done
# 2d. A level's deal: a saved game of level 1 with one pair left is continued, the pair matched, and
#     Next Level deals level 2 (the longest presented frame of the 0.5 s after that click; no ads).
cells=$(printf -- '-1,%.0s' $(seq 1 118))
record='{"loadNextLevel":false,"level":1,"hintcount":3,"shufflecount":3,"score":0,"timeRemain":300.0,"isTimer":false,"rowCount":8,"collumCount":15,"boardData":[0,0,'"${cells%,}"']}'
for _ in 1 2 3; do
  rm -rf "$work/data"
  mkdir -p "$work/data"
  printf '{\n  "SavedGameState": "%s"\n}\n' "${record//\"/\\\"}" >"$work/data/prefs.json"
  start_game "$work/level.log" --debug-timing --debug-objects --debug-hint --no-ads
  wait_line "$work/level.log" "^button ContinueButton [0-9]"
  sleep 0.3
  click_button "$work/level.log" ContinueButton
  wait_line "$work/level.log" "^hint [0-9]"
  sleep 0.5
  window=$(xdotool search --sync --onlyvisible --name '^TwinPath$' | head -n 1)
  read -r _ x1 y1 x2 y2 < <(grep -E "^hint [0-9]" "$work/level.log" | tail -n 1)
  xdotool mousemove --window "$window" "$x1" "$y1" click 1
  sleep 0.2
  xdotool mousemove --window "$window" "$x2" "$y2" click 1
  wait_line "$work/level.log" "NextLevelButton [0-9]"
  sleep 0.6
  mark=$(wc -l <"$work/level.log")
  click_button "$work/level.log" "$(grep -oE "^button [^ ]*NextLevelButton [0-9]" "$work/level.log" | tail -n 1 | cut -d' ' -f2)"
  sleep 0.5
  presented_after "$work/level.log" "$mark" | sort -g | tail -n 1 >>"$work/level.ms"
  stop_game
done
level_ms=$(median <"$work/level.ms")
level_max=$(sort -g "$work/level.ms" | tail -n 1)

deal_ms=$(median <"$work/deal.ms")
redeal_ms=$(median <"$work/redeal.ms")
redeal_max=$(sort -g "$work/redeal.ms" | tail -n 1)
deal_max=$(sort -g "$work/deal.ms" | tail -n 1)
shuffle_ms=$(median <"$work/shuffle.ms")
shuffle_max=$(sort -g "$work/shuffle.ms" | tail -n 1)
shuffle_frames=$(wc -l <"$work/shuffle.ms")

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
echo "full-window texture copy: ${copy_ms} ms (window_copy_bench, the yardstick)"
echo "start to first frame:     ${start_ms} ms (median of 9; target < 100)"
echo "frame, full board, whole: ${full_ms} ms update+draw (median of $full_frames frames drawn whole; $(ratio "$full_ms" "$copy_ms")x the copy; target <= 3x)"
echo "frame, a level's deal:    ${level_ms} ms update+draw median, ${level_max} ms max (the longest of each of 3 deals of level 2 after Next Level; target <= 2)"
echo "frame, a new game's deal: ${redeal_ms} ms update+draw median, ${redeal_max} ms max (the longest of each of 3 new deals in a running game; target <= 2)"
echo "frame, first game shown:  ${deal_ms} ms update+draw median, ${deal_max} ms max (the longest of each of 3 deals that first show the game screen)"
echo "frame, shuffle flights:   ${shuffle_ms} ms update+draw median ($(ratio "$shuffle_ms" "$copy_ms")x the copy), ${shuffle_max} ms max ($(ratio "$shuffle_max" "$copy_ms")x; $shuffle_frames drawn frames of 9 shuffles; target <= 3x)"
echo "frame, full board, timer: ${timer_ms} ms update+draw (median of $timer_frames drawn frames of a timer game)"
echo "frame, level 3 matches:   ${slide_ms} ms update+draw median, ${slide_p95} ms p95, ${slide_max} ms max ($slide_frames drawn frames of ten matches with sparkles and slides; target < 4)"
echo "peak resident in a game:  $((rss_kb / 1024)) MB (${rss_kb} kB; target < 40)"
echo "main menu idle CPU:       ${cpu} % of one core (10 s; target < 5)"
