/*
 * Splits the query at each '&', and each part at its first '=', before decoding, so an escaped
 * separator such as %26 stays inside its name or value.
 */
#include "app/web/query_options.h"

namespace twinpath {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Decoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      // For example, %2B gives 2 * 16 + 11 = 43, a literal plus; a '%' without two hex digits
      // after it is kept as it stands.
      out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> QueryArguments(std::string_view query) {
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  std::vector<std::string> args;
  while (!query.empty()) {
    const std::size_t end = query.find('&');
    const std::string_view part = query.substr(0, end);
    query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
    if (part.empty()) continue;
    const std::size_t equals = part.find('=');
    args.push_back("--" + Decoded(part.substr(0, equals)));
    // "seed=" still adds an empty value after its switch, while a bare "seed" adds the switch
    // alone.
    if (equals != std::string_view::npos) args.push_back(Decoded(part.substr(equals + 1)));
  }
  return args;
}

}  // namespace twinpath
