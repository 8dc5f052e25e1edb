#!/usr/bin/env bash
# Builds the browser's twinpath into OUT_DIR (index.html, its wasm and JavaScript, the art atlases, the
# fonts, the manifest, icons and the service worker) and twinpath-autoplay.js for node.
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

# The page: its own index.html (never emcc's), the game, the atlas and icons, the fonts, the manifest,
# and the service worker with the list of files and a version made from their contents.
rm -f "$out"/atlas-* "$out"/*.ttf "$out"/*.woff2  # a former build's pictures and fonts
"$atlas_tool" "$out" >/dev/null
cp "$out/cmake/twinpath.js" "$out/cmake/twinpath.wasm" "$out/"
cp "$root/web/manifest.webmanifest" "$out/"
# The manifest's screenshots, for a richer install prompt: the window's own, stored beside the page.
cp "$root/docs/shots/02-main-menu.png" "$out/screenshot-menu.png"
cp "$root/docs/screenshot.png" "$out/screenshot-game.png"

# The fonts as WOFF2, one file per script and weight: a language in another script adds its file and
# the page loads only what the text needs. SCRIPT RANGE pairs (CSS unicode-range syntax).
command -v pyftsubset >/dev/null || { echo "build-web: pyftsubset is missing (apt-get install fonttools python3-brotli)" >&2; exit 1; }
scripts=(latin "U+0000-00FF,U+0131,U+0152-0153,U+02BB-02BC,U+02C6,U+02DA,U+02DC,U+2000-206F,U+2074,U+20AC,U+2122,U+2191,U+2193,U+2212,U+2215,U+FEFF,U+FFFD")
fonts=()
fonts_json=""
for weight in Regular:400 Bold:700; do
  for ((i = 0; i < ${#scripts[@]}; i += 2)); do
    file="Comfortaa-${weight%%:*}-${scripts[i]}.woff2"
    pyftsubset "/usr/share/fonts/truetype/comfortaa/Comfortaa-${weight%%:*}.ttf" --unicodes="${scripts[i + 1]}" \
      --layout-features='*' --flavor=woff2 --output-file="$out/$file"
    fonts+=("$file")
    fonts_json+="{\"file\": \"$file\", \"weight\": \"${weight##*:}\", \"range\": \"${scripts[i + 1]}\"}, "
  done
done

mapfile -t sheets < <(cd "$out" && ls atlas-*.webp)
# Everything the page loads, for the worker to keep; the install prompt's pictures are the browser's
# (the larger and the maskable icons, the screenshots) and stay on the network. The tab's icon is the
# 64-pixel one; a home screen takes the manifest's.
files=(./ index.html twinpath.js twinpath.wasm atlas.json "${sheets[@]}" "${fonts[@]}" manifest.webmanifest icon-64.png)
sizes=$(cd "$out" && for f in "${files[@]:2}"; do printf '"%s": %d, ' "$f" "$(stat -c %s "$f")"; done)
# index.html's placeholders, and a Content-Security-Policy that lets in the page's own files and, by
# their hashes, its one inline script and style (and the wasm's compilation).
WORDS=$(python3 "$root/cmake/web/page_words.py" "$root/po/twinpath.pot" "$root/po")
SIZES="{${sizes%, }}" FONTS="[${fonts_json%, }]" WORDS="$WORDS" python3 - "$root/web/index.html" "$out/index.html" <<'PY'
import base64, hashlib, os, re, sys
page = open(sys.argv[1]).read().replace("@SIZES@", os.environ["SIZES"]).replace("@FONTS@", os.environ["FONTS"])
page = page.replace("@WORDS@", os.environ["WORDS"])
def digest(tag):
    body = re.search(r"<%s>(.*?)</%s>" % (tag, tag), page, re.S).group(1)
    return "'sha256-%s'" % base64.b64encode(hashlib.sha256(body.encode()).digest()).decode()
csp = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval' %s; style-src 'self' %s; img-src 'self'; "
       "object-src 'none'; base-uri 'none'; form-action 'none'") % (digest("script"), digest("style"))
open(sys.argv[2], "w").write(page.replace("@CSP@", csp))
PY
version=$(cd "$out" && cat "${files[@]:1}" | sha256sum | cut -c1-16)
list=$(printf "'%s', " "${files[@]}")
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|${list%, }|" "$root/web/sw.js" >"$out/sw.js"
echo "build-web: $out/index.html (version $version)"
