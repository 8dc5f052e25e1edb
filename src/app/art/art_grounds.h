#pragma once

#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace twinpath {

// One colour of a picture's fill, `at` its height from the top (0) to the bottom (1).
struct GroundStop {
  float at = 0.0f;
  Color color;
};

// What a text drawn over the picture stands on: the fill under the picture's middle, top to bottom, as
// its SVG file paints it (untinted; a translucent fill keeps its alpha). Empty for a picture that no
// text is drawn on (icons, tiles' pictures, the switches).
const std::vector<GroundStop>& PictureGround(std::string_view sprite);
// The ground `at` its height, between the stops around it.
Color GroundAt(const std::vector<GroundStop>& ground, float at);
// The relative luminance of a colour as the contrast rules measure it (sRGB, 0 black .. 1 white).
float RelativeLuminance(Color color);
// The contrast of two opaque colours, 1 to 21.
float ContrastRatio(Color a, Color b);

}  // namespace twinpath
