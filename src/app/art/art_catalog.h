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
// Pictures marked [tint] are white or neutral on purpose: the scene gives them their colour.
//
//   tile/00 .. tile/29   the tile pictures (emoji), square, drawn on the face
//   tile/large/NN        tile picture NN made at the size the menus' large tiles show it (the main
//                        menu's fox, the loading screen's carrot), so that it is not stretched
//   tile/face            a tile's body: cream face, darker bottom and right edge and a soft shadow; the
//                        face's top is 69 x 69 with its centre 2 units left of and above the sprite's
//   tile/selected        the selected look: thick gold outline with a light inner line, over the face
//   tile/hint            the hinted look: dashed blue ring with four corner brackets (differs in shape)
//   ui/background        the screen's vertical gradient (teal, lighter at the top), stretched over the canvas
//   ui/board             the board panel: translucent dark, rounded, nine-sliced
//   ui/panel             a white popup card with a soft shadow, nine-sliced (the card is inset 12 units
//                        left and right, 10 at the top and 14 at the bottom, where the shadow falls)
//   ui/pill              primary button, filled orange with a darker lower edge, nine-sliced
//   ui/pill_outline      secondary button, white with a teal outline, nine-sliced
//   ui/round             a round icon button's disc, orange (a grey tint shows a disabled button)
//   ui/badge             a count badge: red disc in a white ring (the count in white on top)
//   ui/bar_track         the time bar's track, translucent dark, nine-sliced
//   ui/bar_fill          [tint] the time bar's fill, white: green, amber under 60 s, red under 20 s
//   ui/line              a connection bar: white core in a gold rim, soft white glow, round ends,
//                        nine-sliced along its length
//   ui/switch_on, ui/switch_off   a settings switch in its two states (tick on green, cross on grey)
//   ui/white             [tint] plain white, for tinted rectangles (the popups' dim)
//   ui/cursor            the keyboard cursor around a tile: dashed white frame with inward arrows
//   icon/<name>          [tint] white icons: pause, hint, shuffle, auto, settings, sound, music, rate,
//                        play, timer, continue, close, home, restart, video, next
//   deco/<name>          sparkle (white, [tint] welcome), leaf, star: the menus' decorations
//   app/icon             the window's icon
const std::vector<SpriteSpec>& ArtCatalogue();

inline constexpr int kTilePictureCount = 30;
// The pictures on the main menu's twin tiles (the fox) and the loading screen's (the carrot).
inline constexpr int kMenuTilePicture = 3;
inline constexpr int kLoadingTilePicture = 4;

// The emoji of tile picture n (0..29), as one Unicode code point.
char32_t TileEmoji(int picture);
// Every tile picture's name by its English words (a catalog msgid: "Fox"), picture n at element n.
std::vector<std::string> TilePictureNames();
// "tile/07" for picture 7.
std::string TileSpriteName(int picture);
// "tile/large/03" for picture 3.
std::string LargeTileSpriteName(int picture);
// Every tile picture's name with its emoji: what the window's family draws from the emoji font.
std::map<std::string, char32_t, std::less<>> TileGlyphs();
// The large tile pictures' names with their emoji.
std::map<std::string, char32_t, std::less<>> LargeTileGlyphs();

}  // namespace twinpath
