#!/usr/bin/env bash
# Builds the page and the node autoplay for the web tests (their fixture), into WEB_DIR.
#   tests/web/build_for_tests.sh ATLAS_TOOL WEB_DIR
# Exits 77 (skipped) only when emscripten is missing; the tests that need the build then skip too.
set -euo pipefail
command -v emcmake >/dev/null || { echo "SKIPPED: emscripten is missing (scripts/install-deps.sh installs it)"; exit 77; }
exec "$(dirname "$0")/../../cmake/web/build-web.sh" "$1" "$2"
