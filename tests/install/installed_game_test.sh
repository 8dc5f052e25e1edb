#!/usr/bin/env bash
# The game as installed in PREFIX (a staged `cmake --install`, or /usr from the Debian package):
# every file in its place, the desktop entry and the AppStream metadata clean under their validators,
# one version everywhere, `--autoplay` plays a game, and the window opens under Xvfb from the desktop
# entry's Exec line (run by the test, then by gio as a desktop runs it), with the installed pictures
# and the preferences in the user's data directory.
# The window's main menu and a new game are left in WORK_DIR/main-menu.png and game.png.
#   tests/install/installed_game_test.sh PREFIX WORK_DIR
# Exits 77 (skipped) only when a tool is missing (scripts/install-deps.sh installs them all).
set -euo pipefail

if [[ ${1:-} != --inside ]]; then
  for tool in xvfb-run xdotool desktop-file-validate appstreamcli gio; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIPPED: $tool is missing (scripts/install-deps.sh installs it)"
      exit 77
    fi
  done
  rm -rf "$2"
  mkdir -p "$2"
  exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" --inside "$(realpath "$1")" "$(realpath "$2")"
fi
prefix=$2
work=$3

id=com.twinpath.game
binary=$prefix/bin/twinpath
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
man_page=$prefix/share/man/man6/twinpath.6.gz
game_pid=""

fail() {
  echo "FAILED: $*"
  for log in "$work/game.out" "$work/game.err"; do
    [[ -f $log ]] && { echo "--- last lines of $log:"; tail -n 15 "$log"; }
  done
  exit 1
}
cleanup() { if [[ -n $game_pid ]]; then kill "$game_pid" 2>/dev/null || true; fi; }
trap cleanup EXIT

# The width and height in a PNG's header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }

# Files.
[[ -x $binary ]] || fail "no executable $binary"
[[ -f $prefix/share/twinpath/app/icon.svg ]] || fail "no pictures in $prefix/share/twinpath"
for file in "$desktop" "$metainfo" "$man_page" "$prefix/share/icons/hicolor/scalable/apps/$id.svg"; do
  [[ -f $file ]] || fail "$file is not installed"
done
for size in 16 22 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [[ -f $icon ]] || fail "$icon is not installed"
  [[ $(png_size "$icon") == "${size}x${size}" ]] || fail "$icon is $(png_size "$icon"), not ${size}x${size}"
done
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
grep -qx "Categories=Game;LogicGame;" "$desktop" || fail "the desktop entry is not in Game;LogicGame;"
gzip -t "$man_page" || fail "$man_page is not a whole gzip file"

# The validators report nothing at all.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[[ -z $report ]] || fail "desktop-file-validate reports: $report"
report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli validate: $report"
! grep -E "^[IWE]: " <<<"$report" || fail "appstreamcli validate reports issues"
echo "validators: desktop-file-validate silent; appstreamcli: $report"

# One version: the binary's, the newest release in the metadata and the man page's.
version=$("$binary" --version)
release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[[ $version == "twinpath $release" ]] || fail "--version says '$version', the newest release is $release"
zcat "$man_page" | grep -q "^\.TH TWINPATH 6 .*\"$version\"" || fail "the man page is not of $version"
echo "version: $version"

# Autoplay plays a whole game.
summary=$("$binary" --autoplay --seed 72 --games 1 | tail -n 1) || fail "autoplay failed: $summary"
[[ $summary == "mode=normal seed=72 result="* ]] || fail "autoplay did not finish a game: $summary"
echo "autoplay: $summary"

# The window, started as the menu starts it: the Exec line, run by name from the PATH, away from any
# build tree, with the user's data directory under XDG_DATA_HOME. The options after the Exec line
# only make the game report what it does.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[[ $exec_line == twinpath ]] || fail "unexpected Exec line '$exec_line'"
mkdir -p "$work/xdg" "$work/shots"
cd "$work"
# In German: the installed catalogs are found beside the pictures.
PATH="$prefix/bin:$PATH" XDG_DATA_HOME="$work/xdg" SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
  SDL_FRAMEBUFFER_ACCELERATION=0 LANGUAGE=de "$exec_line" --verbose --debug-timing --debug-objects \
  --screenshot-dir "$work/shots" >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^TwinPath$' | head -n 1) || fail "no window appeared"
wait_for() {
  local pattern=$1 tries=0
  until grep -Eq "$pattern" "$work/game.out"; do
    tries=$((tries + 1))
    [[ $tries -gt 200 ]] && fail "no line matching '$pattern' within 20 s"
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for '$pattern'"
    sleep 0.1
  done
}
# Every sound and picture is made while the loading screen shows; then the main menu.
wait_for "^loaded ms="
wait_for "^button PlayButton [0-9]"
screenshot() {
  local shots
  sleep 0.6
  shots=$(grep -c '^screenshot ' "$work/game.out" || true)
  xdotool key --window "$window" F12
  wait_for "^screenshot .*shot-0*$((shots + 1))\.png$"
  mv "$(grep -E '^screenshot ' "$work/game.out" | tail -n 1 | cut -d' ' -f2-)" "$work/$1.png"
}
screenshot main-menu
# A game: its deal is saved in the user's data directory.
read -r x y <<<"$(grep -E '^button PlayButton [0-9]' "$work/game.out" | tail -n 1 | cut -d' ' -f3-)"
xdotool mousemove --window "$window" "$x" "$y" click 1
wait_for "^button PauseButton [0-9]"
screenshot game
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=""
[[ $status -eq 0 ]] || fail "the game exited with $status on close"

grep -qxF "[debug] Pictures from $prefix/share/twinpath" "$work/game.err" ||
  fail "the pictures did not come from $prefix/share/twinpath: $(grep -F 'Pictures from' "$work/game.err")"
grep -qxF "[debug] Language de" "$work/game.err" ||
  fail "the game did not play in German with LANGUAGE=de: $(grep -F 'Language' "$work/game.err")"
! grep -F "[error]" "$work/game.err" || fail "the game logged errors"
grep -q '"SavedGameState": "{' "$work/xdg/twinpath/prefs.json" ||
  fail "no saved game in \$XDG_DATA_HOME/twinpath/prefs.json"
# And as a desktop's launcher starts it: gio reads the entry and runs its Exec line itself.
XDG_DATA_HOME="$work/xdg" SDL_AUDIODRIVER=dummy PATH="$prefix/bin:$PATH" gio launch "$desktop" &
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^TwinPath$' | head -n 1) ||
  fail "gio launch $desktop opened no window"
game_pid=$(xdotool getwindowpid "$window")
[[ $(readlink "/proc/$game_pid/exe") == "$binary" ]] ||
  fail "gio launch started $(readlink "/proc/$game_pid/exe"), not $binary"
kill -TERM "$game_pid"
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$game_pid" 2>/dev/null || fail "the game started by gio did not close"
game_pid=""
echo "gio launch: the installed binary's window"

echo "PASSED: the installed game in $prefix; its main menu and a game in $work/{main-menu,game}.png"
