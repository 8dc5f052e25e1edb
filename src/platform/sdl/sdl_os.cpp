#include "platform/sdl/sdl_os.h"

#include <string>

namespace twinpath {

void SdlOs::OpenUrl(std::string_view url) {
  const std::string text(url);
  if (SDL_OpenURL(text.c_str()) != 0) log_.Error("Cannot open " + text + ": " + SDL_GetError());
}

}  // namespace twinpath
