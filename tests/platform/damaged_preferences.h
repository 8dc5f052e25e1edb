#pragma once

// Damaged preferences texts and what a store keeps of each, shared by the file's and the browser's
// store tests.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/memory_preferences.h"

namespace twinpath::testing {

// A JSON object that compares equal whatever the order of its members.
using Object = nlohmann::json;
// The values of a store as the JSON object its text holds.
inline Object ValuesJson(const MemoryPreferences& prefs) {
  Object json = Object::object();
  for (const auto& [key, value] : prefs.values()) {
    if (const int* number = std::get_if<int>(&value)) {
      json[key] = *number;
    } else {
      json[key] = std::get<std::string>(value);
    }
  }
  return json;
}

struct DamagedCase {
  std::string name;
  std::string content;
  std::string fault;  // a fragment of the logged fault
  std::string kept;   // the members read, as JSON
};

inline std::vector<DamagedCase> DamagedCases() {
  const std::string megabyte(1024 * 1024, 'x');
  return {
      {"CutShort", R"({"a": 1, "s": "x", "b)", "not valid JSON", R"({"a": 1, "s": "x"})"},
      {"CutInANumber", R"({"a": 1, "b": 25)", "not valid JSON", R"({"a": 1})"},
      {"CutInAString", R"({"a": "whole", "b": "cu)", "not valid JSON", R"({"a": "whole"})"},
      {"CutInANestedValue", R"({"a": 1, "b": {"c": [1, 2)", "not valid JSON", R"({"a": 1})"},
      {"JunkAppended", "{\"a\": 1, \"s\": \"x\"}\n\x01garbage", "not valid JSON", R"({"a": 1, "s": "x"})"},
      {"TwoObjects", R"({"a": 1}{"b": 2})", "not valid JSON", R"({"a": 1})"},
      {"Empty", "", "not valid JSON", "{}"},
      {"Garbage", "\x01\xff binary", "not valid JSON", "{}"},
      {"Array", "[1, 2]", "not a JSON object", "{}"},
      {"Number", "42", "not a JSON object", "{}"},
      {"FloatMember", R"({"a": 1, "b": 1.5})", "\"b\"", R"({"a": 1})"},
      {"BoolMember", R"({"a": true})", "\"a\"", "{}"},
      {"NullMember", R"({"s": "x", "n": null})", "\"n\"", R"({"s": "x"})"},
      {"ArrayMember", R"({"a": [1], "c": 2})", "\"a\"", R"({"c": 2})"},
      {"ObjectMember", R"({"a": {"b": 1}, "c": 2})", "\"a\"", R"({"c": 2})"},
      {"NestedDeeperThanAnyPreferences", R"({"k": 3, "a": )" + std::string(5000, '[') + std::string(5000, ']') + "}",
       "\"a\"", R"({"k": 3})"},
      {"OverAMegabyte", R"({"a": 1, "SavedGameState": ")" + megabyte + "\"}", "larger than 1048576 bytes",
       R"({"a": 1})"},
  };
}


}  // namespace twinpath::testing
