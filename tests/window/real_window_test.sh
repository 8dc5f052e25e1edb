#!/usr/bin/env bash
# The real game in a real window: runs the binary under Xvfb with a small window manager (openbox), as
# a desktop runs it, and plays through it with X input events from xdotool. Turns on the player aids in
# the settings, starts a normal game, taps a connectable pair, opens and closes the pause popup, goes to
# the main menu and continues the game; goes fullscreen and back with F11; starts a timer game over
# the saved one (after the question), minimises the window and brings it back, and closes it with the
# window manager's close key. Checks the saved game in the preferences file and takes a PNG screenshot
# at each step.
#   tests/window/real_window_test.sh BINARY OUT_DIR
# Exits 77 (skipped) only when xvfb-run, xdotool or openbox is missing.
set -euo pipefail

binary=$1
out=$2
# Large enough for a 21:9 and a 4:3 window of a desktop's size.
screen=2560x1440

if [[ ${1:-} != --inside ]]; then
  for tool in xvfb-run xdotool openbox; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIPPED: $tool is missing (scripts/install-deps.sh installs xvfb, xdotool and openbox)"
      exit 77
    fi
  done
  rm -rf "$out"
  mkdir -p "$out"
  exec xvfb-run -a -s "-screen 0 ${screen}x24" "$0" --inside "$binary" "$out"
fi
binary=$2
out=$3

log="$out/game.log"
data="$out/data"
prefs="$data/prefs.json"
step=0
game_pid=""
wm_pid=""

fail() {
  echo "FAILED: $*"
  echo "--- last lines of $log:"
  tail -n 25 "$log" || true
  exit 1
}
cleanup() {
  if [[ -n $game_pid ]]; then kill "$game_pid" 2>/dev/null || true; fi
  if [[ -n $wm_pid ]]; then kill "$wm_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

# Waits until the log has more than `after` lines and one of the new ones matches the pattern.
wait_for() {
  local pattern=$1 after=${2:-0} tries=0
  until tail -n +"$((after + 1))" "$log" | grep -Eq "$pattern"; do
    tries=$((tries + 1))
    [[ $tries -gt 150 ]] && fail "no line matching '$pattern' within 15 s"
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for '$pattern'"
    sleep 0.1
  done
}
lines() { wc -l <"$log"; }
# The latest centre and hit box of a named button ("X Y W H"), once the button has come to rest.
button_at() {
  local name=$1 last
  last=$(grep -E "^button $name " "$log" | tail -n 1)
  [[ -z $last || $last == *hidden ]] && fail "button $name is not shown"
  echo "${last#button "$name" }"
}
click() {
  xdotool mousemove --window "$window" "$1" "$2"
  xdotool click --window "$window" 1
}
click_button() {
  local at
  at=$(button_at "$1")
  echo "click $1 at $at"
  # shellcheck disable=SC2086
  click $at
}
screenshot() {
  local name=$1 mark file
  mark=$(lines)
  xdotool key --window "$window" F12
  wait_for "^screenshot " "$mark"
  file=$(tail -n +"$((mark + 1))" "$log" | grep -E "^screenshot " | head -n 1 | cut -d' ' -f2-)
  step=$((step + 1))
  mv "$file" "$out/$(printf '%02d' "$step")-$name.png"
  echo "screenshot $out/$(printf '%02d' "$step")-$name.png"
}
settle() { sleep 0.6; }
# The window's size as the X server has it ("WxH").
geometry() { xdotool getwindowgeometry "$window" | awk '/Geometry:/ {print $2}'; }
wait_geometry() {
  local want=$1 tries=0
  until [[ $(geometry) == "$want" ]]; do
    tries=$((tries + 1))
    [[ $tries -gt 50 ]] && fail "the window is $(geometry), not $want, after 5 s"
    sleep 0.1
  done
}
# The time left of the saved game in the preferences file.
saved_time() { grep -o '\\"timeRemain\\":[0-9.]*' "$prefs" | tail -n 1 | cut -d: -f2; }
frames() { grep -c '^frame ' "$log" || true; }
# Pause, then the pause popup's Main Menu: the main menu with Continue.
to_main_menu() {
  mark=$(lines)
  click_button PauseButton
  wait_for "^button ResumeButton [0-9]" "$mark"
  settle
  mark=$(lines)
  click_button PopupPause/MainMenuButton
  wait_for "^button ContinueButton [0-9]" "$mark"
  settle
}

# The window manager, as on a desktop: it makes fullscreen, focus, minimising and closing real.
openbox --sm-disable >"$out/openbox.log" 2>&1 &
wm_pid=$!
sleep 1
kill -0 "$wm_pid" 2>/dev/null || fail "openbox did not start: $(cat "$out/openbox.log")"

SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
  "$binary" --data-dir "$data" --screenshot-dir "$out/raw" --debug-hint --debug-objects --debug-timing >"$log" 2>"$out/stderr.log" &
game_pid=$!
window=$(timeout 15 xdotool search --sync --onlyvisible --name '^TwinPath$' | head -n 1) || fail "no window appeared"

# The main menu (after the loading screen, when there is one).
wait_for "^button PlayButton [0-9]"
settle
screenshot main-menu
[[ ! -s $prefs ]] || ! grep -q '"SavedGameState": "{' "$prefs" || fail "a fresh data directory already holds a saved game"

# The player aids' switches turn on in the settings screen and are remembered; the game below
# then plays with smart hints and fair deals.
mark=$(lines)
click_button MainMenu/SettingsButton
wait_for "^button PopupSettings/FairDealsToggle [0-9]" "$mark"
settle
click_button PopupSettings/SmartHintsToggle
click_button PopupSettings/FairDealsToggle
settle
screenshot settings-with-player-aids
grep -Eq '"KEY_SMART_HINTS": *1' "$prefs" || fail "smart hints are not stored as on: $(cat "$prefs")"
grep -Eq '"KEY_FAIR_DEALS": *1' "$prefs" || fail "fair deals are not stored as on: $(cat "$prefs")"
mark=$(lines)
click_button PopupSettings/CloseButton
wait_for "^button PopupSettings/CloseButton hidden" "$mark"

# A normal game.
mark=$(lines)
click_button PlayButton
wait_for "^hint [0-9]" "$mark"
wait_for "^button PauseButton [0-9]" "$mark"
settle
screenshot new-game

# The hint pair is connectable: tapping it scores and moves the hint to another pair.
hint=$(grep -E "^hint [0-9]" "$log" | tail -n 1)
read -r _ x1 y1 x2 y2 <<<"$hint"
mark=$(lines)
echo "tap the pair at $x1 $y1 and $x2 $y2"
click "$x1" "$y1"
sleep 0.2
click "$x2" "$y2"
wait_for "^hint [0-9]" "$mark"
settle
screenshot matched
grep -q '\\"score\\":10' "$prefs" || fail "the saved game does not hold the score of one match: $(cat "$prefs")"

# The pause popup opens and closes.
mark=$(lines)
click_button PauseButton
wait_for "^button ResumeButton [0-9]" "$mark"
settle
screenshot paused
mark=$(lines)
click_button ResumeButton
wait_for "^button ResumeButton hidden" "$mark"
settle
screenshot resumed

# Back to the main menu, which offers to continue.
to_main_menu
screenshot main-menu-with-continue
grep -q '"SavedGameState": "{' "$prefs" || fail "no saved game in $prefs"
# Leaving for the menu stores the board in progress, then clears it.
grep -q '\\"loadNextLevel\\":false,\\"level\\":1,' "$prefs" || fail "the saved game is not level 1's board: $(cat "$prefs")"
grep -q '\\"score\\":10' "$prefs" || fail "the saved game lost its score: $(cat "$prefs")"

# Continue: the game goes on at level 1 with its score and its board.
mark=$(lines)
click_button ContinueButton
wait_for "^button PauseButton [0-9]" "$mark"
wait_for "^hint [0-9]" "$mark"
settle
screenshot continued
grep -q '\\"loadNextLevel\\":false,\\"level\\":1,' "$prefs" || fail "the continued game is not at level 1: $(cat "$prefs")"
grep -q '\\"score\\":10' "$prefs" || fail "the continued game lost its score: $(cat "$prefs")"

# F11: fullscreen as the desktop makes it, laid out for the screen, and F11 again brings the window back.
windowed=$(geometry)
paused_at=$(button_at PauseButton)
mark=$(lines)
xdotool key --window "$window" F11
wait_geometry "$screen"
wait_for "^button PauseButton [0-9]" "$mark"
settle
read -r px py _ <<<"$(button_at PauseButton)"
(( px > ${screen%x*} * 9 / 10 && px < ${screen%x*} && py > 0 && py < ${screen#*x} )) ||
  fail "the pause button is at $px $py in a $screen window"
screenshot fullscreen
mark=$(lines)
xdotool key --window "$window" F11
wait_geometry "$windowed"
wait_for "^button PauseButton [0-9]" "$mark"
settle
[[ $(button_at PauseButton) == "$paused_at" ]] || fail "after F11 twice the pause button is at $(button_at PauseButton), not $paused_at"
screenshot windowed-again

# The window at 21:9 and at 4:3: the canvas takes its shape, so there are no bars (the pause button
# keeps to the top right corner: 36 canvas units from the top, at most 76 from the right, at the
# window's height's scale), and every tile is in sight.
for shape in 2520x1080 1440x1080; do
  mark=$(lines)
  xdotool windowsize --sync "$window" "${shape%x*}" "${shape#*x}"
  wait_for "^board [0-9]" "$mark"
  settle
  size=$(geometry)
  w=${size%x*} h=${size#*x}
  read -r bx by bw bh <<<"$(grep -E '^board [0-9]' "$log" | tail -n 1 | cut -d' ' -f2-)"
  (( bx - bw / 2 >= 0 && bx + bw / 2 <= w && by - bh / 2 >= 0 && by + bh / 2 <= h )) ||
    fail "the board ${bw}x$bh at $bx $by is not wholly in the ${size} window"
  read -r px py _ <<<"$(button_at PauseButton)"
  (( w - px <= 76 * h / 720 + 3 && (py - 36 * h / 720) ** 2 <= 9 )) ||
    fail "the pause button is at $px $py in the $size window: the canvas does not fill it"
  echo "window $size: board ${bw}x$bh at $bx $by, pause at $px $py"
  screenshot "window-$shape"
done
mark=$(lines)
xdotool windowsize --sync "$window" "${windowed%x*}" "${windowed#*x}"
wait_for "^board [0-9]" "$mark"
settle

# A timer game over the saved one: the game asks first, the safe choice focused.
to_main_menu
mark=$(lines)
click_button TimerButton
wait_for "^button PopupConfirm/KeepButton [0-9]" "$mark"
settle
screenshot new-game-question
mark=$(lines)
click_button PopupConfirm/NewGameButton
wait_for "^button PopupConfirm/KeepButton hidden" "$mark"
wait_for "^hint [0-9]" "$mark"
sleep 1.5

# Minimised: no frame runs and no time goes; the game pauses, is saved as it stands, and the pause
# popup greets the player on the way back.
mark=$(lines)
xdotool windowminimize "$window"
sleep 0.5
left=$(saved_time)
[[ -n $left ]] || fail "minimising saved no game: $(cat "$prefs")"
awk -v t="$left" 'BEGIN { exit !(t < 299.0 && t > 250.0) }' || fail "the saved game holds $left s left, not the time of the game"
before=$(frames)
sleep 2
after=$(frames)
(( after - before <= 2 )) || fail "$((after - before)) frames ran while the window was minimised"
xdotool windowactivate "$window"
wait_for "^button ResumeButton [0-9]" "$mark"
settle
screenshot back-from-minimised

# The window manager's close (Alt+F4): the game saves as it stands and ends cleanly; the clock stood
# still under the pause.
xdotool windowactivate --sync "$window"
xdotool key alt+F4
status=0
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the game is still running 5 s after its window was closed"
wait "$game_pid" || status=$?
game_pid=""
[[ $status -eq 0 ]] || fail "the game exited with $status on close"
closed=$(saved_time)
awk -v a="$left" -v b="$closed" 'BEGIN { d = a - b; exit !(d >= 0 && d < 0.3) }' ||
  fail "the time left went from $left to $closed while the game was minimised and paused"
echo "PASSED: $step screenshots in $out"
