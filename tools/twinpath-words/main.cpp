// The build's catalog compiler:
//   twinpath-words compile TEMPLATE.pot LANG.po OUT.twc   the table the game loads, and the share translated
//   twinpath-words embed OUT.cpp FILE.twc...              the tables as a C++ source (the page has them built in)
//   twinpath-words check TEMPLATE.pot SOURCE...           every text the code names is in the template
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "catalog_compile.h"
#include "platform/word_table.h"
#include "po_file.h"

namespace {

using twinpath::PoFile;

// Binary mode keeps the bytes as they are, with no line-end conversion; compiled tables are read
// through here too.
bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Reports its own failure, unreadable or unparsable, so callers only return; `out` is assigned on
// success alone.
bool ReadPo(const std::string& path, PoFile& out) {
  std::string text;
  std::string error;
  if (!ReadFile(path, text)) {
    std::cerr << "twinpath-words: cannot read " << path << "\n";
    return false;
  }
  std::optional<PoFile> file = twinpath::ParsePo(text, error);
  if (!file) {
    std::cerr << path << ": " << error << "\n";
    return false;
  }
  out = std::move(*file);
  return true;
}

// Writes beside the target and renames over it, so a failed write leaves an earlier output as it
// was. The inner block closes the stream before the rename, since its destructor hands over the
// bytes still buffered.
bool WriteFile(const std::string& path, const std::string& bytes) {
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary);
    out << bytes;
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  return !ec;
}

// Prints the whole list of problems before giving up, and writes the table only when there are
// none, so a failed compile leaves no new output.
int Compile(const std::string& templatePath, const std::string& poPath, const std::string& outPath) {
  PoFile pot, po;
  if (!ReadPo(templatePath, pot) || !ReadPo(poPath, po)) return 1;
  const twinpath::CompiledCatalog catalog = twinpath::CompileCatalog(pot, po);
  for (const std::string& problem : catalog.problems) std::cerr << poPath << ": " << problem << "\n";
  if (!catalog.problems.empty()) return 1;
  if (!WriteFile(outPath, twinpath::EncodeWordTable(catalog.table))) {
    std::cerr << "twinpath-words: cannot write " << outPath << "\n";
    return 1;
  }
  // Integer division rounds down, so 299 of 300 shows 99% and 100% means that nothing is left. An
  // empty template counts as 100%, which avoids dividing by zero.
  const int percent = catalog.total > 0 ? catalog.translated * 100 / catalog.total : 100;
  std::cout << catalog.table.language << ": " << catalog.translated << " of " << catalog.total << " texts translated ("
            << percent << "%)\n";
  return 0;
}

// Builds the source in memory and writes it last, so an unreadable table leaves the output
// untouched. The catalog list grows in its own string because it must follow the arrays it names.
int Embed(const std::string& outPath, const std::vector<std::string>& tables) {
  std::string source =
      "// Made by twinpath-words embed: the compiled catalogs, built into the page.\n"
      "#include \"platform/web/built_in_words.h\"\n\nnamespace twinpath {\n\nnamespace {\n";
  std::string list;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    std::string bytes;
    if (!ReadFile(tables[i], bytes)) {
      std::cerr << "twinpath-words: cannot read " << tables[i] << "\n";
      return 1;
    }
    // Arrays are numbered, not named by language, because a code such as pt-BR is no C++
    // identifier.
    source += "constexpr unsigned char kTable" + std::to_string(i) + "[] = {";
    for (std::size_t b = 0; b < bytes.size(); ++b) {
      // Starts a new line at every 24th byte. Without the cast, byte 0xE9 would print as -23 where
      // char is signed, and that does not fit an unsigned char initializer.
      source += (b % 24 == 0 ? "\n    " : "") + std::to_string(static_cast<unsigned char>(bytes[b])) + ",";
    }
    source += "\n};\n";
    // The language code is the file name without its extension: words/de.twc gives "de".
    const std::string code = std::filesystem::path(tables[i]).stem().string();
    list += "      {\"" + code + "\", kTable" + std::to_string(i) + ", sizeof kTable" + std::to_string(i) + "},\n";
  }
  source +=
      "\n}  // namespace\n\nstd::span<const BuiltInCatalog> BuiltInCatalogs() {\n"
      "  static constexpr BuiltInCatalog kCatalogs[] = {\n" +
      list + "  };\n  return kCatalogs;\n}\n\n}  // namespace twinpath\n";
  // Without tables kCatalogs would have no elements, which C++ does not allow, so this returns
  // before anything is written.
  if (tables.empty()) {
    std::cerr << "twinpath-words: embed needs at least one table\n";
    return 1;
  }
  if (!WriteFile(outPath, source)) {
    std::cerr << "twinpath-words: cannot write " << outPath << "\n";
    return 1;
  }
  return 0;
}

// Counts uses, not distinct texts: a key named in two places adds two to `found` and, if the
// template lacks it, two to `missing`. The result is 1 when any is missing, so a build step can
// fail on it.
int Check(const std::string& templatePath, const std::vector<std::string>& sources) {
  PoFile pot;
  if (!ReadPo(templatePath, pot)) return 1;
  std::set<std::string> known;
  for (const twinpath::PoEntry& entry : pot.entries) {
    known.insert(entry.msgid);
    // KeysInSource returns the two texts of a SayCount as separate keys, so the plural has to be
    // known by itself.
    if (!entry.msgidPlural.empty()) known.insert(entry.msgidPlural);
  }
  int missing = 0;
  int found = 0;
  for (const std::string& path : sources) {
    std::string text;
    if (!ReadFile(path, text)) {
      std::cerr << "twinpath-words: cannot read " << path << "\n";
      return 1;
    }
    for (const std::string& key : twinpath::KeysInSource(text)) {
      ++found;
      if (known.count(key) == 0) {
        std::cerr << path << ": \"" << key << "\" is not in " << templatePath << "\n";
        ++missing;
      }
    }
  }
  std::cout << found << " texts named in " << sources.size() << " sources, " << missing
            << " missing from the template\n";
  return missing == 0 ? 0 : 1;
}

}  // namespace

// Compile takes exactly three paths, while embed and check take a list after the first. A command
// line that fits none returns 2, apart from the 1 of a command that ran and failed.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 4 && args[0] == "compile") return Compile(args[1], args[2], args[3]);
  if (args.size() >= 2 && args[0] == "embed") return Embed(args[1], {args.begin() + 2, args.end()});
  if (args.size() >= 2 && args[0] == "check") return Check(args[1], {args.begin() + 2, args.end()});
  std::cerr << "usage: twinpath-words compile TEMPLATE.pot LANG.po OUT.twc\n"
               "       twinpath-words embed OUT.cpp FILE.twc...\n"
               "       twinpath-words check TEMPLATE.pot SOURCE...\n";
  return 2;
}
