#!/usr/bin/env bash
# Installs a build into a fresh staging directory (DESTDIR, prefix /usr/local: the installed tree lies
# elsewhere than its prefix says), checks that it holds the sources' pictures, then checks the
# installed game there (installed_game_test.sh). A binary without its pictures says where it looked,
# in one line, and stops.
#   tests/install/install_test.sh CMAKE BUILD_DIR WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cmake=$1
build=$2
work=$3

fail() { echo "FAILED: $*"; exit 1; }

rm -rf "$work"
mkdir -p "$work/lonely/bin"
work=$(realpath "$work")  # the binary knows itself by its real path
DESTDIR="$work/stage" "$cmake" --install "$build" --prefix /usr/local >"$work/install.log" ||
  fail "cmake --install: $(tail -n 5 "$work/install.log")"
prefix=$work/stage/usr/local
diff -r -x words "$here/../../assets" "$prefix/share/twinpath" || fail "the installed pictures differ from assets/"
# Beside them the compiled catalogs, one per language.
diff -r -x '*.cpp' "$build/words" "$prefix/share/twinpath/words" || fail "the installed catalogs differ from the build's"
[[ $(ls "$prefix/share/twinpath/words" | wc -l) -ge 11 ]] || fail "fewer than eleven catalogs installed"

cp "$prefix/bin/twinpath" "$work/lonely/bin/"
status=0
env -u TWINPATH_ASSETS_DIR "$work/lonely/bin/twinpath" --data-dir "$work/lonely/data" \
  >"$work/lonely/out.log" 2>"$work/lonely/err.log" || status=$?
[[ $status -eq 4 ]] || fail "without its pictures the game exited with $status: $(cat "$work/lonely/err.log")"
[[ $(wc -l <"$work/lonely/err.log") -eq 1 ]] || fail "expected one line, got: $(cat "$work/lonely/err.log")"
grep -qF "$work/lonely/share/twinpath" "$work/lonely/err.log" ||
  fail "the error does not name the installed place: $(cat "$work/lonely/err.log")"
echo "without pictures: $(cat "$work/lonely/err.log")"

exec "$here/installed_game_test.sh" "$prefix" "$work/installed"
