#include "platform/preferences_json.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

#include "platform/bounded_json.h"

namespace twinpath {

std::string PreferencesJson(const PreferenceValues& values) {
  // The members come out in the map's order, sorted by key, as the store keeps them.
  ParsedJson root = ParsedJson::object();
  for (const auto& [key, value] : values) {
    if (const int* number = std::get_if<int>(&value)) {
      root[key] = *number;
    } else {
      root[key] = std::get<std::string>(value);
    }
  }
  // Bytes that are not UTF-8 are written as U+FFFD rather than failing the whole write.
  return root.dump(2, ' ', false, ParsedJson::error_handler_t::replace) + "\n";
}

namespace {

// Takes the members of the top object as the parser meets them, building no tree: a member counts
// once the comma after it or the closing brace has been read. Values nested inside a member are
// passed over (that member is of the wrong kind anyway), so no depth of nesting costs more than its
// bytes.
class MemberReader : public nlohmann::json_sax<ParsedJson> {
 public:
  using Skipped = std::function<void(const std::string& key, const std::string& value)>;
  MemberReader(std::string_view text, PreferenceValues& values, const Skipped& skipped)
      : text_(text), values_(values), skipped_(skipped) {}

  const std::string& fault() const { return fault_; }

  bool null() override { return Scalar(std::nullopt); }
  bool boolean(bool) override { return Scalar(std::nullopt); }
  bool number_integer(number_integer_t value) override {
    if (value < INT_MIN || value > INT_MAX) return Skip(std::to_string(value));
    return Scalar(MemoryPreferences::Value(static_cast<int>(value)));
  }
  bool number_unsigned(number_unsigned_t value) override {
    if (value > static_cast<number_unsigned_t>(INT_MAX)) return Skip(std::to_string(value));
    return Scalar(MemoryPreferences::Value(static_cast<int>(value)));
  }
  bool number_float(number_float_t, const string_t&) override { return Scalar(std::nullopt); }
  bool string(string_t& value) override { return Scalar(MemoryPreferences::Value(std::move(value))); }
  bool binary(binary_t&) override { return Scalar(std::nullopt); }
  bool start_object(std::size_t) override {
    if (depth_ == 0) {
      depth_ = 1;
      return true;
    }
    return Open();
  }
  bool key(string_t& key) override {
    if (depth_ == 1) {
      Commit();
      key_ = std::move(key);
      ++members_;
    }
    return true;
  }
  bool end_object() override {
    if (--depth_ == 0) Commit();
    return true;
  }
  bool start_array(std::size_t) override { return depth_ == 0 ? NotAnObject() : Open(); }
  bool end_array() override {
    --depth_;
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    // A member whose comma was read before the damage is whole ("a": 1, "b...).
    if (depth_ == 1 && TopLevelCommas(text_.substr(0, std::min(position, text_.size()))) >= members_) Commit();
    // The byte the parser stopped at, counted from 0.
    Fault("not valid JSON from byte " + std::to_string(position > 0 ? position - 1 : 0));
    return false;
  }

 private:
  // A member's value has been read; it is kept once the member is known to be whole.
  struct Pending {
    std::string key;
    std::optional<MemoryPreferences::Value> value;  // none: neither an integer nor a string
    std::string skippedText;                        // an integer beyond 32 bits
  };

  bool Scalar(std::optional<MemoryPreferences::Value> value) {
    if (depth_ == 0) return NotAnObject();
    if (depth_ == 1) pending_ = Pending{key_, std::move(value), {}};
    return true;
  }
  bool Skip(std::string text) {
    if (depth_ == 0) return NotAnObject();
    if (depth_ == 1) pending_ = Pending{key_, std::nullopt, std::move(text)};
    return true;
  }
  bool Open() {
    if (depth_ == 1) pending_ = Pending{key_, std::nullopt, {}};
    ++depth_;
    return true;
  }
  bool NotAnObject() {
    Fault("not a JSON object");
    return false;
  }
  void Fault(std::string why) {
    if (fault_.empty()) fault_ = std::move(why);
  }
  void Commit() {
    if (!pending_) return;
    Pending member = std::move(*pending_);
    pending_.reset();
    if (!member.skippedText.empty()) {
      skipped_(member.key, member.skippedText);
    } else if (!member.value) {
      Fault("member \"" + member.key + "\" is neither an integer nor a string");
    } else {
      values_.insert_or_assign(std::move(member.key), std::move(*member.value));
    }
  }

  // The commas between the members of the top object in `text`, valid JSON as far as it goes.
  static int TopLevelCommas(std::string_view text) {
    int commas = 0;
    int depth = 0;
    ForEachOutsideStrings(text, [&](char c) {
      if (c == '[' || c == '{') {
        ++depth;
      } else if (c == ']' || c == '}') {
        --depth;
      } else if (c == ',' && depth == 1) {
        ++commas;
      }
      return true;
    });
    return commas;
  }

  std::string_view text_;
  PreferenceValues& values_;
  const Skipped& skipped_;
  int depth_ = 0;
  int members_ = 0;  // keys of the top object met
  std::string key_;
  std::optional<Pending> pending_;
  std::string fault_;
};

}  // namespace

std::string ReadPreferencesJson(std::string_view text, PreferenceValues& values,
                                const std::function<void(const std::string& key, const std::string& value)>& skipped) {
  const JsonLimits limits;
  std::string tooLarge;
  if (text.size() > limits.maxBytes) {
    tooLarge = "larger than " + std::to_string(limits.maxBytes) + " bytes";
    text = text.substr(0, limits.maxBytes);
  }
  MemberReader reader(text, values, skipped);
  ParsedJson::sax_parse(text.begin(), text.end(), &reader, nlohmann::json::input_format_t::json, /*strict=*/true);
  // Too large comes first: a text cut at the limit is, of course, also not valid JSON there.
  return tooLarge.empty() ? reader.fault() : tooLarge;
}

}  // namespace twinpath
