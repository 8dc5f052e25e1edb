#!/usr/bin/env bash
# Builds the browser's twinpath into OUT_DIR (index.html, its wasm and JavaScript, the art atlases, the
# font, the manifest, icons and the service worker) and twinpath-autoplay.js for node.
#   cmake/web/build-web.sh ATLAS_TOOL OUT_DIR
# ATLAS_TOOL is the native twinpath-atlas binary: it draws the window's pictures onto the page's
# atlases. Needs Debian's emscripten and node-acorn (scripts/install-deps.sh); downloads nothing.
set -euo pipefail

atlas_tool=$1
out=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)

command -v emcmake >/dev/null || { echo "build-web: emscripten is missing (apt-get install emscripten)" >&2; exit 1; }
# Debian's emcc runs acorn from node at -O2, found through NODE_PATH.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# Debian ships emcc's system libraries built, in a cache only root may write: anyone else uses it
# as it is (frozen), rather than a fresh cache that would build them all again.
if [[ -z ${EM_CACHE:-} && ! -w /usr/share/emscripten/cache ]]; then export EM_FROZEN_CACHE=1; fi
# Only nlohmann's headers come from the host (its libc headers must not shadow emscripten's).
mkdir -p "$out/include"
ln -sfn /usr/include/nlohmann "$out/include/nlohmann"

# The compiled catalogs come from the native build beside the atlas tool.
words_source=$(cd "$(dirname "$atlas_tool")" && pwd)/words/built_in_words_data.cpp
emcmake cmake -S "$root/cmake/web" -B "$out/cmake" -DTWINPATH_JSON_INCLUDE="$out/include" \
  -DTWINPATH_WORDS_SOURCE="$words_source" >"$out/configure.log" \
  || { cat "$out/configure.log"; exit 1; }
cmake --build "$out/cmake" -j"${JOBS:-8}"
cp "$out/cmake/twinpath-autoplay.js" "$out/cmake/twinpath-autoplay.wasm" "$out/"

# The page: its own index.html (never emcc's), the game, the atlas and icons, the font, the manifest,
# and the service worker with the list of files and a version made from their contents.
"$atlas_tool" "$out" >/dev/null
cp "$out/cmake/twinpath.js" "$out/cmake/twinpath.wasm" "$out/"
cp "$root/web/index.html" "$root/web/manifest.webmanifest" "$out/"
cp /usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf "$out/"
mapfile -t sheets < <(cd "$out" && ls atlas-*.png)
files=(./ index.html twinpath.js twinpath.wasm atlas.json "${sheets[@]}" Comfortaa-Regular.ttf Comfortaa-Bold.ttf
  manifest.webmanifest icon-192.png icon-512.png)
version=$(cd "$out" && cat "${files[@]:1}" | sha256sum | cut -c1-16)
list=$(printf "'%s', " "${files[@]}")
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|${list%, }|" "$root/web/sw.js" >"$out/sw.js"
echo "build-web: $out/index.html (version $version)"
