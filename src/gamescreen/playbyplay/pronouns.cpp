#include "gamescreen/playbyplay/pronouns.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/numtext.h"
#include "program/program.h"

namespace ZQshowPBP {

namespace {

using Rule = std::pair<std::string_view, std::string_view>;

constexpr Rule kStartRules[] = {{"he ", "she "},
                                {"his ", "her "},
                                {"he's ", "she's "},
                                {"but he's ", "but she's "},
                                {"and he's ", "and she's "}};
constexpr Rule kEndRules[] = {
    {" him", " her"}, {" him!", " her!"}, {" got him", " got her"}, {" him off", " her off"}};

}  // namespace

namespace {

void TrimInPlace(std::string& text) {
  const std::string_view kept = numtext::TrimView(text);
  const std::size_t from = kept.empty() ? 0 : static_cast<std::size_t>(kept.data() - text.data());
  const std::size_t size = kept.size();
  text.erase(from + size);
  text.erase(0, from);
}

// The rewrite in place: a line of a fast game is rewritten without building new strings (the line's
// own buffer holds the one more letter of "she").
void RewriteInPlace(std::string& text) {
  TrimInPlace(text);
  for (const auto& [from, to] : kStartRules) {
    if (text.starts_with(from)) text.replace(0, from.size(), to);
  }
  for (const auto& [from, to] : kEndRules) {
    if (text.ends_with(from)) text.replace(text.size() - from.size(), from.size(), to);
  }
  TrimInPlace(text);
  for (std::size_t i = 0; i + 5 <= text.size(); ++i) {
    const std::string_view five = std::string_view(text).substr(i, 5);
    if (five == " him " || five == " his ") {
      text.replace(i, 5, " her ");
      if (text.size() > i + 5 + 99) text.resize(i + 5 + 99);
      TrimInPlace(text);
      break;
    }
  }
}

}  // namespace

std::string FemalePronouns(const std::string& line) {
  std::string text = line;
  RewriteInPlace(text);
  return text;
}

void RewritePronouns(Program& p) {
  const int visitor = p.teamSlots.SlotTeam[Side::Visitor];
  if (visitor < 1 || static_cast<std::size_t>(visitor) >= p.league.Teams.size()) return;
  if (p.league.Teams[static_cast<std::size_t>(visitor)].Sex.str() != "W") return;
  NarrationState& n = p.session.narration;
  const int count = std::clamp<int>(n.PbpLineCount, 0, NarrationState::kLines);
  for (int line = 1; line <= count; ++line) {
    RewriteInPlace(n.PbpLines[static_cast<std::size_t>(line)]);
  }
}

}  // namespace ZQshowPBP
