// A compiled catalog as it comes from disk, and its plural rule: a table that is refused says why; one
// that is accepted goes through a write and a read unchanged, and every lookup in it answers.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/plural_rule.h"
#include "platform/word_table.h"
#include "platform/words.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  // The same bytes as a Plural-Forms header: parsed or refused, never run past its forms.
  if (const std::optional<twinpath::PluralRule> rule = twinpath::PluralRule::Parse(bytes, error)) {
    for (std::uint64_t n : {0ull, 1ull, 2ull, 5ull, 11ull, 21ull, 101ull, 1000000ull, ~0ull}) {
      const int form = rule->FormFor(n);
      if (form < 0 || form >= rule->forms()) Fail("a plural form outside the rule's forms");
    }
  } else if (error.empty()) {
    Fail("a refused plural rule without a reason");
  }
  error.clear();
  const std::optional<twinpath::WordTable> table = twinpath::DecodeWordTable(bytes, error);
  if (!table) {
    if (error.empty()) Fail("a refused table without a reason");
    return 0;
  }
  std::string again;
  const std::optional<twinpath::WordTable> back = twinpath::DecodeWordTable(twinpath::EncodeWordTable(*table), again);
  if (!back || !(*back == *table)) Fail("an accepted table changed through a write and a read");
  if (const std::optional<twinpath::Words> words = twinpath::Words::FromTable(*table, error)) {
    for (const auto& [msgid, forms] : table->texts) {
      words->Say(msgid, {{"n", 3}, {"rule", "x"}});
      words->SayCount(msgid, msgid, 21);
    }
    words->Date("2026-12-25");
    words->Number(-1234567);
  }
  return 0;
}
