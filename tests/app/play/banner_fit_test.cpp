// Every tip the house banner can show fits its strip, measured with the window's own font.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "app/house_ads.h"
#include "platform/ads/house_ad_views.h"

namespace twinpath {
namespace {

constexpr const char* kBoldFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

TEST(HouseBanner, EveryTipFitsTheStripInTheWindowsFont) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  for (int level = 1; level <= 13; ++level) {
    for (bool done : {false, true}) {
      for (const HouseAdTip& tip : LevelTips(level, done)) {
        const float size = HouseAdViews::BannerFontSize(tip);
        EXPECT_GE(size, 14.0f) << tip.text;
        // Measured at ten times the size, so the font's rounding to whole pixels does not decide it.
        TTF_Font* font = TTF_OpenFont(kBoldFont, static_cast<int>(size * 10.0f));
        ASSERT_NE(font, nullptr) << TTF_GetError();
        for (const std::string& line : {tip.heading, tip.text}) {
          int width = 0, height = 0;
          ASSERT_EQ(TTF_SizeUTF8(font, line.c_str(), &width, &height), 0);
          EXPECT_LE(static_cast<float>(width) / 10.0f, HouseAdViews::kBannerTextWidth)
              << "level " << level << (done ? " done: " : ": ") << line << " at " << size;
        }
        TTF_CloseFont(font);
      }
    }
  }
  TTF_Quit();
}

TEST(HouseBanner, ShowsTheHeadingOverTheText) {
  EXPECT_EQ(HouseAdViews::BannerText({"Keys", "Esc pauses"}), "Keys\nEsc pauses");
  // A short tip keeps the largest size; a long one is made smaller.
  EXPECT_GT(HouseAdViews::BannerFontSize({"Keys", "Esc pauses"}),
            HouseAdViews::BannerFontSize({"Paths", std::string(60, 'a')}));
}

}  // namespace
}  // namespace twinpath
