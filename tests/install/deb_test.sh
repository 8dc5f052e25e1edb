#!/usr/bin/env bash
# The Debian package on this machine: installed with dpkg, checked as an installed game in /usr
# (installed_game_test.sh), then removed, leaving none of its files behind. Runs dpkg as root, or
# through sudo; refuses to run when twinpath is installed already.
#   tests/install/deb_test.sh PACKAGE.deb WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
deb=$1
work=$2

fail() { echo "FAILED: $*"; exit 1; }

[[ -f $deb ]] || fail "no package $deb"
if [[ $(id -u) -eq 0 ]]; then
  as_root=()
else
  as_root=(sudo)
fi
if dpkg-query -W -f='${Status}' twinpath 2>/dev/null | grep -q installed; then
  fail "twinpath is installed already; this test installs and removes it"
fi

"${as_root[@]}" dpkg -i "$deb"
status=0
"$here/installed_game_test.sh" /usr "$work" || status=$?
"${as_root[@]}" dpkg -r twinpath
for file in /usr/bin/twinpath /usr/share/twinpath /usr/share/applications/com.twinpath.game.desktop; do
  [[ ! -e $file ]] || fail "dpkg -r left $file behind"
done
[[ $status -eq 0 ]] || fail "the installed package failed its checks (exit status $status)"
echo "PASSED: $(basename "$deb") installs, plays and removes cleanly"
