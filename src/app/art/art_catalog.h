#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets.h"

namespace twinpath {

// Every picture the scenes ask the assets service for, with the size (canvas units) it is drawn at
// normally. The window's family makes each from the emoji font ("tile/NN") or from assets/<name>.svg
// ("ui/panel" is assets/ui/panel.svg); the headless family answers with placeholders of these sizes.
//
//   tile/00 .. tile/29   the tile pictures (emoji), square
//   tile/face            a tile's body: cream face, darker bottom and right edge
//   tile/selected        the selected look: thick gold outline (drawn over the face)
//   tile/hint            the hinted look: blue ring with corner brackets (differs in shape too)
//   ui/background        the screen's vertical gradient, stretched over the canvas
//   ui/board             the board panel, nine-sliced
//   ui/panel             a popup card with a soft shadow, nine-sliced
//   ui/pill, ui/pill_outline   primary (filled) and secondary (outlined) buttons, nine-sliced
//   ui/round             a round icon button's disc; ui/badge its count badge
//   ui/bar_track, ui/bar_fill  the time bar, nine-sliced
//   ui/line              a connection bar: bright core, soft glow, round ends, nine-sliced
//   ui/switch_on, ui/switch_off   a settings switch in its two states
//   ui/white             plain white, for tinted rectangles (the popups' dim)
//   ui/cursor            the keyboard cursor over a tile
//   icon/<name>          pause, hint, shuffle, auto, settings, sound, music, rate, play, timer,
//                        continue, close, home, restart, video, next
//   deco/<name>          sparkle, leaf, star: the menus' decorations
//   app/icon             the window's icon
const std::vector<SpriteSpec>& ArtCatalogue();

inline constexpr int kTilePictureCount = 30;

// The emoji of tile picture n (0..29), as one Unicode code point.
char32_t TileEmoji(int picture);
// "tile/07" for picture 7.
std::string TileSpriteName(int picture);
// Every tile picture's name with its emoji: what the window's family draws from the emoji font.
std::map<std::string, char32_t, std::less<>> TileGlyphs();

}  // namespace twinpath
