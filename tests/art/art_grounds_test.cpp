/*
 * Checks the table of ground colours against the SVG files it describes, then the contrast formula
 * and the colours between stops against known figures. Both sides of the file search are brought
 * to lower-case #rrggbb text, so a colour that an SVG writes in some other way would not be found.
 */
#include "app/art/art_grounds.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/art/art_catalog.h"

namespace twinpath {
namespace {

std::string Lower(std::string text) {
  // The cast to unsigned char is needed because tolower is undefined for a negative char, which a
  // byte above 127 can be.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Rounds each channel to the nearest of 255 steps and drops alpha; 0x8A / 255 comes back as "8a".
// Eight chars hold the sign, six digits and the terminator, so channels must lie in 0 to 1.
std::string HexOf(Color c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<int>(std::lround(c.r * 255.0f)),
                static_cast<int>(std::lround(c.g * 255.0f)), static_cast<int>(std::lround(c.b * 255.0f)));
  return text;
}

// The grounds the contrast test reads text against are the colours the pictures really paint.
TEST(ArtGrounds, EveryGroundColourIsPaintedByItsPicture) {
  int grounds = 0;
  for (const SpriteSpec& entry : ArtCatalogue()) {
    const std::vector<GroundStop>& ground = PictureGround(entry.name);
    if (ground.empty()) continue;
    ++grounds;
    std::ifstream file(std::string(TWINPATH_ASSETS_DIR) + "/" + entry.name + ".svg");
    ASSERT_TRUE(file.good()) << entry.name;
    std::stringstream svg;
    svg << file.rdbuf();
    const std::string text = Lower(svg.str());
    for (const GroundStop& stop : ground) EXPECT_NE(text.find(HexOf(stop.color)), std::string::npos) << entry.name << " " << HexOf(stop.color);
  }
  // Without this floor the test would pass if every lookup came back empty.
  EXPECT_GE(grounds, 8);
}

struct ContrastCase {
  const char* name;
  Color a;
  Color b;
  float ratio;
};

TEST(ArtGrounds, ContrastIsMeasuredAsTheRulesDo) {
  const ContrastCase cases[] = {
      {"white on black", {1, 1, 1, 1}, {0, 0, 0, 1}, 21.0f},
      {"a colour on itself", {0.3f, 0.5f, 0.2f, 1}, {0.3f, 0.5f, 0.2f, 1}, 1.0f},
      // The orange the buttons had: white captions fell to 2.2.
      {"white on the old orange", {1, 1, 1, 1}, {1.0f, 0x8A / 255.0f, 0.0f, 1}, 2.35f},
      {"mid grey on white", {0x76 / 255.0f, 0x76 / 255.0f, 0x76 / 255.0f, 1}, {1, 1, 1, 1}, 4.54f},
  };
  for (const ContrastCase& c : cases) EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.02f) << c.name;
  const std::vector<GroundStop> sky = PictureGround("ui/background");
  const Color middle = GroundAt(sky, 0.55f);
  EXPECT_EQ(HexOf(middle), "#22566a");
  EXPECT_LT(GroundAt(sky, 0.3f).g, GroundAt(sky, 0.0f).g) << "between stops the colour runs from one to the next";
}

}  // namespace
}  // namespace twinpath
