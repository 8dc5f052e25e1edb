// Text the game's face lacks: cut into runs by face, measured and drawn with Noto Sans CJK beside
// Comfortaa on one baseline.
#include "platform/sdl/sdl_text_runs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sdl/sdl_text.h"

namespace twinpath {
namespace {

constexpr const char* kComfortaa = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

class TextRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    main_ = TTF_OpenFont(kComfortaa, 40);
    ASSERT_NE(main_, nullptr) << TTF_GetError();
    const std::string cjk = SdlText::FallbackFile(true);
    if (cjk.empty()) GTEST_SKIP() << "fonts-noto-cjk is missing (scripts/install-deps.sh installs it)";
    fallback_ = TTF_OpenFontIndex(cjk.c_str(), 40, SdlText::FallbackFaceFor("ja"));
    ASSERT_NE(fallback_, nullptr) << TTF_GetError();
  }
  void TearDown() override {
    if (fallback_ != nullptr) TTF_CloseFont(fallback_);
    if (main_ != nullptr) TTF_CloseFont(main_);
    TTF_Quit();
  }
  static Uint32 Alpha(SDL_Surface* surface, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch)[x] >> 24;
  }
  // Pixels with any ink in columns [x0, x1) of `surface`.
  static int Inked(SDL_Surface* surface, int x0, int x1) {
    int inked = 0;
    for (int y = 0; y < surface->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
      for (int x = x0; x < x1 && x < surface->w; ++x) inked += (row[x] >> 24) > 128 ? 1 : 0;
    }
    return inked;
  }

  TTF_Font* main_ = nullptr;
  TTF_Font* fallback_ = nullptr;
};

TEST_F(TextRuns, CutsWhereTheFaceChanges) {
  EXPECT_FALSE(NeedsFallback("Level 3: Hälften, всё", main_)) << "Comfortaa covers Latin and Cyrillic";
  EXPECT_TRUE(NeedsFallback("レベル 3", main_));
  const std::vector<FaceRun> runs = SplitByFace("Level 3：すべて右へ", main_);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "Level 3");
  EXPECT_FALSE(runs[0].fallback);
  EXPECT_EQ(runs[1].text, "：すべて右へ");
  EXPECT_TRUE(runs[1].fallback);
}

TEST_F(TextRuns, DrawsEachRunInItsFaceAsWideAsMeasured) {
  const char* text = "Level 3：すべて右へ";
  const int width = MeasureWithFallback(text, main_, fallback_);
  int latin = 0, height = 0;
  ASSERT_EQ(TTF_SizeUTF8(main_, "Level 3", &latin, &height), 0);
  SDL_Surface* drawn = RenderWithFallback(text, main_, fallback_, TTF_WRAPPED_ALIGN_LEFT);
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->w, width);
  // Five ideographs and kana a whole em each, after the Latin run.
  EXPECT_GE(width - latin, 5 * 40);
  // The kana are the CJK face's own glyphs (Comfortaa alone would draw boxes), placed after the Latin
  // run on the common baseline: pixel for pixel the run as that face draws it alone.
  SDL_Surface* alone = TTF_RenderUTF8_Blended(fallback_, "：すべて右へ", {255, 255, 255, 255});
  ASSERT_NE(alone, nullptr);
  const int top = std::max(TTF_FontAscent(main_), TTF_FontAscent(fallback_)) - TTF_FontAscent(fallback_);
  int differing = 0;
  for (int y = 0; y < alone->h && top + y < drawn->h; ++y) {
    for (int x = 0; x < alone->w && latin + x < drawn->w; ++x) {
      differing += Alpha(drawn, latin + x, top + y) != Alpha(alone, x, y) ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(Inked(alone, 0, alone->w), 0);
  EXPECT_GT(Inked(drawn, 0, latin), 0) << "the Latin run is drawn too";
  SDL_FreeSurface(alone);
  SDL_FreeSurface(drawn);
}

TEST_F(TextRuns, StacksLinesAndAlignsThem) {
  SDL_Surface* one = RenderWithFallback("すべて", main_, fallback_, TTF_WRAPPED_ALIGN_CENTER);
  SDL_Surface* two = RenderWithFallback("すべて\nLevel 13 of 13", main_, fallback_, TTF_WRAPPED_ALIGN_RIGHT);
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->h, 2 * one->h);
  // Right-aligned: the short first line ends at the right edge, its left part blank.
  const int shortLine = one->w;
  SDL_Surface* top = SDL_CreateRGBSurfaceWithFormat(0, two->w, one->h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Rect upper{0, 0, two->w, one->h};
  SDL_SetSurfaceBlendMode(two, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(two, &upper, top, nullptr);
  EXPECT_EQ(Inked(top, 0, two->w - shortLine), 0);
  EXPECT_GT(Inked(top, two->w - shortLine, two->w), 0);
  SDL_FreeSurface(top);
  SDL_FreeSurface(one);
  SDL_FreeSurface(two);
}

}  // namespace
}  // namespace twinpath
