/*
 * Passes URLs and clipboard text to SDL; a failure is logged with SDL's own reason and returned as
 * false.
 */
#include "platform/sdl/sdl_os.h"

#include <string>

namespace twinpath {

bool SdlOs::OpenUrl(std::string_view url) {
  // A string_view need not end in the null character that SDL's C strings require, hence the copy.
  const std::string text(url);
  if (SDL_OpenURL(text.c_str()) == 0) return true;
  log_.Error("Cannot open " + text + ": " + SDL_GetError());
  return false;
}

bool SdlOs::SetClipboardText(std::string_view text) {
  const std::string copy(text);
  if (SDL_SetClipboardText(copy.c_str()) == 0) return true;
  log_.Error(std::string("Cannot put the text on the clipboard: ") + SDL_GetError());
  return false;
}

}  // namespace twinpath
