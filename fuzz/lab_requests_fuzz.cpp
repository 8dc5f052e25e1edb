// The lab tool's requests, one per line, on one tool as the command line runs it: every line gets one
// line of JSON back.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "lab_requests.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  twinpath::lab::LabRequests lab;
  std::size_t start = 0;
  while (start <= input.size()) {
    const std::size_t end = std::min(input.find('\n', start), input.size());
    const std::string_view line = input.substr(start, end - start);
    start = end + 1;
    if (twinpath::lab::IsBlankLine(line)) continue;
    const std::string answer = lab.AnswerRequest(line);
    if (answer.find('\n') != std::string::npos) {
      std::fprintf(stderr, "an answer spans lines: %s\n", answer.c_str());
      std::abort();
    }
    if (!nlohmann::json::accept(answer)) {
      std::fprintf(stderr, "an answer is not JSON: %s\n", answer.c_str());
      std::abort();
    }
  }
  return 0;
}
