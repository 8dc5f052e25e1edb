#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twinpath {

// A catalog's plural rule, read from its `Plural-Forms` header ("nplurals=3; plural=(n%10==1 &&
// n%100!=11 ? 0 : ...);"): which of the language's forms a count takes. The expression is C's
// integer subset (n, numbers, ! * / % + - < > <= >= == != && || ?: and parentheses); it is parsed
// once into a small tree, so a catalog's text never runs as code, and evaluating it cannot fail:
// a division by zero gives 0 and a result outside the forms gives the last form.
class PluralRule {
 public:
  // English: two forms, the first for exactly one.
  PluralRule();
  static std::optional<PluralRule> Parse(std::string_view header, std::string& error);

  int forms() const { return forms_; }
  int FormFor(std::uint64_t n) const;

  struct Node {
    char op = 0;   // 'n' the count, '#' a number, '?' choice, '!' not, else the binary operator's first char
    char op2 = 0;  // the second char of a two-character operator ("<=" is '<','=')
    std::uint64_t value = 0;
    int a = -1, b = -1, c = -1;  // operands, indices into the tree
  };

 private:
  std::uint64_t Eval(int node, std::uint64_t n) const;

  int forms_ = 2;
  std::vector<Node> nodes_;
  int root_ = -1;
};

}  // namespace twinpath
