// Fields of Program's state structs (and of the structs their fields hold, records aside) that nothing
// in src/ sets beyond their reset, or that nothing reads, are listed, and each carries a comment at its
// declaration that says so: "the rules never set it" for a field left at its reset value, "nothing reads it"
// (with why) for a field only written. A field that the code should set or read but does not is a broken link
// between two areas; the list shows it.
//
// Every `.Field`, `->Field` and `&Type::Field` of a field's name in the sources of src/ is classified:
// a set (assigned a value other than its reset, compound-assigned, ++ or --, given a mutating member
// call), a reset (assigned the value it is declared with or, where that is zero or empty, a zero or
// empty value; cleared), a read, or both (anything that may write through a reference: an argument
// alone of a call, `&` taken, a reference bound to it or ranged over by reference, `.begin()` or
// `.data()`, `>>` into it, returned from a function that returns a reference or pointer). A member
// function of a state struct that names one of its fields both sets and reads it; a struct assigned
// whole from values sets each of its fields. The classification leans to "set" and "read" where it
// cannot tell: a field falsely listed would be worse than one missed.
//
// A use is the field of the struct it is reached through: the type of the object before `.` or `->` is
// followed from a name's declaration in the same function (an `auto` one from the value it is made
// from or the range it runs over) through members, subscripts and element accessors, by the declared
// types of the members of Program, of the structs listed and of the other classes of src/. A member
// of another class is no use of a listed field; where the type cannot be followed (a call's result, a
// template's parameter), the use counts for every listed struct that has a field of the name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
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
  std::string declaredType;  // the declaration's type, as written
};

using FieldTable = std::map<std::string, std::vector<Field>, std::less<>>;

enum class Use { kRead, kSet, kReset, kBoth };

// A use of a field's name, and the struct whose field it is: the one the use is reached through.
// kEveryOwner where the scan cannot tell (the use counts for every struct that declares the name),
// kNoOwner where it is a member of another class.
constexpr std::string_view kEveryOwner = "";
constexpr std::string_view kNoOwner = "-";

struct Occurrence {
  std::string name;
  Use use = Use::kRead;
  std::string owner = std::string(kEveryOwner);
  bool operator==(const Occurrence& o) const { return name == o.name && use == o.use && owner == o.owner; }
};

std::ostream& operator<<(std::ostream& out, const Occurrence& o) {
  static const char* const names[] = {"read", "set", "reset", "both"};
  out << o.name << ":" << names[static_cast<int>(o.use)];
  if (!o.owner.empty()) out << ":" << o.owner;
  return out;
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

// The body of an inline member function and the struct it belongs to.
struct MemberBody {
  std::string type;
  std::string body;
};

// The fields of the given structs, as the headers declare them.
FieldTable FieldsOf(const std::vector<Header>& headers, const std::vector<std::string>& types,
                    std::vector<MemberBody>* functionBodies, std::string* missing) {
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
      const std::vector<Declarator> declarators = Declarators(statement.text);
      for (const Declarator& d : declarators) {
        const std::size_t at = found->body.offset + statement.offset;
        const int line = LineOf(header.code, at + d.offset);
        // The type: what stands before the first name, without an access label.
        std::string declared = statement.text.substr(0, declarators.front().offset);
        if (const std::size_t label = declared.find(':');
            label != std::string::npos && (label + 1 >= declared.size() || declared[label + 1] != ':') &&
            (label == 0 || declared[label - 1] != ':'))
          declared.erase(0, label + 1);
        fields[d.name].push_back({type, header.name, line,
                                  Trimmed(header.text.substr(at + d.initializerOffset, d.initializer.size())),
                                  CommentAt(header.text, line), Trimmed(declared)});
      }
    }
    if (functionBodies) {
      for (std::string& body : bodies) functionBodies->push_back({type, std::move(body)});
    }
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

// The types the scan follows a use through: the members of Program, of the game session and of the
// listed structs with the types they are declared with, the type aliases of src/program/, and the
// names of the other classes and enums of src/.
struct TypeInfo {
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> members;
  std::map<std::string, std::string, std::less<>> aliases;
  std::set<std::string, std::less<>> otherClasses;
  std::set<std::string, std::less<>> enums;
  // The other classes defined once in src/, with their members' types; and those of them that are
  // subscripted or hand out elements themselves (operator[], at, front, back, value).
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> otherMembers;
  std::set<std::string, std::less<>> indexable;
};

// The names in a type, a qualified name by its last part (FlowState::PaceFactor is PaceFactor).
std::vector<std::string> Identifiers(std::string_view text) {
  std::vector<std::string> words;
  for (std::size_t i = 0; i < text.size();) {
    if (!IdentStart(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && IdentifierChar(text[end])) ++end;
    std::size_t next = end;
    while (next < text.size() && std::isspace(static_cast<unsigned char>(text[next]))) ++next;
    if (text.substr(next, 2) != "::") words.emplace_back(text.substr(i, end - i));
    i = end;
  }
  return words;
}

// What the scan knows of an expression's type: one of the structs of TypeInfo::members (which a
// container of them also gives: its elements are reached through a subscript or a range), another
// class, or nothing.
enum class Kind { kUnknown, kStruct, kOther };
struct Resolved {
  Kind kind = Kind::kUnknown;
  std::string type;
};

// The type that a declaration's type names. Another class only when every name in it is known, so
// that a template's parameter or an alias of another area never passes for one.
Resolved TypeOfText(std::string_view text, const TypeInfo& info, int depth = 0) {
  static const std::set<std::string, std::less<>> plain{
      "std",      "array",    "vector",   "map",     "set",         "optional", "unique_ptr", "shared_ptr",
      "string",   "pair",     "function", "int",     "unsigned",    "char",     "bool",       "float",
      "double",   "long",     "short",    "int16_t", "int32_t",     "int64_t",  "uint8_t",    "uint16_t",
      "uint32_t", "uint64_t", "size_t",   "const",   "string_view", "struct",   "class",      "less"};
  std::set<std::string> structs, others;
  bool other = false, unknown = false;
  for (const std::string& w : Identifiers(text)) {
    if (info.members.count(w) != 0) {
      structs.insert(w);
    } else if (const auto alias = info.aliases.find(w); alias != info.aliases.end() && depth < 4) {
      const Resolved r = TypeOfText(alias->second, info, depth + 1);
      if (r.kind == Kind::kStruct) structs.insert(r.type);
      if (r.kind == Kind::kOther) others.insert(r.type);
      other = other || r.kind == Kind::kOther;
      unknown = unknown || r.kind == Kind::kUnknown;
    } else if (info.otherClasses.count(w) != 0) {
      other = true;
      others.insert(w);
    } else if (plain.count(w) == 0 && info.enums.count(w) == 0 &&
               !std::isdigit(static_cast<unsigned char>(w[0]))) {
      unknown = true;
    }
  }
  if (structs.size() == 1) return {Kind::kStruct, *structs.begin()};
  if (structs.empty() && other && !unknown) return {Kind::kOther, others.size() == 1 ? *others.begin() : ""};
  return {};
}

class Scanner {
 public:
  // `text` is a source; `fields` the fields looked for; `types`, when given, the types through which a
  // use is known for the use of one struct's field.
  Scanner(std::string_view text, const FieldTable& fields, const TypeInfo* types = nullptr)
      : text_(text), code_(CodeOnly(text)), fields_(fields), types_(types) {
    if (types_) FindFunctionBodies();
  }

  std::vector<Occurrence> Run() {
    std::vector<Occurrence> out;
    const std::size_t n = code_.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
      if (code_[i] == '=') WholeStructSets(i, out);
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
        const std::string typeName = WordBefore(type);
        const std::size_t amp = SkipSpacesBack(type - typeName.size());
        if (type > 0 && amp > 0 && code_[amp - 1] == '&') {
          const bool declares = std::any_of(found->second.begin(), found->second.end(),
                                            [&](const Field& f) { return f.type == typeName; });
          out.push_back({word, Use::kBoth, types_ && declares ? typeName : std::string(kEveryOwner)});
        }
        continue;
      }
      const std::size_t start = ChainStart(i);
      const std::string owner = OwnerOf(start, i, found->second);
      // (An aggregate assignment to a struct of the listed ones sets all its fields: see WholeStructSets.)
      std::vector<Field> declared;
      for (const Field& f : found->second) {
        if (owner == kEveryOwner || owner == kNoOwner || f.type == owner) declared.push_back(f);
      }
      out.push_back({word, Classify(start, end, declared), owner});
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

  // --- The struct a use is reached through.

  // `x = {...}` or `x = Type{...}` with values, where x is one of the listed structs: a set of each of
  // its fields (empty braces reset them).
  void WholeStructSets(std::size_t at, std::vector<Occurrence>& out) const {
    if (!types_ || at == 0 || at + 1 >= code_.size() || code_[at + 1] == '=' ||
        std::string_view("=!<>+-*/%&|^").find(code_[at - 1]) != std::string_view::npos)
      return;
    std::size_t v = SkipSpaces(at + 1);
    while (v < code_.size() && (IdentifierChar(code_[v]) || code_[v] == ':')) ++v;
    const std::size_t brace = SkipSpaces(v);
    if (brace >= code_.size() || code_[brace] != '{' || code_[SkipSpaces(brace + 1)] == '}') return;
    const std::size_t left = SkipSpacesBack(at);
    if (left == 0 || !(IdentifierChar(code_[left - 1]) || code_[left - 1] == ']')) return;
    const Resolved target = ObjectType(ChainStart(at), at, 0);
    if (target.kind != Kind::kStruct) return;
    for (const auto& [name, declared] : fields_) {
      for (const Field& f : declared) {
        if (f.type == target.type) out.push_back({name, Use::kSet, f.type});
      }
    }
  }

  // The functions' bodies at namespace level (and in class bodies), each from the start of its head:
  // the places where a name used in the body may be declared.
  void FindFunctionBodies() {
    std::vector<char> open;  // 's' a namespace or class body, 'f' a function body, 'b' a block in one
    std::size_t head = 0;
    for (std::size_t i = 0; i < code_.size(); ++i) {
      if (code_[i] == '{') {
        if (std::find(open.begin(), open.end(), 'f') != open.end()) {
          open.push_back('b');
          continue;
        }
        std::size_t h = i;
        while (h > 0 && code_[h - 1] != ';' && code_[h - 1] != '{' && code_[h - 1] != '}') --h;
        const std::string headText = code_.substr(h, i - h);
        const bool scope = HasWord(headText, "namespace") || HasWord(headText, "extern") ||
                           ((HasWord(headText, "struct") || HasWord(headText, "class") ||
                             HasWord(headText, "union") || HasWord(headText, "enum")) &&
                            headText.find('(') == std::string::npos);
        open.push_back(scope ? 's' : 'f');
        if (!scope) head = h;
      } else if (code_[i] == '}' && !open.empty()) {
        if (open.back() == 'f') bodies_.emplace_back(head, i);
        open.pop_back();
      }
    }
  }

  // The struct whose field the use reached through the expression code_[start, access) is.
  std::string OwnerOf(std::size_t start, std::size_t access, const std::vector<Field>& declared) const {
    if (!types_) return std::string(kEveryOwner);
    const Resolved object = ObjectType(start, access, 0);
    if (object.kind == Kind::kOther) return std::string(kNoOwner);
    if (object.kind == Kind::kStruct &&
        std::any_of(declared.begin(), declared.end(), [&](const Field& f) { return f.type == object.type; }))
      return object.type;
    return std::string(kEveryOwner);
  }

  // An element of a container of the type (or, for a struct of a state struct, the struct itself).
  Resolved Element(const Resolved& r) const {
    if (r.kind == Kind::kStruct) return r;
    if (r.kind == Kind::kOther && !r.type.empty() && types_->indexable.count(r.type) == 0) return r;
    return {};
  }

  Resolved Member(const Resolved& r, const std::string& member) const {
    if (r.kind == Kind::kOther) {
      const auto type = types_->otherMembers.find(r.type);
      if (type == types_->otherMembers.end()) return {};
      const auto m = type->second.find(member);
      if (m == type->second.end()) return {};
      return TypeOfText(m->second, *types_);
    }
    if (r.kind != Kind::kStruct) return {};
    const auto type = types_->members.find(r.type);
    if (type == types_->members.end()) return {};
    const auto m = type->second.find(member);
    if (m == type->second.end()) return {};
    return TypeOfText(m->second, *types_);
  }

  // The type of the expression code_[from, to): a name, then members, subscripts and the element
  // accessors of containers; anything else is not known.
  Resolved ObjectType(std::size_t from, std::size_t to, int depth) const {
    std::size_t k = SkipSpaces(from);
    to = SkipSpacesBack(to);
    if (k >= to || !IdentStart(code_[k])) return {};
    std::size_t end = k;
    while (end < to && IdentifierChar(code_[end])) ++end;
    const std::string base = code_.substr(k, end - k);
    k = SkipSpaces(end);
    if (k < to && (code_[k] == '(' || code_.compare(k, 2, "::") == 0)) return {};
    Resolved t = VariableType(base, from, depth);
    while (k < to) {
      if (code_[k] == '[') {
        k = SkipSpaces(CloseOf(k) + 1);
        t = Element(t);
        continue;
      }
      const bool dot = code_[k] == '.';
      const bool arrow = code_.compare(k, 2, "->") == 0;
      if (!dot && !arrow) return {};
      const std::size_t m = SkipSpaces(k + (dot ? 1 : 2));
      std::size_t me = m;
      while (me < to && IdentifierChar(code_[me])) ++me;
      if (me == m) return {};
      const std::string member = code_.substr(m, me - m);
      k = SkipSpaces(me);
      if (k < to && code_[k] == '(') {
        if (member != "at" && member != "front" && member != "back" && member != "value") return {};
        k = SkipSpaces(CloseOf(k) + 1);
        t = Element(t);
        continue;
      }
      t = Member(t, member);
    }
    return k >= to ? t : Resolved{};
  }

  // The type of the variable `name` used at `use`: its nearest declaration before the use in the same
  // function; the type of the value an `auto` declaration is made from, or the element of the range
  // it runs over.
  Resolved VariableType(const std::string& name, std::size_t use, int depth) const {
    if (depth > 4 || use == 0) return {};
    const auto body = std::upper_bound(bodies_.begin(), bodies_.end(), std::make_pair(use, code_.size()));
    if (body == bodies_.begin()) return {};
    const std::size_t first = std::prev(body)->first;
    if (std::prev(body)->second < use) return {};
    static const std::set<std::string, std::less<>> notTypes{
        "return",   "case",      "else",      "do",     "throw",   "new",      "delete",
        "goto",     "co_return", "co_yield",  "sizeof", "alignof", "decltype", "typename",
        "operator", "using",     "namespace", "not",    "and",     "or"};
    for (std::size_t w = code_.rfind(name, use - 1); w != std::string::npos && w >= first;
         w = w == 0 ? std::string::npos : code_.rfind(name, w - 1)) {
      if (w + name.size() > use) continue;
      if ((w > 0 && IdentifierChar(code_[w - 1])) || IdentifierChar(code_[w + name.size()])) continue;
      const std::size_t after = SkipSpaces(w + name.size());
      if (after >= code_.size()) continue;
      const char c = code_[after];
      const bool colon = c == ':' && !(after + 1 < code_.size() && code_[after + 1] == ':');
      const bool assign = c == '=' && !(after + 1 < code_.size() && code_[after + 1] == '=');
      if (!assign && !colon && c != ';' && c != ',' && c != ')' && c != '{' && c != '[') continue;
      std::size_t b = SkipSpacesBack(w);
      while (b > 0 && (code_[b - 1] == '&' || code_[b - 1] == '*')) b = SkipSpacesBack(b - 1);
      if (WordBefore(b) == "const") b = SkipSpacesBack(b - 5);
      const std::size_t typeEnd = b;
      if (b > 0 && code_[b - 1] == '>') {
        const std::size_t angle = OpenOf(b - 1);
        if (angle == std::string::npos) continue;
        b = SkipSpacesBack(angle);
      }
      if (b == 0 || !IdentifierChar(code_[b - 1])) continue;
      const std::string typeWord = WordBefore(b);
      if (std::isdigit(static_cast<unsigned char>(typeWord[0])) || notTypes.count(typeWord) != 0) continue;
      b -= typeWord.size();
      while (b >= 2 && code_[b - 1] == ':' && code_[b - 2] == ':') {
        const std::size_t q = SkipSpacesBack(b - 2);
        const std::string outer = WordBefore(q);
        if (outer.empty()) break;
        b = q - outer.size();
      }
      const std::size_t typeStart = b;
      // A declaration starts a statement, a condition or a parameter.
      std::size_t before = SkipSpacesBack(typeStart);
      for (std::string q = WordBefore(before);
           q == "const" || q == "static" || q == "constexpr" || q == "inline" || q == "thread_local";
           q = WordBefore(before))
        before = SkipSpacesBack(before - q.size());
      if (before > 0 && std::string_view("(,;{}:").find(code_[before - 1]) == std::string_view::npos)
        continue;
      if (typeWord != "auto") return TypeOfText(code_.substr(typeStart, typeEnd - typeStart), *types_);
      if (assign) return ObjectType(after + 1, ExpressionEnd(after + 1), depth + 1);
      if (colon) return Element(ObjectType(after + 1, ExpressionEnd(after + 1), depth + 1));
      return {};
    }
    return {};
  }

  std::string_view text_;
  std::string code_;
  const FieldTable& fields_;
  const TypeInfo* types_;
  std::vector<std::pair<std::size_t, std::size_t>> bodies_;  // function bodies: head start, closing brace
};

std::vector<Occurrence> Occurrences(std::string_view text, const FieldTable& fields,
                                    const TypeInfo* types = nullptr) {
  return Scanner(text, fields, types).Run();
}

// Every whole-word use of a field's name in the member functions of the state structs: the struct's
// own code, which may both set and read it.
std::vector<Occurrence> MemberFunctionUses(const std::vector<MemberBody>& bodies, const FieldTable& fields) {
  std::vector<Occurrence> out;
  for (const auto& [type, body] : bodies) {
    for (std::size_t i = 0; i < body.size();) {
      if (!IdentStart(body[i]) || (i > 0 && IdentifierChar(body[i - 1]))) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < body.size() && IdentifierChar(body[end])) ++end;
      const std::string word = body.substr(i, end - i);
      const auto found = fields.find(word);
      if (found != fields.end() && std::any_of(found->second.begin(), found->second.end(),
                                               [&](const Field& f) { return f.type == type; }))
        out.push_back({word, Use::kBoth, type});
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

FieldTable SampleFields(std::vector<MemberBody>* bodies = nullptr) {
  return FieldsOf(SampleHeaders(), ProgramStateTypes(SampleHeaders()), bodies, nullptr);
}

TEST(FieldUse, TheFieldsAreReadWithTheirLinesAndValues) {
  std::vector<MemberBody> bodies;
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
  EXPECT_EQ(slot.declaredType, "int");
  EXPECT_EQ(fields.at("Score").front().declaredType, "std::array<int, 3>");
  EXPECT_EQ(MemberFunctionUses(bodies, fields),
            (std::vector<Occurrence>{{"Level", Use::kBoth, "FlowState"}}));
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

// The structs whose fields are listed: the state structs of Program and, from them on, every struct of
// the headers that a listed struct's field holds (alone or in a container), but no template and no
// record.
std::vector<std::string> ListedTypes(const std::vector<Header>& headers) {
  std::vector<std::string> types = ProgramStateTypes(headers);
  for (std::size_t next = 0; next < types.size(); ++next) {
    const FieldTable fields = FieldsOf(headers, {types[next]}, nullptr, nullptr);
    for (const auto& [name, declared] : fields) {
      for (const std::string& word : Identifiers(declared.front().declaredType)) {
        if (word == "Program" || word == "GameSession" ||
            std::find(types.begin(), types.end(), word) != types.end())
          continue;
        const std::optional<DefinedStruct> found = FindStruct(headers, word);
        if (!found) continue;
        // A template's body is no element struct.
        const std::string& code = found->header->code;
        const std::size_t keyword = code.rfind("struct", found->body.offset);
        const std::size_t statement = code.find_last_of(";}", keyword);
        const std::string head = code.substr(statement == std::string::npos ? 0 : statement + 1,
                                             keyword - (statement == std::string::npos ? 0 : statement + 1));
        if (head.find("template") != std::string::npos) continue;
        // Nor is a record (a file's layout, read and written whole).
        const std::size_t pack = code.rfind("#pragma pack(push", keyword);
        const std::size_t unpack = code.rfind("#pragma pack(pop", keyword);
        if (pack != std::string::npos && (unpack == std::string::npos || unpack < pack)) continue;
        types.push_back(word);
      }
    }
  }
  return types;
}

// The members of Program, the game session and the listed structs, the aliases of the headers and
// the other classes and enums that `sources` define.
TypeInfo TypesOf(const std::vector<Header>& headers, const std::vector<std::string>& listed,
                 const std::vector<std::string>& sources) {
  TypeInfo info;
  std::vector<std::string> types = listed;
  types.push_back("Program");
  types.push_back("GameSession");
  for (const std::string& type : types) {
    auto& members = info.members[type];
    for (const auto& [name, declared] : FieldsOf(headers, {type}, nullptr, nullptr))
      members[name] = declared.front().declaredType;
  }
  static const std::regex alias("\\busing\\s+([A-Za-z_]\\w*)\\s*=\\s*([^;]+);");
  for (const Header& header : headers) {
    for (std::sregex_iterator m(header.code.begin(), header.code.end(), alias), e; m != e; ++m)
      info.aliases.emplace((*m)[1], (*m)[2]);
  }
  // `struct Name {`, `class Name final : Base {` and `enum class Name`.
  std::set<std::string> definedTwice;
  for (const std::string& source : sources) {
    std::string last, beforeLast;
    for (std::size_t i = 0; i < source.size();) {
      if (!IdentStart(source[i]) || (i > 0 && IdentifierChar(source[i - 1]))) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < source.size() && IdentifierChar(source[end])) ++end;
      const std::string word = source.substr(i, end - i);
      i = end;
      const bool classKey = last == "struct" || last == "class" || last == "union";
      if (last == "enum" || (classKey && beforeLast == "enum")) {
        if (word != "class" && word != "struct") info.enums.insert(word);
      } else if (classKey && info.members.count(word) == 0) {
        const std::size_t next = source.find_first_of(";{(=", end);
        if (next != std::string::npos && source[next] == '{') {
          info.otherClasses.insert(word);
          // Its members: the statements of its body at its own level.
          int depth = 0;
          std::size_t close = next;
          for (; close < source.size(); ++close) {
            if (source[close] == '{') ++depth;
            if (source[close] == '}' && --depth == 0) break;
          }
          const std::string body = source.substr(next + 1, close - next - 1);
          if (!info.otherMembers.emplace(word, std::map<std::string, std::string, std::less<>>{}).second)
            definedTwice.insert(word);
          auto& members = info.otherMembers[word];
          for (const std::string& statement : Statements(body)) {
            const std::vector<Declarator> declarators = Declarators(statement);
            for (const Declarator& d : declarators)
              members[d.name] = statement.substr(0, declarators.front().offset);
          }
          if (body.find("operator[]") != std::string::npos || body.find("at(") != std::string::npos ||
              body.find("front(") != std::string::npos || body.find("back(") != std::string::npos ||
              body.find("value(") != std::string::npos)
            info.indexable.insert(word);
        }
      }
      beforeLast = std::move(last);
      last = word;
    }
  }
  // A name that two classes have (in different namespaces) tells nothing of its members.
  for (const std::string& name : definedTwice) info.otherMembers.erase(name);
  return info;
}

// Headers of a state struct, an element struct it holds and another state struct that shares field
// names with both, for the test of where a use belongs.
const std::vector<Header>& SharedNameHeaders() {
  static const std::vector<Header> headers = [] {
    const std::string text = R"(
      struct Marker { int X = 0; int Shown = 0; };
      struct FlowState {
        int Period = 0;
        int Shown = 0;
        std::array<Marker, 3> Markers{};
        Marker Ball;
      };
      struct ClockState { int Period = 0; };
      struct GameSession { FlowState flow; ClockState clock; };
      struct Program { GameSession session; };
      struct View { int Shown = 0; Marker Pin; };
    )";
    return std::vector<Header>{{"sample.h", text, CodeOnly(text)}};
  }();
  return headers;
}

// A use belongs to the struct it is reached through, element structs included; a member of another
// class belongs to none; where the scan cannot tell, it belongs to every struct that has the name.
TEST(FieldUse, AUseIsTheFieldOfTheStructItIsReachedThrough) {
  const std::vector<Header>& headers = SharedNameHeaders();
  const std::vector<std::string> listed = ListedTypes(headers);
  EXPECT_EQ(listed, (std::vector<std::string>{"FlowState", "ClockState", "Marker"}));
  const FieldTable fields = FieldsOf(headers, listed, nullptr, nullptr);
  const TypeInfo types = TypesOf(headers, listed, {headers.front().code});
  const Use set = Use::kSet, read = Use::kRead;
  const std::string every(kEveryOwner), none(kNoOwner);
  const struct {
    const char* code;
    std::vector<Occurrence> uses;
  } cases[] = {
      {"void F(Program& p) { p.session.flow.Period = 2; }", {{"Period", set, "FlowState"}}},
      {"void F(Program& p) { auto& c = p.session.clock; c.Period = 1; }", {{"Period", set, "ClockState"}}},
      {"void F(Program* p) { p->session.clock.Period = 1; }", {{"Period", set, "ClockState"}}},
      {"void F(Program& p) { p.session.flow.Markers[1].Shown = 1; }",
       {{"Markers", set, "FlowState"}, {"Shown", set, "Marker"}}},
      {"void F(Program& p) { p.session.flow.Markers.at(i).X = 1; }",
       {{"Markers", set, "FlowState"}, {"X", set, "Marker"}}},
      {"void F(const FlowState& f) { for (const auto& m : f.Markers) Show(m.Shown + 1); }",
       {{"Markers", read, "FlowState"}, {"Shown", read, "Marker"}}},
      {"void F(Program& p) { const Marker& b = p.session.flow.Ball; Show(b.Shown + 1); }",
       {{"Ball", read, "FlowState"}, {"Shown", read, "Marker"}}},
      {"void F(FlowState& f) { if (f.Shown) f.Ball.Shown = 1; }",
       {{"Shown", read, "FlowState"}, {"Ball", set, "FlowState"}, {"Shown", set, "Marker"}}},
      {"void F(Program& p) { ns::Marker& m = p.session.flow.Ball; m.X = 1; }",
       {{"Ball", Use::kBoth, "FlowState"}, {"X", set, "Marker"}}},
      // A member of another class, and a struct reached through one.
      {"void F(View& v) { v.Shown = 1; }", {{"Shown", set, none}}},
      {"void F(std::vector<View>& v) { v[0].Pin.Shown = 1; }", {{"Shown", set, "Marker"}}},
      // A struct assigned whole sets each of its fields.
      {"void F(Program& p) { p.session.flow.Ball = {1, 2}; }",
       {{"Ball", set, "FlowState"}, {"Shown", set, "Marker"}, {"X", set, "Marker"}}},
      // Not known: a template's parameter, a value a call returns, a name declared in another function.
      {"template <class T> void F(T& v) { v.Shown = 1; }", {{"Shown", set, every}}},
      {"void F(Program& p) { Get(p).Period = 1; }", {{"Period", set, every}}},
      {"void G(ClockState& c) {} void F() { c.Period = 1; }", {{"Period", set, every}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Occurrences(c.code, fields, &types), c.uses) << c.code;
}

std::string Place(const Field& f) { return "src/program/" + f.header + ":" + std::to_string(f.line); }

// The check itself: every field that nothing sets beyond its reset, or that nothing reads, says so at
// its declaration.
TEST(FieldUse, EveryFieldUnsetOrUnreadSaysSo) {
  const std::filesystem::path root = std::filesystem::path(testsupport::SourceDir());
  const std::vector<Header> headers = ReadHeaders(root / "src" / "program");
  ASSERT_GT(ProgramStateTypes(headers).size(), 20u) << "state structs of Program in src/program/";
  const std::vector<std::string> types = ListedTypes(headers);
  std::vector<MemberBody> bodies;
  std::string missing;
  const FieldTable fields = FieldsOf(headers, types, &bodies, &missing);
  EXPECT_EQ(missing, "") << "state structs not defined in src/program/";
  ASSERT_GT(fields.size(), 500u);

  std::vector<std::string> sources;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src")) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    sources.push_back(ReadFile(entry.path()));
  }
  ASSERT_GT(sources.size(), 100u);
  std::vector<std::string> code;
  for (const std::string& source : sources) code.push_back(CodeOnly(source));
  const TypeInfo typeInfo = TypesOf(headers, types, code);

  // The uses of each field, by struct and name.
  std::map<std::string, std::set<Use>> uses;
  const auto count = [&](const Occurrence& o) {
    if (o.owner == kNoOwner) return;
    for (const Field& f : fields.at(o.name)) {
      if (o.owner == kEveryOwner || o.owner == f.type) uses[f.type + "::" + o.name].insert(o.use);
    }
  };
  for (const Occurrence& o : MemberFunctionUses(bodies, fields)) count(o);
  for (const std::string& source : sources) {
    for (const Occurrence& o : Occurrences(source, fields, &typeInfo)) count(o);
  }

  std::ostringstream neverSet, neverRead, unmarked, stale;
  int setCount = 0, readCount = 0;
  for (const auto& [name, declared] : fields) {
    for (const Field& f : declared) {
      const std::set<Use>& u = uses[f.type + "::" + name];
      const bool isSet = u.count(Use::kSet) != 0 || u.count(Use::kBoth) != 0;
      const bool isRead = u.count(Use::kRead) != 0 || u.count(Use::kBoth) != 0;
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
