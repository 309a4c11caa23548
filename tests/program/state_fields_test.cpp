// Every value of the program lives in one state struct: no field name is declared in two of the
// structs that make up Program. The headers of src/program/ are read from the source tree and the
// top-level members of each struct are parsed from their text.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/build_folders.h"
#include "support/state_structs.h"

namespace state_fields {
namespace {

using namespace statestructs;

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
}  // namespace state_fields
