// What one copy of a full-window texture costs on the renderer the window uses: the yardstick of the
// window's frame times (a frame drawn from the board's cached picture is about one such copy). Opens a
// 1280 x 720 window, so it needs a display: bench/window_bench.sh runs it under its Xvfb with SDL's
// software renderer; without a display it says so and measures nothing.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

void FullWindowTextureCopy(benchmark::State& state) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  SDL_Window* window = SDL_CreateWindow("copy", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
  SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  // A render target, as the cached picture is, filled with a picture that is not one colour.
  SDL_Texture* texture = renderer != nullptr ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                                 SDL_TEXTUREACCESS_TARGET, kWidth, kHeight)
                                             : nullptr;
  if (texture == nullptr) {
    state.SkipWithError(SDL_GetError());
  } else {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    state.SetLabel(info.name);
    SDL_SetRenderTarget(renderer, texture);
    for (int y = 0; y < kHeight; y += 8) {
      SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(y), static_cast<Uint8>(255 - y / 3), 120, 255);
      const SDL_Rect band{0, y, kWidth, 8};
      SDL_RenderFillRect(renderer, &band);
    }
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    for (auto _ : state) {
      SDL_RenderCopy(renderer, texture, nullptr, nullptr);
      SDL_RenderFlush(renderer);
    }
    SDL_DestroyTexture(texture);
  }
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  if (window != nullptr) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(FullWindowTextureCopy)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
