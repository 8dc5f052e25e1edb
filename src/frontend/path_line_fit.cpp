#include "frontend/path_line_fit.h"

#include "platform/text_fit.h"

namespace twinpath {

namespace {

bool Fits(std::string_view line, float boxWidth, float fontSize) { return EstimatedEms(line) * fontSize <= boxWidth; }

}  // namespace

FittedPath FitPath(std::string_view path, float boxWidth, float largest, float smallest) {
  const float size = FitFontSize(path, boxWidth, largest, smallest);
  if (Fits(path, boxWidth, size)) return {std::string(path), size};
  // Each line takes as much of the path as fits, up to and with a '/'; a piece with no '/' that fits
  // nowhere is kept whole rather than cut inside a name.
  std::string text;
  std::string_view rest = path;
  while (!rest.empty()) {
    std::size_t cut = std::string_view::npos;
    for (std::size_t at = rest.find('/'); at != std::string_view::npos; at = rest.find('/', at + 1)) {
      if (!Fits(rest.substr(0, at + 1), boxWidth, smallest)) break;
      cut = at + 1;
    }
    if (Fits(rest, boxWidth, smallest)) {
      cut = rest.size();
    } else if (cut == std::string_view::npos) {
      const std::size_t slash = rest.find('/');
      cut = slash == std::string_view::npos ? rest.size() : slash + 1;
    }
    if (!text.empty()) text += '\n';
    text.append(rest.substr(0, cut));
    rest.remove_prefix(cut);
  }
  return {text, smallest};
}

}  // namespace twinpath
