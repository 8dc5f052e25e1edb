/*
 * Turns a plural header into a small expression tree and picks a form number for a count from it.
 * Parse cuts out the two fields, checks the number of forms, then lets a recursive-descent parser
 * append nodes to the rule's own vector. Operands are appended before the operator that uses them
 * and are named by index, so the root comes last. A failed step returns -1, which passes up to
 * Parse. FormFor walks the tree from the root with Eval and keeps the answer within the forms.
 */
#include "platform/plural_rule.h"

#include <cctype>

namespace twinpath {

namespace {

// Deep enough for every real rule; a deeper one is refused rather than overflowing the stack.
constexpr int kMostDepth = 64;
constexpr std::uint64_t kMostForms = 6;

class Parser {
 public:
  Parser(std::string_view text, std::vector<PluralRule::Node>& nodes) : text_(text), nodes_(nodes) {}

  // Each branch is a full expression, so choices chain to the right: "n==1 ? 0 : n==2 ? 1 : 2"
  // reads as n==1 ? 0 : (n==2 ? 1 : 2). A pair of parentheses costs nine levels of depth (one
  // here, seven in Binary, one in Unary), so six nested pairs fit under kMostDepth and a seventh
  // is refused.
  int Expression(int depth) {
    if (depth > kMostDepth) return Fail("nested too deeply");
    const int condition = Binary(0, depth + 1);
    if (condition < 0 || !Take('?')) return condition;
    const int yes = Expression(depth + 1);
    if (yes < 0) return -1;
    if (!Take(':')) return Fail("a '?' without its ':'");
    const int no = Expression(depth + 1);
    if (no < 0) return -1;
    return Add({.op = '?', .a = condition, .b = yes, .c = no});
  }

  bool AtEnd() {
    SkipSpace();
    return pos_ == text_.size();
  }
  const std::string& error() const { return error_; }

 private:
  struct Operator {
    const char* text;
    int level;
  };
  // Lower levels bind more loosely, as in C.
  static constexpr Operator kOperators[] = {{"||", 0}, {"&&", 1}, {"==", 2}, {"!=", 2}, {"<=", 3}, {">=", 3}, {"<", 3},
                                            {">", 3},  {"+", 4},  {"-", 4},  {"*", 5},  {"/", 5},  {"%", 5}};
  // Must equal the highest level in kOperators: past it, Binary hands over to Unary.
  static constexpr int kTightest = 5;

  // Reads the operators of one level, taking operands from the next tighter one. The loop folds to
  // the left, so "n-1-1" is (n-1)-1.
  int Binary(int level, int depth) {
    if (depth > kMostDepth) return Fail("nested too deeply");
    if (level > kTightest) return Unary(depth + 1);
    int left = Binary(level + 1, depth + 1);
    while (left >= 0) {
      const Operator* found = PeekOperator(level);
      if (found == nullptr) break;
      pos_ += std::string_view(found->text).size();
      const int right = Binary(level + 1, depth + 1);
      if (right < 0) return -1;
      // For a one-character operator text[1] is the string's closing zero, so op2 stays 0, which
      // is how Eval tells < from <=.
      left = Add({.op = found->text[0], .op2 = found->text[1], .a = left, .b = right});
    }
    return left;
  }

  const Operator* PeekOperator(int level) {
    SkipSpace();
    for (const Operator& candidate : kOperators) {
      // The two-character operators come first in the list, so "<" never takes the half of "<=".
      if (candidate.level == level && text_.substr(pos_).starts_with(candidate.text)) return &candidate;
    }
    return nullptr;
  }

  int Unary(int depth) {
    if (depth > kMostDepth) return Fail("nested too deeply");
    SkipSpace();
    if (pos_ >= text_.size()) return Fail("the expression ends too soon");
    const char c = text_[pos_];
    if (c == '!' && (pos_ + 1 >= text_.size() || text_[pos_ + 1] != '=')) {
      ++pos_;
      const int operand = Unary(depth + 1);
      return operand < 0 ? -1 : Add({.op = '!', .a = operand});
    }
    if (c == '(') {
      ++pos_;
      const int inner = Expression(depth + 1);
      if (inner < 0) return -1;
      return Take(')') ? inner : Fail("a '(' without its ')'");
    }
    if (c == 'n') {
      ++pos_;
      return Add({.op = 'n'});
    }
    if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
      std::uint64_t value = 0;
      while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])) != 0) {
        // Tested before the multiplication, so the largest number accepted is 10000000009 and
        // value cannot overflow.
        if (value > 1'000'000'000) return Fail("a number too large");
        value = value * 10 + static_cast<std::uint64_t>(text_[pos_++] - '0');
      }
      return Add({.op = '#', .value = value});
    }
    return Fail(std::string("an unexpected '") + c + "'");
  }

  bool Take(char c) {
    SkipSpace();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  void SkipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])) != 0) ++pos_;
  }
  int Add(PluralRule::Node node) {
    nodes_.push_back(node);
    return static_cast<int>(nodes_.size()) - 1;
  }
  int Fail(std::string what) {
    // The first message wins; its position counts from 1 within the expression, not the header.
    if (error_.empty()) error_ = std::move(what) + " at character " + std::to_string(pos_ + 1);
    return -1;
  }

  std::string_view text_;
  std::vector<PluralRule::Node>& nodes_;
  std::size_t pos_ = 0;
  std::string error_;
};

// The value after "name=" in "nplurals=2; plural=...;", up to its ';'.
std::optional<std::string_view> Field(std::string_view header, std::string_view name) {
  std::size_t at = 0;
  while ((at = header.find(name, at)) != std::string_view::npos) {
    // A search for "plural" also hits inside "nplurals", so the name must start the header or
    // follow a separator.
    const bool wordStart = at == 0 || header[at - 1] == ' ' || header[at - 1] == ';' || header[at - 1] == '\t';
    std::size_t after = at + name.size();
    while (after < header.size() && header[after] == ' ') ++after;
    if (wordStart && after < header.size() && header[after] == '=') {
      const std::size_t from = after + 1;
      const std::size_t to = header.find(';', from);
      return header.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from);
    }
    at += name.size();
  }
  return std::nullopt;
}

}  // namespace

PluralRule::PluralRule() {
  // n != 1
  nodes_ = {{.op = 'n'}, {.op = '#', .value = 1}, {.op = '!', .op2 = '=', .a = 0, .b = 1}};
  root_ = 2;
}

std::optional<PluralRule> PluralRule::Parse(std::string_view header, std::string& error) {
  const std::optional<std::string_view> count = Field(header, "nplurals");
  const std::optional<std::string_view> expression = Field(header, "plural");
  if (!count || !expression) {
    error = "no nplurals= and plural= in \"" + std::string(header) + "\"";
    return std::nullopt;
  }
  std::uint64_t forms = 0;
  for (char c : *count) {
    if (c == ' ') continue;
    // Tested before another digit is added, so a long run stops early: "600" fails at its third
    // digit, while "60" is left to the range check below.
    if (std::isdigit(static_cast<unsigned char>(c)) == 0 || forms > kMostForms) {
      error = "nplurals \"" + std::string(*count) + "\" is not a count from 1 to " + std::to_string(kMostForms);
      return std::nullopt;
    }
    forms = forms * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (forms < 1 || forms > kMostForms) {
    error = "nplurals \"" + std::string(*count) + "\" is not a count from 1 to " + std::to_string(kMostForms);
    return std::nullopt;
  }
  PluralRule rule;
  // The constructor put the English tree here; the parser starts from an empty vector instead.
  rule.nodes_.clear();
  rule.forms_ = static_cast<int>(forms);
  Parser parser(*expression, rule.nodes_);
  rule.root_ = parser.Expression(0);
  // AtEnd catches text the grammar stopped at: "n=1" parses n and leaves "=1" without any parser
  // error.
  if (rule.root_ < 0 || !parser.AtEnd()) {
    error = "plural=" + std::string(*expression) + ": " +
            (parser.error().empty() ? std::string("text after the expression") : parser.error());
    return std::nullopt;
  }
  return rule;
}

std::uint64_t PluralRule::Eval(int index, std::uint64_t n) const {
  const Node& node = nodes_[static_cast<std::size_t>(index)];
  switch (node.op) {
    case 'n':
      return n;
    case '#':
      return node.value;
    case '!':
      // '!' stands for both not and !=. Not has no second operand, so it must return before node.b
      // is used.
      if (node.op2 == 0) return Eval(node.a, n) == 0 ? 1 : 0;
      return Eval(node.a, n) != Eval(node.b, n) ? 1 : 0;
    case '?':
      return Eval(node.a, n) != 0 ? Eval(node.b, n) : Eval(node.c, n);
    case '|':
      return (Eval(node.a, n) != 0 || Eval(node.b, n) != 0) ? 1 : 0;
    case '&':
      return (Eval(node.a, n) != 0 && Eval(node.b, n) != 0) ? 1 : 0;
    default:
      break;
  }
  // Only nodes with two operands get this far; the leaves, whose operands are -1, have returned
  // above.
  const std::uint64_t a = Eval(node.a, n);
  const std::uint64_t b = Eval(node.b, n);
  switch (node.op) {
    case '=':
      return a == b ? 1 : 0;
    case '<':
      return node.op2 == '=' ? (a <= b ? 1 : 0) : (a < b ? 1 : 0);
    case '>':
      return node.op2 == '=' ? (a >= b ? 1 : 0) : (a > b ? 1 : 0);
    case '+':
      return a + b;
    case '-':
      // Unsigned, so it wraps: for n = 0, "n-1" is 2^64-1 rather than -1.
      return a - b;
    case '*':
      return a * b;
    case '/':
      return b == 0 ? 0 : a / b;
    case '%':
      return b == 0 ? 0 : a % b;
    default:
      return 0;
  }
}

int PluralRule::FormFor(std::uint64_t n) const {
  const std::uint64_t form = Eval(root_, n);
  // With two forms and the rule "n", a count of 5 gives 5, which is cut to form 1.
  return form < static_cast<std::uint64_t>(forms_) ? static_cast<int>(form) : forms_ - 1;
}

}  // namespace twinpath
