/*
 * Turns a WordTable into one flat byte string and back. After the tag come five facts about the
 * language, then a count of entries, each with its msgid, a form count and the forms. The encoder
 * and the decoder walk the five facts in the same order, so a change to one needs the same change
 * in the other. Decoding goes through one Reader, whose position moves only past what it could
 * read and so gives the byte named in an error.
 */
#include "platform/word_table.h"

#include <cstdint>

namespace twinpath {

namespace {

constexpr std::string_view kTag = "TPW1";
// Far above a game's catalog; a count past it is a broken file, not a big one.
constexpr std::uint32_t kMostEntries = 100000;
constexpr std::uint32_t kMostForms = 6;

void PutCount(std::string& out, std::uint32_t value) {
  // Lowest byte first on any machine: 300 is written as 2C 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void PutText(std::string& out, std::string_view text) {
  PutCount(out, static_cast<std::uint32_t>(text.size()));
  out.append(text);
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool Count(std::uint32_t& value) {
    // pos_ never passes the end, so this subtraction cannot wrap.
    if (bytes_.size() - pos_ < 4) return false;
    value = 0;
    for (int i = 0; i < 4; ++i) value |= std::uint32_t{static_cast<unsigned char>(bytes_[pos_ + i])} << (8 * i);
    pos_ += 4;
    return true;
  }
  bool Text(std::string& text) {
    std::uint32_t size = 0;
    // The length is held against the bytes left before anything is copied, so a huge length in a
    // broken file allocates nothing.
    if (!Count(size) || bytes_.size() - pos_ < size) return false;
    text.assign(bytes_.substr(pos_, size));
    pos_ += size;
    return true;
  }
  bool Tag() {
    if (!bytes_.starts_with(kTag)) return false;
    pos_ = kTag.size();
    return true;
  }
  bool AtEnd() const { return pos_ == bytes_.size(); }
  std::size_t pos() const { return pos_; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace

std::string EncodeWordTable(const WordTable& table) {
  std::string out(kTag);
  for (const std::string* fact :
       {&table.language, &table.pluralForms, &table.grouping, &table.decimalPoint, &table.dateForm}) {
    PutText(out, *fact);
  }
  PutCount(out, static_cast<std::uint32_t>(table.texts.size()));
  // The map iterates in msgid order, so equal tables give equal bytes.
  for (const auto& [msgid, forms] : table.texts) {
    PutText(out, msgid);
    PutCount(out, static_cast<std::uint32_t>(forms.size()));
    for (const std::string& form : forms) PutText(out, form);
  }
  return out;
}

std::optional<WordTable> DecodeWordTable(std::string_view bytes, std::string& error) {
  Reader in(bytes);
  if (!in.Tag()) {
    error = "not a word table (no TPW1 tag)";
    return std::nullopt;
  }
  WordTable table;
  const auto cut = [&in, &error] {
    error = "the table is cut short at byte " + std::to_string(in.pos());
    return std::nullopt;
  };
  for (std::string* fact :
       {&table.language, &table.pluralForms, &table.grouping, &table.decimalPoint, &table.dateForm}) {
    if (!in.Text(*fact)) return cut();
  }
  std::uint32_t entries = 0;
  if (!in.Count(entries)) return cut();
  if (entries > kMostEntries) {
    error = std::to_string(entries) + " entries is more than a table holds";
    return std::nullopt;
  }
  for (std::uint32_t i = 0; i < entries; ++i) {
    std::string msgid;
    std::uint32_t forms = 0;
    if (!in.Text(msgid) || !in.Count(forms)) return cut();
    // Words takes the front of an entry's forms without looking, so an entry with no forms must
    // not get through.
    if (forms == 0 || forms > kMostForms) {
      error = "\"" + msgid + "\" has " + std::to_string(forms) + " forms";
      return std::nullopt;
    }
    std::vector<std::string> texts(forms);
    for (std::string& text : texts) {
      if (!in.Text(text)) return cut();
    }
    // When a msgid comes twice, the later entry's forms win.
    table.texts.insert_or_assign(std::move(msgid), std::move(texts));
  }
  if (!in.AtEnd()) {
    error = "bytes after the last entry, from byte " + std::to_string(in.pos());
    return std::nullopt;
  }
  return table;
}

}  // namespace twinpath
