// The state structs of Program, read from the text of the headers of src/program/: the structs that
// make up Program (the game session's parts beside the others) and the top-level members each declares,
// with the header and line of each declaration.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace statestructs {

inline bool IdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The text with its comments and the contents of its string and character literals blanked (their
// quotes stay), so that nothing in them reads as code. Every character keeps its place and line breaks
// stay, so that a place in the result is that place in the text.
inline std::string CodeOnly(std::string_view text) {
  std::string out(text);
  const auto blank = [&out](std::size_t i) {
    if (out[i] != '\n') out[i] = ' ';
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      for (; i < text.size() && text[i] != '\n'; ++i) blank(i);
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      const std::size_t end = text.find("*/", i + 2);
      const std::size_t stop = end == std::string_view::npos ? text.size() : end + 2;
      for (; i < stop; ++i) blank(i);
      --i;
    } else if (c == 'R' && i + 1 < text.size() && text[i + 1] == '"' &&
               (i == 0 || !IdentifierChar(text[i - 1]))) {
      // A raw string: R"delimiter( ... )delimiter".
      const std::size_t open = text.find('(', i + 2);
      if (open == std::string_view::npos) continue;
      const std::string close = ")" + std::string(text.substr(i + 2, open - i - 2)) + "\"";
      const std::size_t end = text.find(close, open);
      const std::size_t stop = end == std::string_view::npos ? text.size() - 1 : end + close.size() - 1;
      for (std::size_t k = i + 2; k < stop; ++k) blank(k);
      i = stop;
    } else if (c == '"' || c == '\'') {
      if (c == '\'' && i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1])) &&
          i + 1 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1]))) {
        continue;  // a digit separator: 0xFF'FF
      }
      for (++i; i < text.size() && text[i] != c; ++i) {
        if (text[i] == '\\') blank(i++);
        if (i < text.size()) blank(i);
      }
    }
  }
  return out;
}

// A piece of a text and where it starts in it.
struct Piece {
  std::string text;
  std::size_t offset = 0;
};

// The text between the braces of `struct name { ... }` in `code`, if the struct is defined there.
inline std::optional<Piece> StructBodyPiece(const std::string& code, const std::string& name) {
  const auto skipSpaces = [&code](std::size_t i) {
    while (i < code.size() && std::isspace(static_cast<unsigned char>(code[i]))) ++i;
    return i;
  };
  const auto wordAt = [&code](std::size_t i, std::string_view word) {
    return code.compare(i, word.size(), word) == 0 &&
           (i + word.size() >= code.size() || !IdentifierChar(code[i + word.size()]));
  };
  for (std::size_t at = code.find("struct"); at != std::string::npos; at = code.find("struct", at + 1)) {
    if ((at > 0 && IdentifierChar(code[at - 1])) || !wordAt(at, "struct")) continue;
    std::size_t i = skipSpaces(at + 6);
    if (i == at + 6 || !wordAt(i, name)) continue;
    i = skipSpaces(i + name.size());
    if (wordAt(i, "final")) i = skipSpaces(i + 5);
    if (i >= code.size() || code[i] != '{') continue;
    int depth = 0;
    for (std::size_t k = i; k < code.size(); ++k) {
      if (code[k] == '{') ++depth;
      if (code[k] == '}' && --depth == 0) return Piece{code.substr(i + 1, k - i - 1), i + 1};
    }
    return std::nullopt;
  }
  return std::nullopt;
}

inline std::optional<std::string> StructBody(const std::string& code, const std::string& name) {
  std::optional<Piece> body = StructBodyPiece(code, name);
  if (!body) return std::nullopt;
  return std::move(body->text);
}

// The statements of a struct body at its own level: split at its semicolons, a braced group kept
// whole; a function body ends its statement without a semicolon. The function bodies skipped go to
// `functionBodies` when given.
inline std::vector<Piece> StatementPieces(const std::string& body,
                                          std::vector<std::string>* functionBodies = nullptr) {
  std::vector<Piece> out;
  Piece current;
  int depth = 0;
  int skipped = 0;  // depth inside a function body being skipped
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (skipped > 0) {
      if (c == '{') ++skipped;
      if (c == '}') --skipped;
      if (skipped > 0 && functionBodies) functionBodies->back() += c;
      continue;
    }
    if (current.text.empty()) current.offset = i;
    if (c == '{' && depth == 0) {
      std::string head = current.text;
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
        out.push_back(std::move(current));
        current = {};
        skipped = 1;
        if (functionBodies) functionBodies->emplace_back();
        continue;
      }
    }
    if (c == '{') ++depth;
    if (c == '}') --depth;
    if (c == ';' && depth == 0) {
      out.push_back(std::move(current));
      current = {};
    } else {
      current.text += c;
    }
  }
  return out;
}

inline std::vector<std::string> Statements(const std::string& body) {
  std::vector<std::string> out;
  for (Piece& statement : StatementPieces(body)) out.push_back(std::move(statement.text));
  return out;
}

// One name a member declaration declares: where the name starts in the statement, and its initializer
// as written (after `=`, or inside the braces), empty when it has none.
struct Declarator {
  std::string name;
  std::size_t offset = 0;
  std::string initializer;
  std::size_t initializerOffset = 0;
};

// The names one member declaration declares: none for a type, alias, static member or function;
// every declarator of `int a = 0, b{};`.
inline std::vector<Declarator> Declarators(const std::string& statement) {
  static const std::regex access("^\\s*(public|private|protected)\\s*:");
  std::smatch label;
  const std::size_t start =
      std::regex_search(statement, label, access) ? static_cast<std::size_t>(label.length(0)) : 0;
  static const std::regex skipped(
      "^\\s*(using|typedef|template|static|static_assert|friend|struct|class|enum|union|"
      "constexpr)\\b");
  if (std::regex_search(statement.begin() + static_cast<std::ptrdiff_t>(start), statement.end(), skipped))
    return {};
  // Declarators at the outer level: split at commas outside (), {}, [] and <>.
  std::vector<Piece> declarators(1, Piece{"", start});
  int depth = 0;
  for (std::size_t i = start; i < statement.size(); ++i) {
    const char c = statement[i];
    if (c == '(' || c == '{' || c == '[' || c == '<') ++depth;
    if (c == ')' || c == '}' || c == ']' || c == '>') --depth;
    if (c == ',' && depth == 0) {
      declarators.push_back(Piece{"", i + 1});
    } else {
      declarators.back().text += c;
    }
  }
  std::vector<Declarator> names;
  for (std::size_t k = 0; k < declarators.size(); ++k) {
    const std::string& d = declarators[k].text;
    // The name is the last identifier at the outer level before the initializer, array bounds or a
    // bit width; a parenthesis there first makes the declaration a function.
    Declarator found;
    std::string word;
    depth = 0;
    for (std::size_t i = 0; i <= d.size(); ++i) {
      const char c = i < d.size() ? d[i] : ';';
      if (depth == 0 && IdentifierChar(c)) {
        word += c;
        continue;
      }
      if (!word.empty() && !std::isdigit(static_cast<unsigned char>(word[0]))) {
        found.name = word;
        found.offset = declarators[k].offset + i - word.size();
      }
      word.clear();
      if (depth == 0 && c == '(') return names;
      const bool colon = c == ':' && !(i + 1 < d.size() && d[i + 1] == ':') && !(i > 0 && d[i - 1] == ':');
      if (depth == 0 && (c == '=' || c == '{' || c == '[' || colon)) {
        if (c == '=') found.initializer = d.substr(i + 1);
        if (c == '{') found.initializer = d.substr(i + 1, d.rfind('}') - i - 1);
        found.initializerOffset = declarators[k].offset + i + 1;
        break;
      }
      if (c == '<' || c == '(' || c == '{' || c == '[') ++depth;
      if (c == '>' || c == ')' || c == '}' || c == ']') --depth;
      if (k > 0 && !found.name.empty()) break;  // a later declarator: its first identifier
    }
    if (!found.name.empty()) {
      const auto blank = [](unsigned char ch) { return std::isspace(ch) != 0; };
      std::string& init = found.initializer;
      while (!init.empty() && blank(static_cast<unsigned char>(init.back()))) init.pop_back();
      while (!init.empty() && blank(static_cast<unsigned char>(init.front()))) {
        init.erase(0, 1);
        ++found.initializerOffset;
      }
      names.push_back(std::move(found));
    }
  }
  return names;
}

inline std::vector<std::string> DeclaredNames(const std::string& statement) {
  std::vector<std::string> names;
  for (Declarator& d : Declarators(statement)) names.push_back(std::move(d.name));
  return names;
}

inline std::vector<std::string> MemberNames(const std::string& body) {
  std::vector<std::string> names;
  for (const std::string& statement : Statements(body)) {
    for (std::string& name : DeclaredNames(statement)) names.push_back(std::move(name));
  }
  return names;
}

// The types of Program's members that are plain names (not templates, not of another namespace).
inline std::vector<std::string> StateStructTypes(const std::string& programBody) {
  std::vector<std::string> types;
  static const std::regex member("^\\s*([A-Za-z_][A-Za-z_0-9]*)\\s+[A-Za-z_][A-Za-z_0-9]*\\s*$");
  for (const std::string& statement : Statements(programBody)) {
    std::smatch m;
    if (std::regex_match(statement, m, member)) types.push_back(m[1]);
  }
  return types;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A header of src/program/: its name, its text and its code (CodeOnly of the text).
struct Header {
  std::string name;
  std::string text;
  std::string code;
};

// The headers of a folder, in name order.
inline std::vector<Header> ReadHeaders(const std::filesystem::path& folder) {
  std::vector<Header> headers;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".h") continue;
    std::string text = ReadFile(entry.path());
    std::string code = CodeOnly(text);
    headers.push_back({entry.path().filename().string(), std::move(text), std::move(code)});
  }
  std::sort(headers.begin(), headers.end(), [](const Header& a, const Header& b) { return a.name < b.name; });
  return headers;
}

// A struct defined in one of the headers: its header and its body.
struct DefinedStruct {
  const Header* header = nullptr;
  Piece body;
};

inline std::optional<DefinedStruct> FindStruct(const std::vector<Header>& headers, const std::string& name) {
  for (const Header& header : headers) {
    if (std::optional<Piece> body = StructBodyPiece(header.code, name)) return DefinedStruct{&header, *body};
  }
  return std::nullopt;
}

// The state structs of Program: the types of its plain members, the game session's parts in the
// session's place. Empty when the headers define no Program.
inline std::vector<std::string> ProgramStateTypes(const std::vector<Header>& headers) {
  const std::optional<DefinedStruct> program = FindStruct(headers, "Program");
  if (!program) return {};
  std::vector<std::string> types;
  for (const std::string& type : StateStructTypes(program->body.text)) {
    if (type != "GameSession") {
      types.push_back(type);
      continue;
    }
    if (const std::optional<DefinedStruct> session = FindStruct(headers, type)) {
      for (const std::string& part : StateStructTypes(session->body.text)) types.push_back(part);
    }
  }
  return types;
}

}  // namespace statestructs
