// Every value of the program lives in one state struct: no field name is declared in two of the
// structs that make up Program. The headers of src/program/ are read from the source tree and the
// top-level members of each struct are parsed from their text.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/build_folders.h"

namespace {

// The text without comments, with the contents of string and character literals emptied (their
// quotes stay), so that nothing in them reads as code.
std::string CodeOnly(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
      out += '\n';
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      i += 2;
      while (i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/')) ++i;
      ++i;
      out += ' ';
    } else if (c == '"' || c == '\'') {
      out += c;
      for (++i; i < text.size() && text[i] != c; ++i) {
        if (text[i] == '\\') ++i;
      }
      out += c;
    } else {
      out += c;
    }
  }
  return out;
}

bool IdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The text between the braces of `struct name { ... }` in `code`, if the struct is defined there.
std::optional<std::string> StructBody(const std::string& code, const std::string& name) {
  const std::regex head("\\bstruct\\s+" + name + "\\s*(final\\s*)?\\{");
  std::smatch m;
  if (!std::regex_search(code, m, head)) return std::nullopt;
  const std::size_t open = static_cast<std::size_t>(m.position(0) + m.length(0)) - 1;
  int depth = 0;
  for (std::size_t i = open; i < code.size(); ++i) {
    if (code[i] == '{') ++depth;
    if (code[i] == '}' && --depth == 0) return code.substr(open + 1, i - open - 1);
  }
  return std::nullopt;
}

// The statements of a struct body at its own level: split at its semicolons, a braced group kept
// whole; a function body ends its statement without a semicolon.
std::vector<std::string> Statements(const std::string& body) {
  std::vector<std::string> out;
  std::string current;
  int depth = 0;
  int skipped = 0;  // depth inside a function body being skipped
  for (char c : body) {
    if (skipped > 0) {
      if (c == '{') ++skipped;
      if (c == '}') --skipped;
      continue;
    }
    if (c == '{' && depth == 0) {
      std::string head = current;
      auto trim = [&head] {
        while (!head.empty() && std::isspace(static_cast<unsigned char>(head.back()))) head.pop_back();
      };
      trim();
      for (const std::string word : {"const", "noexcept", "override", "final"}) {
        if (head.size() >= word.size() && head.compare(head.size() - word.size(), word.size(), word) == 0) {
          head.resize(head.size() - word.size());
          trim();
        }
      }
      if (!head.empty() && head.back() == ')' && head.find('=') == std::string::npos) {
        // A function body follows: the declaration is a function, not a field.
        out.push_back(current);
        current.clear();
        skipped = 1;
        continue;
      }
    }
    if (c == '{') ++depth;
    if (c == '}') --depth;
    if (c == ';' && depth == 0) {
      out.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  return out;
}

// The names one member declaration declares: none for a type, alias, static member or function;
// every declarator of `int a = 0, b{};`.
std::vector<std::string> DeclaredNames(std::string statement) {
  static const std::regex access("^\\s*(public|private|protected)\\s*:");
  statement = std::regex_replace(statement, access, "");
  static const std::regex skipped(
      "^\\s*(using|typedef|template|static|static_assert|friend|struct|class|enum|union|"
      "constexpr)\\b");
  if (std::regex_search(statement, skipped)) return {};
  // Declarators at the outer level: split at commas outside (), {}, [] and <>.
  std::vector<std::string> declarators(1);
  int depth = 0;
  for (char c : statement) {
    if (c == '(' || c == '{' || c == '[' || c == '<') ++depth;
    if (c == ')' || c == '}' || c == ']' || c == '>') --depth;
    if (c == ',' && depth == 0) {
      declarators.emplace_back();
    } else {
      declarators.back() += c;
    }
  }
  std::vector<std::string> names;
  for (std::size_t k = 0; k < declarators.size(); ++k) {
    const std::string& d = declarators[k];
    // The name is the last identifier at the outer level before the initializer, array bounds or a
    // bit width; a parenthesis there first makes the declaration a function.
    std::string name, word;
    depth = 0;
    for (std::size_t i = 0; i <= d.size(); ++i) {
      const char c = i < d.size() ? d[i] : ';';
      if (depth == 0 && IdentifierChar(c)) {
        word += c;
        continue;
      }
      if (!word.empty() && !std::isdigit(static_cast<unsigned char>(word[0]))) name = word;
      word.clear();
      if (depth == 0 && c == '(') return names;
      const bool colon = c == ':' && !(i + 1 < d.size() && d[i + 1] == ':') && !(i > 0 && d[i - 1] == ':');
      if (depth == 0 && (c == '=' || c == '{' || c == '[' || colon)) break;
      if (c == '<' || c == '(' || c == '{' || c == '[') ++depth;
      if (c == '>' || c == ')' || c == '}' || c == ']') --depth;
      if (k > 0 && !name.empty()) break;  // a later declarator: its first identifier
    }
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

std::vector<std::string> MemberNames(const std::string& body) {
  std::vector<std::string> names;
  for (const std::string& statement : Statements(body)) {
    for (std::string& name : DeclaredNames(statement)) names.push_back(std::move(name));
  }
  return names;
}

// The types of Program's members that are plain names (not templates, not of another namespace).
std::vector<std::string> StateStructTypes(const std::string& programBody) {
  std::vector<std::string> types;
  static const std::regex member("^\\s*([A-Za-z_][A-Za-z_0-9]*)\\s+[A-Za-z_][A-Za-z_0-9]*\\s*$");
  for (const std::string& statement : Statements(programBody)) {
    std::smatch m;
    if (std::regex_match(statement, m, member)) types.push_back(m[1]);
  }
  return types;
}

// Field names declared in more than one of the given structs, each with the structs declaring it.
std::map<std::string, std::vector<std::string>> Clashes(
    const std::vector<std::pair<std::string, std::string>>& structs) {  // (type, body)
  std::map<std::string, std::vector<std::string>> declaredIn;
  for (const auto& [type, body] : structs) {
    const std::vector<std::string> names = MemberNames(body);
    for (const std::string& name : std::set<std::string>(names.begin(), names.end()))
      declaredIn[name].push_back(type);
  }
  std::map<std::string, std::vector<std::string>> clashes;
  for (const auto& [name, types] : declaredIn) {
    if (types.size() > 1) clashes[name] = types;
  }
  return clashes;
}

std::string Describe(const std::map<std::string, std::vector<std::string>>& clashes) {
  std::ostringstream out;
  for (const auto& [name, types] : clashes) {
    out << "\n  " << name << " in";
    for (const std::string& type : types) out << " " << type;
  }
  return out.str();
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(StateFields, TheParserReadsEachTopLevelMemberOnce) {
  const std::string sample = CodeOnly(R"(
    struct Sample {
      template <class T>
      using BySide = std::array<T, 3>;
      static constexpr int kMax = 4;
      int a = 0, b{};  // a comment: int c;
      std::array<std::array<int, 3>, 4> table{};
      /* int hidden; */
      BySide<char> codes{' ', ';', 'C'};
      std::string text = "x; int y, z";
      struct Helper {
        int inner = 0;
      };
      Helper helpers[4];
      std::function<void(int, int)> call;
      int f() const { return a; }
      void g(int x);
      std::vector<std::vector<int>> grid = std::vector<std::vector<int>>(2, std::vector<int>(3));
      unsigned bits : 3;
      int *first = nullptr, *second;
    };
  )");
  const std::optional<std::string> body = StructBody(sample, "Sample");
  ASSERT_TRUE(body);
  EXPECT_EQ(MemberNames(*body), (std::vector<std::string>{"a", "b", "table", "codes", "text", "helpers",
                                                          "call", "grid", "bits", "first", "second"}));
}

TEST(StateFields, AClashBetweenTwoStructsIsFoundAndNamed) {
  const std::string code = CodeOnly(R"(
    struct One { int shared = 0; int own{}; };
    struct Two {
      struct Nested { int own; };  // a helper's members are its own
      double shared{}, other = 1;
    };
    struct Program {
      One one;
      Two two;
      base::Rng rng;
      std::unique_ptr<Other> other = std::make_unique<Other>();
    };
  )");
  const std::vector<std::string> types = StateStructTypes(*StructBody(code, "Program"));
  EXPECT_EQ(types, (std::vector<std::string>{"One", "Two"}));
  std::vector<std::pair<std::string, std::string>> structs;
  for (const std::string& type : types) structs.emplace_back(type, *StructBody(code, type));
  const auto clashes = Clashes(structs);
  ASSERT_EQ(clashes.size(), 1u) << Describe(clashes);
  EXPECT_EQ(clashes.begin()->first, "shared");
  EXPECT_EQ(Describe(clashes), "\n  shared in One Two");
}

// The check itself: each field name of Program's state structs is declared in one of them only.
TEST(StateFields, NoFieldNameIsDeclaredInTwoStateStructs) {
  const std::filesystem::path folder = std::filesystem::path(testsupport::SourceDir()) / "src" / "program";
  std::string headers;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".h") headers += CodeOnly(ReadFile(entry.path())) + "\n";
  }
  const std::optional<std::string> program = StructBody(headers, "Program");
  ASSERT_TRUE(program) << "struct Program in " << folder;
  // The game session's parts stand beside Program's other parts.
  std::vector<std::string> types;
  for (const std::string& type : StateStructTypes(*program)) {
    if (type != "GameSession") {
      types.push_back(type);
      continue;
    }
    const std::optional<std::string> session = StructBody(headers, type);
    ASSERT_TRUE(session) << "struct GameSession in " << folder;
    for (const std::string& part : StateStructTypes(*session)) types.push_back(part);
  }
  ASSERT_GT(types.size(), 20u);
  std::vector<std::pair<std::string, std::string>> structs;
  std::string missing;
  for (const std::string& type : types) {
    const std::optional<std::string> body = StructBody(headers, type);
    if (body) {
      structs.emplace_back(type, *body);
    } else {
      missing += " " + type;
    }
  }
  EXPECT_EQ(missing, "") << "state structs not defined in " << folder;
  const auto clashes = Clashes(structs);
  EXPECT_TRUE(clashes.empty()) << "field names declared in more than one state struct (a value has one "
                                  "home; two values need names that tell them apart):"
                               << Describe(clashes);
}

}  // namespace
