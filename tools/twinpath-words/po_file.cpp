/*
 * Reads PO text one trimmed line at a time and builds one entry in place, which the next msgid or
 * the end of the text closes. Keyword lines start a string and a bare quoted line extends the
 * string that target points to. After the last line, a second pass refuses entries without a
 * msgstr and splits the one with an empty msgid into header fields. The first error stops the
 * parse with nullopt and a message naming a line.
 */
#include "po_file.h"

namespace twinpath {

namespace {

// Dropping '\r' at the end lets files with CRLF line ends parse, since lines are cut at '\n'
// alone.
std::string_view Trim(std::string_view line) {
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

// A quoted string with C escapes: "a \"b\"\n" -> a "b" and a new line.
bool Unquote(std::string_view quoted, std::string& out, std::string& error) {
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') {
    error = "a string must be in double quotes";
    return false;
  }
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    char c = quoted[i];
    if (c == '"') {
      error = "an unescaped quote inside a string";
      return false;
    }
    if (c == '\\') {
      // In "ab\" the backslash stands at 3 of 5 characters, so the character it would escape is
      // the closing quote.
      if (i + 2 >= quoted.size()) {
        error = "a string ends in a backslash";
        return false;
      }
      c = quoted[++i];
      switch (c) {
        case 'n':
          out.push_back('\n');
          break;
        case 't':
          out.push_back('\t');
          break;
        case '"':
          out.push_back('"');
          break;
        case '\\':
          out.push_back('\\');
          break;
        default:
          error = std::string("an unknown escape \\") + c;
          return false;
      }
      continue;
    }
    out.push_back(c);
  }
  return true;
}

void ReadHeader(const std::string& text, std::map<std::string, std::string>& header) {
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t to = text.find('\n', from);
    if (to == std::string::npos) to = text.size();
    const std::string_view line(text.data() + from, to - from);
    // Splits at the first colon, so "A: b:c" gives "A" -> "b:c". A line without a colon is
    // skipped, and a repeated name keeps its last value.
    if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
      header[std::string(Trim(line.substr(0, colon)))] = std::string(Trim(line.substr(colon + 1)));
    }
    from = to + 1;
  }
}

}  // namespace

std::optional<PoFile> ParsePo(std::string_view text, std::string& error) {
  PoFile file;
  std::vector<PoEntry> entries;
  PoEntry entry;
  bool open = false;              // an entry has started (its msgid seen)
  bool nextFuzzy = false;         // a "#, fuzzy" flag for the next entry
  std::string* target = nullptr;  // where a continued string line goes
  int lineNumber = 0;
  const auto fail = [&error, &lineNumber](const std::string& what) {
    // The message is built in full before it is assigned, so what may be error itself, as in
    // fail(error).
    error = "line " + std::to_string(lineNumber) + ": " + what;
    return std::nullopt;
  };
  const auto finish = [&] {
    if (open) entries.push_back(std::move(entry));
    entry = PoEntry{};
    open = false;
    target = nullptr;
  };
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t to = text.find('\n', from);
    if (to == std::string_view::npos) to = text.size();
    const std::string_view line = Trim(text.substr(from, to - from));
    from = to + 1;
    ++lineNumber;
    if (line.empty()) {
      // A blank line ends the continuation but not the entry: a msgstr may still follow it.
      target = nullptr;
      if (to == text.size()) break;
      continue;
    }
    if (line.starts_with("#~")) continue;
    if (line.starts_with("#")) {
      if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) nextFuzzy = true;
      continue;
    }
    std::string_view keyword = line.substr(0, line.find_first_of(" \t"));
    std::string_view rest = Trim(line.substr(keyword.size()));
    if (line.front() == '"') {
      if (target == nullptr) return fail("a string line that continues nothing");
      std::string piece;
      if (!Unquote(line, piece, error)) return fail(error);
      *target += piece;
      continue;
    }
    std::string value;
    if (!Unquote(rest, value, error)) return fail(std::string(keyword) + ": " + error);
    if (keyword == "msgctxt") return fail("msgctxt is not used: a text is named by its English words");
    if (keyword == "msgid") {
      finish();
      open = true;
      entry.line = lineNumber;
      entry.fuzzy = nextFuzzy;
      nextFuzzy = false;
      entry.msgid = std::move(value);
      target = &entry.msgid;
    } else if (keyword == "msgid_plural") {
      if (!open || !entry.msgstr.empty()) return fail("msgid_plural must follow its msgid");
      entry.msgidPlural = std::move(value);
      target = &entry.msgidPlural;
    } else if (keyword == "msgstr") {
      // Continuation lines have been joined by now, so a plural begun as "" and filled on later
      // lines counts as present.
      if (!open || !entry.msgidPlural.empty() || !entry.msgstr.empty()) {
        return fail("msgstr must follow a msgid without a plural (a plural takes msgstr[N])");
      }
      entry.msgstr.push_back(std::move(value));
      target = &entry.msgstr.back();
    } else if (keyword.starts_with("msgstr[") && keyword.ends_with("]")) {
      // Cuts the 7 characters of "msgstr[" and the closing bracket: "msgstr[0]" has 9, which
      // leaves 1, "0".
      const std::string_view index = keyword.substr(7, keyword.size() - 8);
      if (!open || entry.msgidPlural.empty()) return fail("msgstr[N] belongs to an entry with msgid_plural");
      // Forms must come as 0, 1, 2 with no gap, so that N is also the position in msgstr. The
      // comparison is of text, so "01" is refused.
      if (index != std::to_string(entry.msgstr.size())) return fail("msgstr[" + std::string(index) + "] out of order");
      entry.msgstr.push_back(std::move(value));
      // push_back may move the strings, so target is taken anew after each one.
      target = &entry.msgstr.back();
    } else {
      return fail("unknown keyword \"" + std::string(keyword) + "\"");
    }
    if (to == text.size()) break;
  }
  finish();
  for (PoEntry& read : entries) {
    // An untranslated msgstr "" still adds one empty form and passes; this catches an entry with
    // no msgstr line at all.
    if (read.msgstr.empty()) {
      error = "line " + std::to_string(read.line) + ": msgid \"" + read.msgid + "\" has no msgstr";
      return std::nullopt;
    }
    // Tested after the whole read because a long msgid may also open with "" and get its words
    // from the lines below.
    if (read.msgid.empty()) {
      ReadHeader(read.msgstr.front(), file.header);
      continue;
    }
    file.entries.push_back(std::move(read));
  }
  return file;
}

}  // namespace twinpath
