// Fields of Program's state structs that nothing in src/ sets beyond their reset, or that nothing reads,
// are listed, and each carries a comment at its declaration that says so: "the rules never set it" for
// a field left at its reset value, "nothing reads it" (with why) for a field only written. A field that
// the code should set or read but does not is a broken link between two areas; the list shows it.
//
// Every `.Field`, `->Field` and `&Type::Field` of a field's name in the sources of src/ is classified:
// a set (assigned a value other than its reset, compound-assigned, ++ or --, given a mutating member
// call), a reset (assigned the value it is declared with or, where that is zero or empty, a zero or
// empty value; cleared), a read, or both (anything that may write through a reference: an argument
// alone of a call, `&` taken, a reference bound to it or ranged over by reference, `.begin()` or
// `.data()`, `>>` into it, returned from a function that returns a reference or pointer). A member
// function of a state struct that names one of its fields both sets and reads it. The classification
// leans to "set" and "read" where it cannot tell: a field falsely listed would be worse than one missed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/build_folders.h"
#include "support/state_structs.h"

namespace field_use {
namespace {

using namespace statestructs;


constexpr std::string_view kNeverSetMarker = "the rules never set it";
constexpr std::string_view kNeverReadMarker = "nothing reads it";

// A field of a state struct: where it is declared, the value it is declared with, and the comment at
// its declaration (the declaration's line and the comment lines just above it, in lower case).
struct Field {
  std::string type;
  std::string header;
  int line = 0;
  std::string initializer;
  std::string comment;
};

using FieldTable = std::map<std::string, std::vector<Field>, std::less<>>;

enum class Use { kRead, kSet, kReset, kBoth };

struct Occurrence {
  std::string name;
  Use use = Use::kRead;
  bool operator==(const Occurrence& o) const { return name == o.name && use == o.use; }
};

std::ostream& operator<<(std::ostream& out, const Occurrence& o) {
  static const char* const names[] = {"read", "set", "reset", "both"};
  return out << o.name << ":" << names[static_cast<int>(o.use)];
}

int LineOf(const std::string& text, std::size_t offset) {
  return 1 +
         static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

std::string Trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return std::string(s);
}

// The comment at a declaration: its line, and the block of comment lines just above it, as one text in
// lower case.
std::string CommentAt(const std::string& text, int line) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  if (line < 1 || line > static_cast<int>(lines.size())) return "";
  std::string comment = lines[static_cast<std::size_t>(line - 1)];
  for (int k = line - 2; k >= 0; --k) {
    const std::string above = Trimmed(lines[static_cast<std::size_t>(k)]);
    if (above.rfind("//", 0) != 0) break;
    comment = above.substr(2) + " " + comment;
  }
  // One space between words and in lower case, so that a phrase broken over two lines or starting a
  // sentence is found.
  std::string joined;
  for (const char c : comment) {
    const char s = std::isspace(static_cast<unsigned char>(c))
                       ? ' '
                       : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (s == ' ' && (joined.empty() || joined.back() == ' ')) continue;
    joined += s;
  }
  return joined;
}

// The fields of the given state structs, as the headers declare them.
FieldTable FieldsOf(const std::vector<Header>& headers, const std::vector<std::string>& types,
                    std::vector<std::string>* functionBodies, std::string* missing) {
  FieldTable fields;
  for (const std::string& type : types) {
    const std::optional<DefinedStruct> found = FindStruct(headers, type);
    if (!found) {
      if (missing) *missing += " " + type;
      continue;
    }
    const Header& header = *found->header;
    std::vector<std::string> bodies;
    for (const Piece& statement : StatementPieces(found->body.text, &bodies)) {
      for (const Declarator& d : Declarators(statement.text)) {
        const std::size_t at = found->body.offset + statement.offset;
        const int line = LineOf(header.code, at + d.offset);
        fields[d.name].push_back({type, header.name, line,
                                  Trimmed(header.text.substr(at + d.initializerOffset, d.initializer.size())),
                                  CommentAt(header.text, line)});
      }
    }
    if (functionBodies) functionBodies->insert(functionBodies->end(), bodies.begin(), bodies.end());
  }
  return fields;
}

bool IdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }

std::string Squeezed(std::string_view s) {
  std::string out;
  for (const char c : s) {
    if (!std::isspace(static_cast<unsigned char>(c))) out += c;
  }
  return out;
}

// A value that a zero or empty field is reset to.
bool ZeroOrEmpty(std::string_view value) {
  static const std::set<std::string, std::less<>> values{
      "",        "0",     "0.0",           "0.0f",        "0.f",     "0.0F",          "0u",  "0U",
      "0L",      "false", "\"\"",          "{}",          "nullptr", "std::string()", "{0}", "{0.0}",
      "{false}", "'\\0'", "std::string{}", "std::nullopt"};
  return values.count(Squeezed(value)) != 0;
}

// Whether `value` puts every field of the name back to the value it is declared with.
bool IsReset(const std::vector<Field>& declared, std::string_view value) {
  for (const Field& f : declared) {
    const bool same = !f.initializer.empty() && Squeezed(f.initializer) == Squeezed(value);
    if (!same && !(ZeroOrEmpty(value) && ZeroOrEmpty(f.initializer))) return false;
  }
  return true;
}

class Scanner {
 public:
  // `text` is a source; `fields` the fields looked for.
  Scanner(std::string_view text, const FieldTable& fields)
      : text_(text), code_(CodeOnly(text)), fields_(fields) {}

  std::vector<Occurrence> Run() {
    std::vector<Occurrence> out;
    const std::size_t n = code_.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
      std::size_t name = std::string::npos;
      bool memberPointer = false;
      if (code_[i] == '.' && code_[i + 1] != '.' && (i == 0 || code_[i - 1] != '.')) {
        name = SkipSpaces(i + 1);
      } else if (code_[i] == '-' && code_[i + 1] == '>') {
        name = SkipSpaces(i + 2);
      } else if (code_[i] == ':' && code_[i + 1] == ':') {
        name = SkipSpaces(i + 2);
        memberPointer = true;
      }
      if (name >= n || !IdentStart(code_[name])) continue;
      std::size_t end = name;
      while (end < n && IdentifierChar(code_[end])) ++end;
      const std::string word = code_.substr(name, end - name);
      const auto found = fields_.find(word);
      if (found == fields_.end()) continue;
      if (memberPointer) {
        // `&Type::Field`: a member pointer, through which anything may be done.
        const std::size_t type = SkipSpacesBack(i);
        const std::size_t amp = SkipSpacesBack(type - WordBefore(type).size());
        if (type > 0 && amp > 0 && code_[amp - 1] == '&') out.push_back({word, Use::kBoth});
        continue;
      }
      out.push_back({word, Classify(ChainStart(i), end, found->second)});
    }
    return out;
  }

 private:
  std::size_t SkipSpaces(std::size_t i) const {
    while (i < code_.size() && std::isspace(static_cast<unsigned char>(code_[i]))) ++i;
    return i;
  }
  std::size_t SkipSpacesBack(std::size_t i) const {  // i is one past; returns one past the last non-space
    while (i > 0 && std::isspace(static_cast<unsigned char>(code_[i - 1]))) --i;
    return i;
  }
  // The bracket matching the opening one at `open`, or the end of the code.
  std::size_t CloseOf(std::size_t open) const {
    const char o = code_[open];
    const char c = o == '[' ? ']' : o == '(' ? ')' : o == '{' ? '}' : '>';
    int depth = 0;
    for (std::size_t k = open; k < code_.size(); ++k) {
      if (code_[k] == o) ++depth;
      if (code_[k] == c && --depth == 0) return k;
    }
    return code_.size();
  }
  // The bracket matching the closing one at `close`, or npos. The angle brackets of a template's
  // arguments hold no statement or parenthesis.
  std::size_t OpenOf(std::size_t close) const {
    const char c = code_[close];
    const char o = c == ']' ? '[' : c == ')' ? '(' : c == '}' ? '{' : '<';
    int depth = 0;
    for (std::size_t k = close + 1; k-- > 0;) {
      if (c == '>' && std::string_view(";{}()").find(code_[k]) != std::string_view::npos) break;
      if (code_[k] == c) ++depth;
      if (code_[k] == o && --depth == 0) return k;
    }
    return std::string::npos;
  }
  std::string WordBefore(std::size_t i) const {  // the identifier ending at i (one past)
    std::size_t k = i;
    while (k > 0 && IdentifierChar(code_[k - 1])) --k;
    return code_.substr(k, i - k);
  }
  static bool Keyword(std::string_view w) {
    static const std::set<std::string_view> words{
        "return",        "case", "else",   "do",       "throw",  "new",     "delete",   "if",
        "while",         "for",  "switch", "catch",    "sizeof", "alignof", "decltype", "noexcept",
        "static_assert", "not",  "and",    "or",       "int",    "double",  "float",    "bool",
        "char",          "long", "short",  "unsigned", "signed", "auto",    "co_return"};
    return words.count(w) != 0;
  }
  // The last `size` characters of the code before `i`, its trailing spaces dropped.
  std::string Lead(std::size_t i, std::size_t size) const {
    const std::size_t end = SkipSpacesBack(i);
    const std::size_t from = end > size ? end - size : 0;
    return code_.substr(from, end - from);
  }

  // The start of the postfix expression (names, member accesses, subscripts, calls) whose member
  // access operator is at `access`.
  std::size_t ChainStart(std::size_t access) const {
    std::size_t k = access;
    while (true) {
      const std::size_t e = SkipSpacesBack(k);
      if (e == 0) return k;
      const char c = code_[e - 1];
      if (IdentifierChar(c)) {
        const std::string w = WordBefore(e);
        if (Keyword(w) || std::isdigit(static_cast<unsigned char>(w[0]))) return k;
        k = e - w.size();
        const std::size_t b = SkipSpacesBack(k);
        if (b >= 1 && code_[b - 1] == '.' && !(b >= 2 && code_[b - 2] == '.')) {
          k = b - 1;
        } else if (b >= 2 && ((code_[b - 2] == '-' && code_[b - 1] == '>') ||
                              (code_[b - 2] == ':' && code_[b - 1] == ':'))) {
          k = b - 2;
        } else {
          return k;
        }
        continue;
      }
      if (c == ']' || c == ')' || (c == '>' && !(e >= 2 && code_[e - 2] == '-'))) {
        const std::size_t open = OpenOf(e - 1);
        if (open == std::string::npos) return k;
        k = open;
        // A call or a subscript goes on to what is called or subscripted; a parenthesized
        // expression starts the chain.
        const std::size_t b = SkipSpacesBack(k);
        const bool operand = b > 0 && (IdentifierChar(code_[b - 1]) || code_[b - 1] == ')' ||
                                       code_[b - 1] == ']' || code_[b - 1] == '>');
        if (c == ')' && !operand) return k;
        if (c == ')' && IdentifierChar(code_[b - 1]) && Keyword(WordBefore(b))) return k;
        continue;
      }
      return k;
    }
  }

  // The end of an expression that starts at `from`: the first `;`, `,`, `)`, `]` or `}` outside
  // brackets.
  std::size_t ExpressionEnd(std::size_t from) const {
    for (std::size_t k = from; k < code_.size(); ++k) {
      const char c = code_[k];
      if (c == '(' || c == '[' || c == '{') {
        k = CloseOf(k);
      } else if (c == ';' || c == ',' || c == ')' || c == ']' || c == '}') {
        return k;
      }
    }
    return code_.size();
  }

  // Whether the `(` at `open` opens the arguments of a call (not a condition, a cast or a group).
  bool CallArguments(std::size_t open) const {
    const std::size_t b = SkipSpacesBack(open);
    if (b == 0) return false;
    const char c = code_[b - 1];
    if (IdentifierChar(c)) return !Keyword(WordBefore(b));
    if (c == ')' || c == ']') return true;
    if (c == '>') {
      const std::size_t angle = OpenOf(b - 1);
      if (angle == std::string::npos) return false;
      const std::string callee = WordBefore(SkipSpacesBack(angle));
      const std::string arguments = code_.substr(angle, b - angle);
      const bool cast = callee == "static_cast" || callee == "dynamic_cast" || callee == "reinterpret_cast";
      return !(cast && arguments.find_first_of("&*") == std::string::npos);
    }
    return false;
  }

  // The bracket that encloses `i`, searching back: its place, or npos. Within a statement only, unless
  // `acrossStatements`.
  std::size_t EnclosingOpen(std::size_t i, bool acrossStatements = false) const {
    int depth = 0;
    for (std::size_t k = i; k-- > 0;) {
      const char c = code_[k];
      if (c == ')' || c == ']' || c == '}') ++depth;
      if (c == '(' || c == '[' || c == '{') {
        if (depth == 0) return k;
        --depth;
      }
      if (depth == 0 && c == ';' && !acrossStatements) return std::string::npos;
    }
    return std::string::npos;
  }

  // Whether the function (or lambda) whose body holds `i` returns a reference or a pointer.
  bool ReturnsReference(std::size_t i) const {
    for (std::size_t open = EnclosingOpen(i, true); open != std::string::npos;
         open = EnclosingOpen(open, true)) {
      if (code_[open] != '{') continue;
      // A body: `) [const] [noexcept] [override] [-> type] {`.
      std::size_t b = SkipSpacesBack(open);
      const std::size_t headEnd = b;
      std::string trailing;
      while (b > 0 && code_[b - 1] != ')' && code_[b - 1] != ';' && code_[b - 1] != '{' &&
             code_[b - 1] != '}')
        --b;
      if (b == 0 || code_[b - 1] != ')') continue;
      const std::string after = code_.substr(b, headEnd - b);
      const std::size_t arrow = after.find("->");
      if (arrow != std::string::npos) return after.find_first_of("&*", arrow + 2) != std::string::npos;
      std::string qualifiers = after;
      for (const char* word : {"const", "noexcept", "override", "final", "mutable"}) {
        for (std::size_t w = qualifiers.find(word); w != std::string::npos; w = qualifiers.find(word))
          qualifiers.erase(w, std::string_view(word).size());
      }
      if (!Trimmed(qualifiers).empty()) continue;
      const std::size_t params = OpenOf(b - 1);
      if (params == std::string::npos) return false;
      std::size_t nameEnd = SkipSpacesBack(params);
      const std::string name = WordBefore(nameEnd);
      if (name.empty() || Keyword(name)) continue;  // `if (...) {` and the like
      // The return type: back from the name to the end of the statement before it.
      std::size_t from = nameEnd - name.size();
      while (from > 0 && code_[from - 1] != ';' && code_[from - 1] != '{' && code_[from - 1] != '}') --from;
      const std::string type = code_.substr(from, nameEnd - name.size() - from);
      if (type.find("const") != std::string::npos) return false;
      return type.find_first_of("&*") != std::string::npos;
    }
    return false;
  }

  // The member function called at `r` (`.name(`): its name and the place of its `(`.
  std::optional<std::pair<std::string, std::size_t>> MethodCall(std::size_t r) const {
    if (r >= code_.size() || code_[r] != '.') return std::nullopt;
    const std::size_t m = SkipSpaces(r + 1);
    std::size_t me = m;
    while (me < code_.size() && IdentifierChar(code_[me])) ++me;
    const std::size_t open = SkipSpaces(me);
    if (me == m || open >= code_.size() || code_[open] != '(') return std::nullopt;
    return std::make_pair(code_.substr(m, me - m), open);
  }

  static bool HasWord(std::string_view s, std::string_view word) {
    for (std::size_t w = s.find(word); w != std::string_view::npos; w = s.find(word, w + 1)) {
      const bool starts = w == 0 || !IdentifierChar(s[w - 1]);
      const bool ends = w + word.size() >= s.size() || !IdentifierChar(s[w + word.size()]);
      if (starts && ends) return true;
    }
    return false;
  }
  static std::size_t SpacesBack(std::string_view s, std::size_t i) {
    while (i > 0 && std::isspace(static_cast<unsigned char>(s[i - 1]))) --i;
    return i;
  }
  // `& name =`, `& name (`, `& name {` or `& [a, b] =` at the end of a declaration.
  static bool BindsReference(std::string_view d) {
    if (d.empty() || std::string_view("=({").find(d.back()) == std::string_view::npos) return false;
    std::size_t i = SpacesBack(d, d.size() - 1);
    if (i > 0 && d[i - 1] == ']') {
      const std::size_t open = d.rfind('[', i - 1);
      if (open == std::string_view::npos) return false;
      i = open;
    } else {
      const std::size_t end = i;
      while (i > 0 && IdentifierChar(d[i - 1])) --i;
      if (i == end) return false;
    }
    i = SpacesBack(d, i);
    return i > 0 && d[i - 1] == '&';
  }
  // `for (... & ... :` at the end of a declaration.
  static bool RangesByReference(std::string_view d) {
    if (d.size() < 2 || d.back() != ':' || d[d.size() - 2] == ':') return false;
    const std::size_t f = d.rfind("for");
    if (f == std::string_view::npos || (f > 0 && IdentifierChar(d[f - 1]))) return false;
    std::string_view head = d.substr(f + 3);
    const std::size_t open = head.find_first_not_of(" \t\n");
    if (open == std::string_view::npos || head[open] != '(') return false;
    head = head.substr(open + 1);
    return head.find_first_of(";)") == std::string_view::npos && head.find('&') != std::string_view::npos;
  }

  // Whether the value of the expression that starts at `start` is used: it is not a statement of its
  // own (after `;`, a brace, the `)` of a condition, `else` or `do`).
  bool ValueUsed(std::size_t start) const {
    const std::size_t b = SkipSpacesBack(start);
    if (b == 0) return false;
    const char c = code_[b - 1];
    if (c == ';' || c == '{' || c == '}' || c == ')') return false;
    const std::string w = WordBefore(b);
    return w != "else" && w != "do";
  }

  Use Classify(std::size_t start, std::size_t nameEnd, const std::vector<Field>& declared) const {
    // Past the field: subscripts, `.at(...)` and members of the field belong to it.
    std::size_t r = SkipSpaces(nameEnd);
    while (r < code_.size()) {
      if (code_[r] == '[') {
        r = SkipSpaces(CloseOf(r) + 1);
        continue;
      }
      const bool dot = code_[r] == '.' && r + 1 < code_.size() && code_[r + 1] != '.';
      const bool arrow = code_.compare(r, 2, "->") == 0;
      if (!dot && !arrow) break;
      const std::size_t m = SkipSpaces(r + (dot ? 1 : 2));
      std::size_t me = m;
      while (me < code_.size() && IdentifierChar(code_[me])) ++me;
      if (me == m) break;
      const std::size_t after = SkipSpaces(me);
      const std::string member = code_.substr(m, me - m);
      if (after < code_.size() && code_[after] == '(') {
        if (member != "at") break;
        r = SkipSpaces(CloseOf(after) + 1);
        continue;
      }
      r = after;
    }
    const std::string_view rest = std::string_view(code_).substr(r, 8);
    if (!rest.empty() && rest[0] == '=' && rest.substr(0, 2) != "==") {
      const std::size_t from = r + 1;
      const std::string value = std::string(text_.substr(from, ExpressionEnd(from) - from));
      return IsReset(declared, value) ? Use::kReset : Use::kSet;
    }
    static constexpr std::string_view compound[] = {
        "+=", "-=", "*=", "/=", "%=", "|=", "&=", "^=", "++", "--", "<<=", ">>="};
    for (const std::string_view op : compound) {
      if (rest.substr(0, op.size()) == op) return op[0] == op[1] && ValueUsed(start) ? Use::kBoth : Use::kSet;
    }
    const std::optional<std::pair<std::string, std::size_t>> call = MethodCall(r);
    if (call) {
      static const std::set<std::string> mutating{
          "fill",    "assign",     "push_back", "emplace_back", "insert", "erase",
          "resize",  "pop_back",   "set",       "swap",         "append", "emplace",
          "replace", "push_front", "pop_front", "clear",        "reset",  "operator="};
      static const std::set<std::string> exposing{"begin", "end", "data", "rbegin", "rend"};
      const std::string& m = call->first;
      if (exposing.count(m) != 0) return Use::kBoth;
      if (mutating.count(m) != 0) {
        const std::size_t open = call->second;
        const std::string argument = std::string(text_.substr(open + 1, CloseOf(open) - open - 1));
        const bool emptied = m == "clear" || m == "reset" || (m == "fill" && ZeroOrEmpty(argument));
        return emptied && IsReset(declared, "{}") ? Use::kReset : Use::kSet;
      }
      return Use::kRead;
    }
    // Before the expression.
    const std::string lead = Lead(start, 120);
    const auto endsWith = [&lead](std::string_view s) {
      return lead.size() >= s.size() && lead.compare(lead.size() - s.size(), s.size(), s) == 0;
    };
    if (endsWith("++") || endsWith("--"))
      return ValueUsed(SkipSpacesBack(start) - 2) ? Use::kBoth : Use::kSet;
    if (endsWith("&") && !endsWith("&&")) return Use::kBoth;
    if (endsWith(">>") && !endsWith(">>>")) return Use::kBoth;
    // A reference bound to it, or ranged over by reference (not by a const one).
    const std::size_t statementStart =
        lead.size() < 2 ? std::string::npos : lead.find_last_of(";{}", lead.size() - 2);
    const std::string declaration =
        statementStart == std::string::npos ? lead : lead.substr(statementStart + 1);
    if ((BindsReference(declaration) || RangesByReference(declaration)) && !HasWord(declaration, "const"))
      return Use::kBoth;
    // An argument alone of a call: passed by reference, perhaps.
    const char next = r < code_.size() ? code_[r] : ';';
    if ((endsWith("(") || endsWith(",")) && (next == ')' || next == ',')) {
      const std::size_t open = EnclosingOpen(start);
      if (open != std::string::npos && code_[open] == '(' && CallArguments(open)) return Use::kBoth;
    }
    // The value returned by a function that returns a reference or a pointer.
    const bool returned = endsWith("return") && (lead.size() == 6 || !IdentifierChar(lead[lead.size() - 7]));
    if (next == ';' && returned && ReturnsReference(start)) return Use::kBoth;
    return Use::kRead;
  }

  std::string_view text_;
  std::string code_;
  const FieldTable& fields_;
};

std::vector<Occurrence> Occurrences(std::string_view text, const FieldTable& fields) {
  return Scanner(text, fields).Run();
}

// Every whole-word use of a field's name in the member functions of the state structs: the struct's
// own code, which may both set and read it.
std::vector<Occurrence> MemberFunctionUses(const std::vector<std::string>& bodies, const FieldTable& fields) {
  std::vector<Occurrence> out;
  for (const std::string& body : bodies) {
    for (std::size_t i = 0; i < body.size();) {
      if (!IdentStart(body[i]) || (i > 0 && IdentifierChar(body[i - 1]))) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < body.size() && IdentifierChar(body[end])) ++end;
      const std::string word = body.substr(i, end - i);
      if (fields.count(word) != 0) out.push_back({word, Use::kBoth});
      i = end;
    }
  }
  return out;
}

// A sample header for the scanner's test: a few fields of a Program's state structs.
const std::vector<Header>& SampleHeaders() {
  static const std::vector<Header> headers = [] {
    const std::string text = R"(
      struct FlowState {
        int Period = 0;
        bool Started = false;
        int Slot = -1;  // -1 none
        int Level = 3;
        std::string Caption;
        std::array<int, 3> Score{};
        std::vector<int> Lines;
        void Restart() { Level = 3; }
      };
      struct GameSession { FlowState flow; };
      struct Program { GameSession session; };
    )";
    return std::vector<Header>{{"sample.h", text, CodeOnly(text)}};
  }();
  return headers;
}

FieldTable SampleFields(std::vector<std::string>* bodies = nullptr) {
  return FieldsOf(SampleHeaders(), ProgramStateTypes(SampleHeaders()), bodies, nullptr);
}

TEST(FieldUse, TheFieldsAreReadWithTheirLinesAndValues) {
  std::vector<std::string> bodies;
  const FieldTable fields = SampleFields(&bodies);
  ASSERT_EQ(fields.size(), 7u);
  const Field& slot = fields.at("Slot").front();
  EXPECT_EQ(slot.type, "FlowState");
  EXPECT_EQ(slot.header, "sample.h");
  EXPECT_EQ(slot.line, 5);
  EXPECT_EQ(slot.initializer, "-1");
  EXPECT_EQ(slot.comment, "int slot = -1; // -1 none");
  EXPECT_EQ(fields.at("Score").front().initializer, "");
  EXPECT_EQ(fields.at("Caption").front().initializer, "");
  EXPECT_EQ(MemberFunctionUses(bodies, fields), (std::vector<Occurrence>{{"Level", Use::kBoth}}));
}

// Each form of use is classified; what is no use of a field (a comment, a text, another name) is
// not seen.
TEST(FieldUse, EachUseOfAFieldIsClassified) {
  const FieldTable fields = SampleFields();
  const Use set = Use::kSet, reset = Use::kReset, read = Use::kRead, both = Use::kBoth;
  const struct {
    const char* code;
    std::vector<Occurrence> uses;
  } cases[] = {
      // Sets.
      {"p.session.flow.Period = 2;", {{"Period", set}}},
      {"p.session.flow.Score[Ix(side)] += 2;", {{"Score", set}}},
      {"++p.session.flow.Period; p.session.flow.Level--;", {{"Period", set}, {"Level", set}}},
      {"for (;; f.Period++) if (x) ++f.Level; else --f.Slot;",
       {{"Period", set}, {"Level", set}, {"Slot", set}}},
      {"f.Started = x > 2;", {{"Started", set}}},
      {"f.Caption = \"Final\";", {{"Caption", set}}},
      {"f.Slot = 0;", {{"Slot", set}}},    // declared -1: 0 is a value
      {"f.Level = 0;", {{"Level", set}}},  // declared 3
      {"f.Lines.push_back(4); f.Score.fill(1);", {{"Lines", set}, {"Score", set}}},
      {"f.Caption.append(x);", {{"Caption", set}}},
      {"Prog()->session.flow.Score.at(i) = 4;", {{"Score", set}}},
      {"FlowState{.Period = 4}", {{"Period", set}}},
      // A write through a reference to the struct is a write to the field.
      {"auto& g = p.session.flow; g.Period = 1;", {{"Period", set}}},
      // Resets.
      {"f.Period = 0; f.Started = false; f.Caption = \"\";",
       {{"Period", reset}, {"Started", reset}, {"Caption", reset}}},
      {"f.Slot = -1; f.Level = 3; f.Score = {};", {{"Slot", reset}, {"Level", reset}, {"Score", reset}}},
      {"f.Lines.clear(); f.Score.fill(0); f.Score[s] = 0;",
       {{"Lines", reset}, {"Score", reset}, {"Score", reset}}},
      // Reads.
      {"if (p.session.flow.Started) x = 1;", {{"Started", read}}},
      {"int x = f.Period == 2 ? f.Score[1] : f.Lines.size();",
       {{"Period", read}, {"Score", read}, {"Lines", read}}},
      {"Show(static_cast<int>(f.Level) + 1);", {{"Level", read}}},
      {"Show(f.Period + 1, f.Caption.c_str());", {{"Period", read}, {"Caption", read}}},
      {"const auto& s = f.Score; for (const int v : f.Lines) {}", {{"Score", read}, {"Lines", read}}},
      {"while (f.Period) {} return f.Level;", {{"Period", read}, {"Level", read}}},
      {"int z = ++f.Period; Show(f.Level++);", {{"Period", both}, {"Level", both}}},
      {"int Get(const Program& p) { return p.session.flow.Level; }", {{"Level", read}}},
      {"x = {f.Period, f.Slot};", {{"Period", read}, {"Slot", read}}},
      // Written through a reference, perhaps: both.
      {"Fill(f.Score); Fill(x, f.Lines, 2);", {{"Score", both}, {"Lines", both}}},
      {"std::fill(f.Score.begin(), f.Score.end(), 2);", {{"Score", both}, {"Score", both}}},
      {"int* q = &f.Period; auto& s = f.Score; int& t{f.Level};",
       {{"Period", both}, {"Score", both}, {"Level", both}}},
      {"for (auto& v : p.session.flow.Lines) v = 0;", {{"Lines", both}}},
      {"in >> f.Caption;", {{"Caption", both}}},
      {"auto m = &FlowState::Period;", {{"Period", both}}},
      {"int& Get(Program& p) { if (x) { return p.session.flow.Level; } }", {{"Level", both}}},
      {"auto& Get(Program& p) { if (x) return y; return p.session.flow.Lines; }", {{"Lines", both}}},
      {"auto g = [&]() -> int& { return f.Period; };", {{"Period", both}}},
      // None.
      {"// f.Period = 2;\n/* f.Started = true; */ const char* t = \"f.Level = 1\";", {}},
      {"f.Periods = 1; f.PeriodX(); FlowState::Level;", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Occurrences(c.code, fields), c.uses) << c.code;
}

std::string Place(const Field& f) { return "src/program/" + f.header + ":" + std::to_string(f.line); }

// The check itself: every field that nothing sets beyond its reset, or that nothing reads, says so at
// its declaration.
TEST(FieldUse, EveryFieldUnsetOrUnreadSaysSo) {
  const std::filesystem::path root = std::filesystem::path(testsupport::SourceDir());
  const std::vector<Header> headers = ReadHeaders(root / "src" / "program");
  const std::vector<std::string> types = ProgramStateTypes(headers);
  ASSERT_GT(types.size(), 20u) << "state structs of Program in src/program/";
  std::vector<std::string> bodies;
  std::string missing;
  const FieldTable fields = FieldsOf(headers, types, &bodies, &missing);
  EXPECT_EQ(missing, "") << "state structs not defined in src/program/";
  ASSERT_GT(fields.size(), 500u);

  std::map<std::string, std::set<Use>> uses;
  for (const Occurrence& o : MemberFunctionUses(bodies, fields)) uses[o.name].insert(o.use);
  std::size_t sources = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src")) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    ++sources;
    for (const Occurrence& o : Occurrences(ReadFile(entry.path()), fields)) uses[o.name].insert(o.use);
  }
  ASSERT_GT(sources, 100u);

  std::ostringstream neverSet, neverRead, unmarked, stale;
  int setCount = 0, readCount = 0;
  for (const auto& [name, declared] : fields) {
    const std::set<Use>& u = uses[name];
    const bool isSet = u.count(Use::kSet) != 0 || u.count(Use::kBoth) != 0;
    const bool isRead = u.count(Use::kRead) != 0 || u.count(Use::kBoth) != 0;
    const Field& f = declared.front();
    const std::string where = "  " + f.type + "::" + name + " (" + Place(f) + ")";
    if (!isSet) {
      neverSet << "\n" << where;
      ++setCount;
    }
    if (!isRead) {
      neverRead << "\n" << where;
      ++readCount;
    }
    const bool saysUnset = f.comment.find(kNeverSetMarker) != std::string::npos;
    const bool saysUnread = f.comment.find(kNeverReadMarker) != std::string::npos;
    if (!isSet && !saysUnset) unmarked << "\n" << where << ": \"" << kNeverSetMarker << "\"";
    if (!isRead && !saysUnread) unmarked << "\n" << where << ": \"" << kNeverReadMarker << "\"";
    if (isSet && saysUnset) stale << "\n" << where << " is set";
    if (isRead && saysUnread) stale << "\n" << where << " is read";
  }
  std::cout << "Fields of the state structs that nothing sets beyond their reset: " << setCount
            << neverSet.str() << "\nFields that nothing reads: " << readCount << neverRead.str() << "\n";
  EXPECT_TRUE(unmarked.str().empty()) << "fields unset or unread without a comment at their declaration that "
                                         "says so (or mend the missing writer or reader):"
                                      << unmarked.str();
  EXPECT_TRUE(stale.str().empty()) << "fields whose comment says they are unset or unread, but that are not:"
                                   << stale.str();
}

}  // namespace
}  // namespace field_use
