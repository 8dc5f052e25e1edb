#!/usr/bin/env bash
# Fails when a lower layer includes a higher one, or when SDL is included outside platform/sdl and app.
#   scripts/check-layers.sh [ROOT]   (ROOT holds src/; default: the repository)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root/src"

# What each layer may include, by directory under src/ (the first matching layer of a file wins).
layers=(
  "platform/sdl:platform platform/sdl:sdl"
  "platform/headless:platform platform/headless"
  "platform/ads:platform platform/ads"
  "platform:platform"
  "frontend/sound:platform frontend/sound"
  "ads:platform ads"
  "board:platform frontend/sound board"
  "game:platform frontend/sound ads board game"
  "frontend:platform frontend/sound ads board game frontend"
  "app/art:platform app/art"
  "app:platform platform/headless platform/ads platform/sdl frontend/sound ads board game frontend app/art app:sdl"
)

# The layer a header under src/ belongs to: the longest matching layer directory.
layer_of() {
  local path=$1 best="" dir
  for entry in "${layers[@]}"; do
    dir=${entry%%:*}
    if [[ $path == "$dir"/* && ${#dir} -gt ${#best} ]]; then best=$dir; fi
  done
  echo "$best"
}

faults=0
while IFS= read -r -d '' file; do
  own=$(layer_of "$file")
  [[ -z $own ]] && continue
  for entry in "${layers[@]}"; do
    [[ ${entry%%:*} == "$own" ]] || continue
    rest=${entry#*:}
    allowed=" ${rest%%:*} "
    sdl_ok=no
    [[ $rest == *:sdl ]] && sdl_ok=yes
  done
  while IFS= read -r line; do
    if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*[\<\"]([^\>\"]+)[\>\"] ]]; then
      target=${BASH_REMATCH[1]}
      if [[ $target =~ (^|/)SDL[^/]*\.h$ ]]; then
        if [[ $sdl_ok != yes ]]; then
          echo "layers: src/$file includes $target; only platform/sdl and app may include SDL"
          faults=$((faults + 1))
        fi
        continue
      fi
      [[ $line == *\"* ]] || continue  # other system headers
      target_layer=$(layer_of "$target")
      [[ -z $target_layer ]] && continue  # a header beside the file or outside the layers
      if [[ $allowed != *" $target_layer "* ]]; then
        echo "layers: src/$file includes $target; $own may include only:${allowed% }"
        faults=$((faults + 1))
      fi
    fi
  done <"$file"
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | tr '\n' '\0')

if [[ $faults -gt 0 ]]; then
  echo "layers: $faults include(s) point up the layers"
  exit 1
fi
echo "layers: every include points down"
