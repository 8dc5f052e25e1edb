// The board lab: answers path, move and level-shift questions about boards given on stdin, one JSON
// request per line, one JSON answer per line on stdout.

#include <iostream>
#include <string>

#include "lab_requests.h"

int main() {
  std::ios::sync_with_stdio(false);
  twinpath::lab::LabRequests lab;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (twinpath::lab::IsBlankLine(line)) continue;
    std::cout << lab.AnswerRequest(line) << '\n' << std::flush;
  }
  return 0;
}
