// Outside the engine nothing writes engine state: the game's state structs of the session are changed
// only by src/engine/ (windows and other areas go through its named calls). The field names are read
// from the headers of src/program/, and every source under src/ outside src/engine/ is scanned for
// writes to them: an assignment or compound assignment, ++ or --, a mutating member call (`.fill(`,
// `.clear(`, ...), a std::fill/copy/swap (or the like) into one, a non-const reference or pointer taken
// to an engine struct or field (a declaration, a parameter of an engine struct's type, a unary `&`, a
// function returning one, an engine field passed to a non-const reference parameter of a function of
// the same file), and any of these made through such a reference or a member pointer. Files that still
// write are on an allow-list that shrinks as they are converted; the writers found are printed, so that
// what is left shows. (A reference parameter of a function in another file is not seen.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/build_folders.h"

namespace engine_writers {
namespace {

// The state structs of the game session that the engine writes. The game screen's own model and
// structs (GameScreenModel, PlayCallState, BenchState) are the game screen's; the box, narration,
// notes, log and post-game structs belong to the areas that build them.
const std::set<std::string, std::less<>>& EngineTypes() {
  static const std::set<std::string, std::less<>> types{"GameState",       "GameFlags",    "FlowState",
                                                        "PossessionState", "BookingState", "CoachState",
                                                        "OffenseSetState", "LineupState"};
  return types;
}

// Files outside src/engine/ that still write engine state, to be converted to engine calls (none now).
const std::set<std::string>& AllowedWriters() {
  static const std::set<std::string> files{};
  return files;
}

struct Token {
  std::string_view text;  // an identifier, a number, a punctuator, or "" for a literal (into the source)
  int line = 0;
  bool ident = false;
};

bool IdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool IdentPart(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The tokens of a source, without comments and preprocessor lines; a string or character literal
// (raw strings too) is one empty token.
std::vector<Token> Tokenize(std::string_view text) {
  static constexpr std::string_view pairs[] = {"->", "::", "++", "--", "+=", "-=", "*=", "/=", "%=", "&=",
                                               "|=", "^=", "==", "!=", "<=", ">=", "&&", "||", "<<", ">>"};
  std::vector<Token> out;
  out.reserve(text.size() / 4);
  int line = 1;
  bool lineStart = true;
  std::size_t i = 0;
  auto count = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to && k < text.size(); ++k) line += text[k] == '\n' ? 1 : 0;
  };
  while (i < text.size()) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (c == '\n') {
      ++line;
      lineStart = true;
      ++i;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == '#' && lineStart) {  // a preprocessor line, with its continuations
      while (i < text.size() && !(text[i] == '\n' && text[i - 1] != '\\')) ++i;
      continue;
    }
    lineStart = false;
    if (c == '/' && next == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && next == '*') {
      const std::size_t end = text.find("*/", i + 2);
      const std::size_t stop = end == std::string_view::npos ? text.size() : end + 2;
      count(i, stop);
      i = stop;
      continue;
    }
    if (c == 'R' && next == '"') {  // a raw string
      const std::size_t open = text.find('(', i);
      const std::string close = ")" + std::string(text.substr(i + 2, open - i - 2)) + "\"";
      const std::size_t end = text.find(close, open);
      const std::size_t stop = end == std::string_view::npos ? text.size() : end + close.size();
      out.push_back({"", line, false});
      count(i, stop);
      i = stop;
      continue;
    }
    if (c == '"' || c == '\'') {
      out.push_back({"", line, false});
      for (++i; i < text.size() && text[i] != c; ++i) {
        if (text[i] == '\\') ++i;
      }
      ++i;
      continue;
    }
    if (IdentStart(c) || std::isdigit(static_cast<unsigned char>(c))) {
      std::size_t end = i;
      while (end < text.size() && (IdentPart(text[end]) || (std::isdigit(static_cast<unsigned char>(c)) &&
                                                            (text[end] == '.' || text[end] == '\'')))) {
        ++end;
      }
      out.push_back({text.substr(i, end - i), line, IdentStart(c)});
      i = end;
      continue;
    }
    std::size_t size = 1;
    for (const std::string_view p : pairs) {
      if (p[0] == c && p[1] == next) size = 2;
    }
    if ((c == '<' || c == '>') && next == c && i + 2 < text.size() && text[i + 2] == '=') size = 3;
    out.push_back({text.substr(i, size), line, false});
    i += size;
  }
  return out;
}

// The tokens between the braces of `struct name { ... }`, if the struct is defined in `tokens`.
std::optional<std::vector<Token>> StructBodyOf(const std::vector<Token>& tokens, const std::string& name) {
  for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
    if (tokens[i].text != "struct" || tokens[i + 1].text != name) continue;
    std::size_t open = i + 2;
    if (tokens[open].text == "final") ++open;
    if (open >= tokens.size() || tokens[open].text != "{") continue;
    int depth = 0;
    for (std::size_t k = open; k < tokens.size(); ++k) {
      if (tokens[k].text == "{") ++depth;
      if (tokens[k].text == "}" && --depth == 0) {
        return std::vector<Token>(tokens.begin() + static_cast<std::ptrdiff_t>(open) + 1,
                                  tokens.begin() + static_cast<std::ptrdiff_t>(k));
      }
    }
  }
  return std::nullopt;
}

// The data members a struct body declares at its own level, with their declared type's first word.
std::map<std::string, std::string> DataMembers(const std::vector<Token>& tokens) {
  std::map<std::string, std::string> out;
  std::vector<Token> statement;
  int depth = 0;
  auto finish = [&] {
    std::vector<Token> s = statement;
    statement.clear();
    while (!s.empty() && (s[0].text == "public" || s[0].text == "private" || s[0].text == "protected") &&
           s.size() > 1 && s[1].text == ":") {
      s.erase(s.begin(), s.begin() + 2);
    }
    static const std::set<std::string_view> skipped{"using",         "typedef", "template", "static",
                                                    "static_assert", "friend",  "struct",   "class",
                                                    "enum",          "union",   "constexpr"};
    if (s.empty() || skipped.count(s[0].text) != 0) return;
    // Declarators at the outer level; the name is the last identifier before the initializer, the
    // bounds or a bit width; a parenthesis there makes it a function.
    std::string_view name;
    int d = 0;
    bool afterInit = false;
    for (const Token& t : s) {
      if (d == 0 && t.text == ",") {
        if (!name.empty()) out[std::string(name)] = s[0].text;
        name = {};
        afterInit = false;
        continue;
      }
      if (t.text == "(" && d == 0 && !afterInit) return;
      if (d == 0 && (t.text == "=" || t.text == "{" || t.text == "[" || t.text == ":")) afterInit = true;
      if (t.text == "(" || t.text == "{" || t.text == "[" || t.text == "<") ++d;
      if (t.text == ")" || t.text == "}" || t.text == "]" || t.text == ">") --d;
      if (t.text == ">>") d -= 2;
      if (d == 0 && !afterInit && t.ident && t.text != "const" && t.text != "mutable") name = t.text;
    }
    if (!name.empty()) out[std::string(name)] = s[0].text;
  };
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    std::size_t back = statement.size();
    while (back > 0 && (statement[back - 1].text == "const" || statement[back - 1].text == "noexcept" ||
                        statement[back - 1].text == "override" || statement[back - 1].text == "final")) {
      --back;
    }
    if (t.text == "{" && depth == 0 && back > 0 && statement[back - 1].text == ")") {
      // A function body: skip it; the declaration is no field.
      int inner = 0;
      for (; i < tokens.size(); ++i) {
        if (tokens[i].text == "{") ++inner;
        if (tokens[i].text == "}" && --inner == 0) break;
      }
      statement.clear();
      continue;
    }
    if (t.text == "{") ++depth;
    if (t.text == "}") --depth;
    if (t.text == ";" && depth == 0) {
      finish();
    } else {
      statement.push_back(t);
    }
  }
  return out;
}

// What a scan knows of the engine state: the session's members that are engine structs, and the
// fields of each engine struct.
struct EngineModel {
  std::map<std::string, std::string, std::less<>> sessionMembers;    // member name -> engine struct type
  std::map<std::string, std::set<std::string, std::less<>>> fields;  // engine struct type -> its fields
};

struct Write {
  int line = 0;
  std::string field;  // "Type::Field", or "Type" for a whole struct
  bool operator<(const Write& o) const { return line != o.line ? line < o.line : field < o.field; }
};

// A name that refers to engine state inside [from, to) tokens: a reference or pointer to a whole
// struct (field empty), to one field, or to the whole session.
struct Alias {
  std::string name, type, field;
  std::size_t from = 0, to = 0;
};

class Scanner {
 public:
  Scanner(const EngineModel& model, std::vector<Token> tokens) : model_(model), t_(std::move(tokens)) {}

  std::set<Write> Run() {
    FindAliases();
    FindReferenceParameters();
    for (std::size_t i = 0; i < t_.size(); ++i) {
      const std::string_view s = t_[i].text;
      if (IsAssignment(s)) {
        Report(i, ResolveChain(ChainBefore(i), i));
      } else if (s == "++" || s == "--") {
        // Postfix on the operand before it, else prefix on the one after.
        const auto postfix = i > 0 && OperandEnd(i - 1) ? ResolveChain(ChainBefore(i), i) : std::nullopt;
        Report(i, postfix ? postfix : ResolveChain(ChainAfter(i + 1), i));
      } else if ((s == "." || s == "->") && i + 2 < t_.size() && t_[i + 2].text == "(" &&
                 MutatingMethod(t_[i + 1].text)) {
        Report(i, ResolveChain(ChainBefore(i), i));
      } else if (t_[i].ident && i + 1 < t_.size() && t_[i + 1].text == "(" &&
                 (i == 0 || (t_[i - 1].text != "." && t_[i - 1].text != "->"))) {
        AlgorithmDestinations(i);
        ReferenceArguments(i);
      } else if (s == "return") {
        // The engine value itself returned by a non-const reference or pointer.
        const auto chain = ChainAfter(i + 1);
        if (chain.second < t_.size() && t_[chain.second].text == ";") {
          const auto target = ResolveChain(chain, i);
          if (target && ReturnsReference(i)) Report(i, target);
        }
      } else if (s == "&" && (i == 0 || !OperandEnd(i - 1)) &&
                 !ConstContext(t_[i - 1].text == "=" ? i - 1 : i)) {
        Report(i, ResolveChain(ChainAfter(i + 1), i));
      }
    }
    return writes_;
  }

 private:
  struct Target {
    std::string type, field;
  };

  static bool IsAssignment(std::string_view s) {
    return !s.empty() && s.back() == '=' && s != "==" && s != "!=" && s != "<=" && s != ">=";
  }
  static bool MutatingMethod(std::string_view s) {
    static const std::set<std::string_view> names{"fill",     "swap",         "assign",  "clear", "push_back",
                                                  "pop_back", "emplace_back", "insert",  "erase", "resize",
                                                  "append",   "reset",        "emplace", "set",   "replace"};
    return names.count(s) != 0;
  }
  bool OperandEnd(std::size_t i) const {
    const Token& t = t_[i];
    static const std::set<std::string_view> keywords{"return", "case", "else", "do", "throw"};
    return (t.ident && keywords.count(t.text) == 0) || t.text == "]" || t.text == ")" || t.text.empty() ||
           std::isdigit(static_cast<unsigned char>(t.text[0]));
  }
  // The index of the bracket matching the closing one at i (searching back), or npos.
  std::size_t OpenOf(std::size_t i) const {
    const std::string_view close = t_[i].text;
    const std::string_view open = close == "]" ? "[" : close == ")" ? "(" : "{";
    int depth = 0;
    for (std::size_t k = i + 1; k-- > 0;) {
      if (t_[k].text == close) ++depth;
      if (t_[k].text == open && --depth == 0) return k;
    }
    return std::string::npos;
  }
  std::size_t CloseOf(std::size_t i) const {
    const std::string_view open = t_[i].text;
    const std::string_view close = open == "[" ? "]" : open == "(" ? ")" : "}";
    int depth = 0;
    for (std::size_t k = i; k < t_.size(); ++k) {
      if (t_[k].text == open) ++depth;
      if (t_[k].text == close && --depth == 0) return k;
    }
    return t_.size();
  }

  // The postfix expression (names, member accesses, subscripts, calls) that ends just before `end`.
  std::pair<std::size_t, std::size_t> ChainBefore(std::size_t end) const {
    std::size_t k = end;
    while (k > 0) {
      const std::size_t last = k - 1;
      const std::string_view s = t_[last].text;
      if (s == "]" || s == ")") {
        const std::size_t open = OpenOf(last);
        if (open == std::string::npos) break;
        k = open;
        // A parenthesized start, `(a.*member)[i]`, ends the chain.
        if (s == ")" && !(open > 0 && (t_[open - 1].ident || t_[open - 1].text == ">"))) break;
        continue;
      }
      if (!t_[last].ident) break;
      k = last;
      if (k > 0 && (t_[k - 1].text == "." || t_[k - 1].text == "->" || t_[k - 1].text == "::")) {
        --k;
        continue;
      }
      break;
    }
    return {k, end};
  }
  // The postfix expression that starts at `begin` (after a prefix ++, --, & or an argument's start).
  std::pair<std::size_t, std::size_t> ChainAfter(std::size_t begin) const {
    std::size_t k = begin;
    while (k < t_.size() && (t_[k].text == "*" || t_[k].text == "(")) ++k;  // (p.session.game).X
    if (k >= t_.size() || !t_[k].ident) return {begin, begin};
    ++k;
    while (k < t_.size()) {
      const std::string_view s = t_[k].text;
      if ((s == "." || s == "->" || s == "::") && k + 1 < t_.size() && t_[k + 1].ident) {
        k += 2;
      } else if (s == "[" || s == "(") {
        k = CloseOf(k) + 1;
      } else {
        break;
      }
    }
    return {begin, k};
  }

  // The engine struct and field that a chain's value belongs to, if any.
  std::optional<Target> ResolveChain(std::pair<std::size_t, std::size_t> range, std::size_t at) const {
    if (range.first < range.second && t_[range.first].text == "(") {
      // A parenthesized start: the value inside, or a field of the struct inside.
      const std::size_t close = CloseOf(range.first);
      std::optional<Target> inner = ResolveChain({range.first + 1, close}, at);
      if (inner && inner->field.empty() && close + 2 < range.second &&
          (t_[close + 1].text == "." || t_[close + 1].text == "->") &&
          model_.fields.at(inner->type).count(t_[close + 2].text) != 0) {
        inner->field = std::string(t_[close + 2].text);
      }
      return inner;
    }
    // The names of the chain at its own level, in order.
    std::vector<std::string_view> names;
    for (std::size_t k = range.first; k < range.second; ++k) {
      if (t_[k].text == "[" || t_[k].text == "(") {
        k = CloseOf(k);
        continue;
      }
      if (t_[k].ident) names.push_back(t_[k].text);
    }
    if (names.empty()) return std::nullopt;
    auto fromType = [&](const std::string& type, std::size_t next) -> Target {
      if (next < names.size() && model_.fields.at(type).count(names[next]) != 0) {
        return {type, std::string(names[next])};
      }
      return {type, ""};
    };
    auto fromSession = [&](std::size_t next) -> std::optional<Target> {
      if (next >= names.size()) return Target{"GameSession", ""};
      const auto member = model_.sessionMembers.find(names[next]);
      if (member == model_.sessionMembers.end()) return std::nullopt;
      return fromType(member->second, next + 1);
    };
    for (const Alias& a : aliases_) {
      if (a.name != names[0] || at < a.from || at >= a.to) continue;
      if (a.type == "GameSession") return fromSession(1);
      if (!a.field.empty()) return Target{a.type, a.field};
      return fromType(a.type, 1);
    }
    for (std::size_t k = 0; k < names.size(); ++k) {
      if (names[k] == "session") return fromSession(k + 1);
    }
    return std::nullopt;
  }

  void Report(std::size_t at, const std::optional<Target>& target) {
    if (!target) return;
    writes_.insert({t_[at].line, target->field.empty() ? target->type : target->type + "::" + target->field});
  }

  // True when the function or lambda whose body holds token i returns a non-const reference or pointer.
  bool ReturnsReference(std::size_t i) const {
    int depth = 0;
    std::size_t open = std::string::npos;
    for (std::size_t k = i; k-- > 0;) {
      if (t_[k].text == "}") ++depth;
      if (t_[k].text == "{" && depth-- == 0) {
        open = k;
        break;
      }
    }
    if (open == std::string::npos) return false;
    // A trailing return type between the parameters and the body, or the type before the name.
    std::size_t k = open;
    bool trailingReference = false, trailingConst = false, trailing = false;
    while (k > 0 && t_[k - 1].text != ")") {
      --k;
      const std::string_view w = t_[k].text;
      if (w == "->") trailing = true;
      if (w == "&" || w == "*" || w == "&&") trailingReference = true;
      if (w == "const") trailingConst = true;
      if (w == ";" || w == "}" || w == "{" || w == "=") return false;
    }
    if (trailing) return trailingReference && !trailingConst;
    if (k == 0) return false;
    std::size_t params = k - 1;  // the `)`
    int paren = 0;
    for (std::size_t m = params + 1; m-- > 0;) {
      if (t_[m].text == ")") ++paren;
      if (t_[m].text == "(" && --paren == 0) {
        params = m;
        break;
      }
    }
    // Before the parameters: the name (perhaps qualified), then the return type back to the statement's
    // start.
    std::size_t m = params;
    while (m > 0 && (t_[m - 1].ident || t_[m - 1].text == "::")) --m;
    if (m == 0 || (t_[m - 1].text != "&" && t_[m - 1].text != "*")) return false;
    for (std::size_t n = m - 1; n-- > 0;) {
      const std::string_view w = t_[n].text;
      if (w == ";" || w == "}" || w == "{" || w == ")" || w == ":") break;
      if (w == "const") return false;
    }
    return true;
  }

  // True when the declaration or argument holding token i is of a const type.
  bool ConstContext(std::size_t i) const {
    for (std::size_t k = i; k-- > 0;) {
      const std::string_view s = t_[k].text;
      if (s == ";" || s == "{" || s == "}" || s == "(" || s == "," || s == "=" || s == ")" || s == "?" ||
          s == ":" || s == "return") {
        return false;
      }
      if (s == "const") return true;
    }
    return false;
  }

  // The destination arguments of a standard algorithm or memory call that writes through them.
  void AlgorithmDestinations(std::size_t i) {
    static const std::set<std::string_view> first{
        "fill",    "fill_n", "iota",   "generate", "generate_n", "reverse",  "sort",  "stable_sort",
        "shuffle", "memset", "memcpy", "memmove",  "replace",    "exchange", "rotate"};
    static const std::set<std::string_view> last{"copy", "copy_n", "copy_backward", "move", "transform"};
    const std::string_view name = t_[i].text;
    const bool both = name == "swap";
    if (first.count(name) == 0 && last.count(name) == 0 && !both) return;
    // The arguments, split at the call's own commas.
    std::vector<std::size_t> starts{i + 2};
    const std::size_t close = CloseOf(i + 1);
    for (std::size_t k = i + 2; k < close; ++k) {
      if (t_[k].text == "(" || t_[k].text == "[" || t_[k].text == "{") {
        k = CloseOf(k);
      } else if (t_[k].text == ",") {
        starts.push_back(k + 1);
      }
    }
    if (name == "move" && starts.size() < 3) return;  // the cast, not the algorithm
    std::vector<std::size_t> picked;
    if (both) {
      picked = starts;
    } else if (first.count(name) != 0) {
      picked = {starts.front()};
    } else {
      picked = {starts.back()};
    }
    for (std::size_t s : picked) {
      std::size_t end = close;
      for (std::size_t other : starts) {
        if (other > s) end = std::min(end, other - 1);
      }
      // The first engine chain inside the argument (`&x[0]`, `std::begin(x)`, `x.begin() + 1`).
      for (std::size_t k = s; k < end; ++k) {
        if (!t_[k].ident) continue;
        std::pair<std::size_t, std::size_t> chain = ChainAfter(k);
        chain.second = std::min(chain.second, end);
        if (const auto target = ResolveChain(chain, i)) {
          Report(i, target);
          break;
        }
      }
    }
  }

  // The parameters list of the call or definition whose `(` is at `open`: each parameter's first and
  // last token (exclusive).
  std::vector<std::pair<std::size_t, std::size_t>> Arguments(std::size_t open) const {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    const std::size_t close = CloseOf(open);
    std::size_t start = open + 1;
    for (std::size_t k = open + 1; k < close; ++k) {
      if (t_[k].text == "(" || t_[k].text == "[" || t_[k].text == "{") {
        k = CloseOf(k);
      } else if (t_[k].text == "<") {
        // A template argument list in a parameter's type: skip to its end.
        int depth = 0;
        for (; k < close; ++k) {
          if (t_[k].text == "<") ++depth;
          if (t_[k].text == ">" && --depth == 0) break;
          if (t_[k].text == ">>" && (depth -= 2) <= 0) break;
        }
      } else if (t_[k].text == ",") {
        out.emplace_back(start, k);
        start = k + 1;
      }
    }
    if (start < close) out.emplace_back(start, close);
    return out;
  }

  // The functions the file defines, with which of their parameters are non-const references (an engine
  // field passed there is written through them).
  void FindReferenceParameters() {
    for (std::size_t i = 1; i + 1 < t_.size(); ++i) {
      if (!t_[i].ident || t_[i + 1].text != "(") continue;
      const std::string_view before = t_[i - 1].text;
      if (!(t_[i - 1].ident || before == "&" || before == "*" || before == ">" || before == "::")) continue;
      std::size_t k = CloseOf(i + 1) + 1;
      while (k < t_.size() && (t_[k].text == "const" || t_[k].text == "noexcept" || t_[k].text == "override"))
        ++k;
      if (k >= t_.size() || t_[k].text != "{") continue;
      std::vector<bool> flags;
      bool any = false;
      for (const auto& [from, to] : Arguments(i + 1)) {
        bool reference = false, constant = false;
        for (std::size_t m = from; m < to && t_[m].text != "="; ++m) {
          reference = reference || t_[m].text == "&";
          constant = constant || t_[m].text == "const";
        }
        flags.push_back(reference && !constant);
        any = any || flags.back();
      }
      if (!any) continue;
      std::vector<bool>& known = referenceParams_[std::string(t_[i].text)];
      known.resize(std::max(known.size(), flags.size()));
      for (std::size_t n = 0; n < flags.size(); ++n) known[n] = known[n] || flags[n];
      definitions_.insert(i);
    }
  }

  // An engine value passed whole to a non-const reference parameter of a function of the file.
  void ReferenceArguments(std::size_t i) {
    const auto found = referenceParams_.find(std::string(t_[i].text));
    if (found == referenceParams_.end() || definitions_.count(i) != 0) return;
    const auto args = Arguments(i + 1);
    for (std::size_t n = 0; n < args.size() && n < found->second.size(); ++n) {
      if (!found->second[n]) continue;
      const auto chain = ChainAfter(args[n].first);
      if (chain.second == args[n].second) Report(i, ResolveChain(chain, i));
    }
  }

  // References and pointers bound to engine state: declarations whose initializer is an engine chain
  // and parameters of an engine struct's type. Each binding that is not const is itself a write.
  void FindAliases() {
    for (std::size_t i = 0; i + 2 < t_.size(); ++i) {
      const std::string_view s = t_[i].text;
      if (s != "&" && s != "*" && s != "&&") continue;
      if (!t_[i + 1].ident) continue;
      const std::string_view sep = t_[i + 2].text;
      // A parameter of an engine struct's type.
      const bool engineType =
          i > 0 && (EngineTypes().count(t_[i - 1].text) != 0 || t_[i - 1].text == "GameSession");
      if (engineType && (sep == "," || sep == ")" || sep == "=" || sep == ";" || sep == "{")) {
        if (ConstContext(i)) continue;
        std::size_t from = i + 2, to = i + 2;
        if (sep == "," || sep == ")") {
          // The function body that follows the parameter list.
          std::size_t k = i;
          int depth = 0;
          for (; k < t_.size(); ++k) {
            if (t_[k].text == "(") ++depth;
            if (t_[k].text == ")" && depth-- == 0) break;
          }
          for (; k < t_.size() && t_[k].text != "{" && t_[k].text != ";"; ++k) {
          }
          if (k < t_.size() && t_[k].text == "{") {
            from = k;
            to = CloseOf(k);
          }
        }
        aliases_.push_back({std::string(t_[i + 1].text), std::string(t_[i - 1].text), "", from, to});
        writes_.insert({t_[i].line, std::string(t_[i - 1].text)});
        if (sep != "=") continue;
      }
      if (sep != "=" && sep != ":") continue;
      if (ConstContext(i)) continue;
      // A declaration: a type before the `&` or `*`.
      if (i == 0 || !(t_[i - 1].ident || t_[i - 1].text == ">" || t_[i - 1].text == ">>")) continue;
      std::size_t init = i + 3;
      if (init < t_.size() && t_[init].text == "&") ++init;
      const auto chain = ChainAfter(init);
      const auto target = ResolveChain(chain, i);
      if (!target) continue;
      // The scope: to the end of the enclosing block (a range-for's body for its loop variable).
      std::size_t to = t_.size();
      int depth = 0;
      for (std::size_t k = i; k < t_.size(); ++k) {
        if (t_[k].text == "{") ++depth;
        if (t_[k].text == "}" && depth-- == 0) {
          to = k;
          break;
        }
      }
      aliases_.push_back({std::string(t_[i + 1].text), target->type, target->field, chain.second, to});
      Report(i, target);
    }
  }

  const EngineModel& model_;
  std::vector<Token> t_;
  std::vector<Alias> aliases_;
  std::map<std::string, std::vector<bool>> referenceParams_;  // function name -> non-const reference
  std::set<std::size_t> definitions_;                         // where those functions are defined
  std::set<Write> writes_;
};

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

EngineModel ModelFromHeaders(const std::vector<Token>& headers) {
  EngineModel model;
  const std::optional<std::vector<Token>> session = StructBodyOf(headers, "GameSession");
  if (!session) return model;
  for (const auto& [name, type] : DataMembers(*session)) {
    if (EngineTypes().count(type) == 0) continue;
    model.sessionMembers[name] = type;
    const std::optional<std::vector<Token>> body = StructBodyOf(headers, type);
    if (!body) continue;
    for (const auto& field : DataMembers(*body)) model.fields[type].insert(field.first);
  }
  return model;
}

std::set<Write> Writes(const EngineModel& model, std::string_view code) {
  return Scanner(model, Tokenize(code)).Run();
}

// A small model of the session for the scanner's own test.
EngineModel SampleModel() {
  return ModelFromHeaders(Tokenize(R"(
    struct GameState { int Score[3]; std::array<int, 6> OnCourt{}; int Period = 0, Clock{}; };
    struct FlowState { int TimeoutTaken = 0; void f() const { int x = 0; } std::string Text; };
    struct GameScreenModel { int Score = 0; };
    struct LineupState { int SubRequested[3]; };
    struct GameSession { GameState game; FlowState flow; GameScreenModel screen; LineupState lineups; };
  )"));
}

TEST(EngineWriters, TheHeadersGiveEachEngineStructItsFields) {
  const EngineModel model = SampleModel();
  EXPECT_EQ(model.sessionMembers,
            (std::map<std::string, std::string, std::less<>>{
                {"flow", "FlowState"}, {"game", "GameState"}, {"lineups", "LineupState"}}));
  EXPECT_EQ(model.fields.at("GameState"),
            (std::set<std::string, std::less<>>{"Clock", "OnCourt", "Period", "Score"}));
  EXPECT_EQ(model.fields.at("FlowState"), (std::set<std::string, std::less<>>{"Text", "TimeoutTaken"}));
}

// Each form of write is found, with its field; reads, const bindings and the game screen's own model
// are not writes.
TEST(EngineWriters, EachFormOfWriteIsFoundAndReadsAreNot) {
  const EngineModel model = SampleModel();
  const struct {
    const char* code;
    std::vector<std::string> fields;  // the writes found, in order
  } cases[] = {
      {"p.session.game.Period = 2;", {"GameState::Period"}},
      {"p.session.game.Score[Ix(side)] += 2;", {"GameState::Score"}},
      {"++p.session.game.Period; p.session.flow.TimeoutTaken--;",
       {"FlowState::TimeoutTaken", "GameState::Period"}},
      {"prog()->session.game.OnCourt.at(i) = 0;", {"GameState::OnCourt"}},
      {"p.session.game.OnCourt.fill(0); p.session.flow.Text.clear();",
       {"FlowState::Text", "GameState::OnCourt"}},
      {"std::fill(p.session.game.OnCourt.begin(), p.session.game.OnCourt.end(), 0);", {"GameState::OnCourt"}},
      {"std::copy(a.begin(), a.end(), std::begin(p.session.game.Score));", {"GameState::Score"}},
      {"std::swap(p.session.game.Period, other);", {"GameState::Period"}},
      {"p.session.game = GameState{};", {"GameState"}},
      {"p.session = {};", {"GameSession"}},
      {"void F(Program& p) { GameState& g = p.session.game; g.Clock = 1; }",
       {"GameState", "GameState::Clock"}},
      {"void F(Program& p) { auto& f = p.session.flow; f.Text += \"x\"; }", {"FlowState", "FlowState::Text"}},
      {"void F(Program& p) { auto& c = p.session.game.OnCourt; c[1] = 4; }", {"GameState::OnCourt"}},
      {"void F(Program& p) { for (auto& s : p.session.game.Score) s = 0; }", {"GameState::Score"}},
      {"void F(GameState& g, int x) { g.Period = x; }\nvoid G(int g) { g = 1; }",
       {"GameState", "GameState::Period"}},
      {"if (x) ++p.session.game.Period; else --p.session.game.Clock;",
       {"GameState::Clock", "GameState::Period"}},
      {"FlowState* f = &p.session.flow;", {"FlowState"}},
      {"Fill(&p.session.game.Period);", {"GameState::Period"}},
      {"GameSession& s = p.session;\ns.game.Score[1] = 0;", {"GameSession", "GameState::Score"}},
      // Not writes.
      {"int x = p.session.game.Period; bool b = p.session.game.Period == 2 || x <= 1;", {}},
      {"const GameState& g = p.session.game; int s = g.Score[1];", {}},
      {"void F(const GameState& g) { int a = g.Period; }", {}},
      {"const auto* f = &p.session.flow; y[p.session.game.Period] = 1;", {}},
      {"p.session.screen.Score = 1; score.Period = 2; // p.session.game.Period = 3;", {}},
      {"const char* t = \"p.session.game.Period = 1\";", {}},
      {"void F(Program& p) { auto& g = p.session.game; }\nvoid G() { g.Period = 1; }", {"GameState"}},
      {"int& Slot(Program& p, int s) { return p.session.game.OnCourt[s]; }", {"GameState::OnCourt"}},
      {"void F(Program& p, BySide<int>& o, int s) { o[s] = 1; }\nvoid G(Program& p) { F(p, "
       "p.session.game.Score, 1); }",
       {"GameState::Score"}},
      {"void F(Program& p, const BySide<int>& o) { }\nvoid G(Program& p) { F(p, p.session.game.Score); }",
       {}},
      {"if (side) (p.session.lineups.*option)[side] = 1;", {"LineupState"}},
      {"(p.session.game).Period = 1;", {"GameState::Period"}},
      {"auto f = [&]() -> int& { return p.session.game.Period; };", {"GameState::Period"}},
      {"const int& F(const Program& p) { return p.session.game.Period; }", {}},
      {"int F(Program& p) { if (x) { return p.session.game.Period; } return 0; }", {}},
      {"auto f = [&]() -> const int& { return p.session.game.Period; };", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> found;
    for (const Write& w : Writes(model, c.code)) found.push_back(w.field);
    std::vector<std::string> expected = c.fields;
    // The writes are ordered by line, then field.
    EXPECT_EQ(std::multiset<std::string>(found.begin(), found.end()),
              std::multiset<std::string>(expected.begin(), expected.end()))
        << c.code;
  }
  // The line of each write is its own.
  const std::set<Write> lines = Writes(model, "int a = 0;\n\np.session.game.Period = 1;\n");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines.begin()->line, 3);
}

// The check itself: outside src/engine/, only the files of the allow-list write engine state, and
// each of them still does.
TEST(EngineWriters, NoSourceOutsideTheEngineWritesEngineState) {
  const std::filesystem::path root = std::filesystem::path(testsupport::SourceDir());
  std::vector<Token> headers;
  std::list<std::string> texts;  // the headers' texts, which their tokens point into
  for (const auto& entry : std::filesystem::directory_iterator(root / "src" / "program")) {
    if (entry.path().extension() != ".h") continue;
    texts.push_back(ReadText(entry.path()));
    const std::vector<Token> tokens = Tokenize(texts.back());
    headers.insert(headers.end(), tokens.begin(), tokens.end());
  }
  const EngineModel model = ModelFromHeaders(headers);
  ASSERT_EQ(model.sessionMembers.size(), EngineTypes().size()) << "engine structs of GameSession";
  ASSERT_EQ(model.fields.size(), EngineTypes().size());
  std::vector<std::filesystem::path> sources;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src")) {
    const std::filesystem::path rel = std::filesystem::relative(entry.path(), root);
    if (*std::next(rel.begin()) == "engine") continue;
    if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h") sources.push_back(rel);
  }
  std::sort(sources.begin(), sources.end());
  ASSERT_GT(sources.size(), 100u);
  std::ostringstream listing, unexpected;
  std::set<std::string> writers;
  std::set<std::string> fields;
  int count = 0;
  for (const std::filesystem::path& rel : sources) {
    const std::string text = ReadText(root / rel);
    // Only a file that names the session or an engine struct can reach engine state.
    bool named = text.find("session") != std::string::npos;
    for (const std::string& type : EngineTypes()) named = named || text.find(type) != std::string::npos;
    if (!named) continue;
    const std::set<Write> writes = Writes(model, text);
    if (writes.empty()) continue;
    const std::string file = rel.generic_string();
    writers.insert(file);
    for (const Write& w : writes) {
      listing << "  " << file << ":" << w.line << " " << w.field << "\n";
      if (AllowedWriters().count(file) == 0) unexpected << "\n  " << file << ":" << w.line << " " << w.field;
      fields.insert(w.field);
      ++count;
    }
  }
  std::cout << "Engine state written outside src/engine/: " << count << " writes of " << fields.size()
            << " fields in " << writers.size() << " files\n"
            << listing.str();
  EXPECT_EQ(unexpected.str(), "") << "engine state written outside src/engine/ (call a named engine call):";
  std::string stale;
  for (const std::string& file : AllowedWriters()) {
    if (writers.count(file) == 0) stale += "\n  " + file;
  }
  EXPECT_EQ(stale, "") << "files on the allow-list that no longer write engine state (take them off):";
}

}  // namespace
}  // namespace engine_writers
